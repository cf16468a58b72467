#include "SetupControls.h"

#include <Box.h>
#include <CheckBox.h>
#include <Message.h>
#include <RadioButton.h>

namespace {

const uint32 kBoxFlags = B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE_JUMP;

// The layouts' frames were drawn for a smaller mark: a label that would be
// cut off widens its control rightwards, never narrower.
template <class Control>
Control*
Widened(Control* control)
{
	float width;
	float height;
	control->GetPreferredSize(&width, &height);
	if (width > control->Bounds().Width())
		control->ResizeTo(width, control->Bounds().Height());
	return control;
}

} // namespace


BBox*
NewBox(BRect frame, const char* label, border_style border, const char* name)
{
	BBox* box = new BBox(frame, name, B_FOLLOW_LEFT | B_FOLLOW_TOP, kBoxFlags, border);
	box->SetLabel(label);
	return box;
}


BRadioButton*
NewRadio(BRect frame, const char* label, uint32 what)
{
	return Widened(new BRadioButton(frame, nullptr, label, new BMessage(what)));
}


BCheckBox*
NewCheckBox(BRect frame, const char* label, uint32 what)
{
	return Widened(new BCheckBox(frame, nullptr, label, what != 0 ? new BMessage(what) : nullptr));
}
