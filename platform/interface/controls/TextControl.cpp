/*
 * Joins a label and a one-line text field into a control that sends a message when an edit is
 * finished. The field, a child view, holds the text and the keyboard focus, and reports back
 * through _TextModified(), _Commit() and _FocusChanged(). fModified links those calls: an edit
 * sets it, a commit or a text set by the program clears it, and losing the focus commits only
 * while it is set. The field's place is computed from fDivider, so the divider has to be set
 * before _FieldFrame() is called.
 */
#include "TextControl.h"

#include <math.h>

#include <Message.h>
#include <TextView.h>

#include "LookColors.h"
#include "LookPainter.h"
#include "TextControlField.h"

namespace {

// Between a label and its field when the caller sets no divider.
const float kLabelGap = 4;

} // namespace


// B_NAVIGABLE is kept from the control and given to the field, so that keyboard navigation stops
// at the field.
BTextControl::BTextControl(BRect frame, const char* name, const char* label, const char* text,
	BMessage* message, uint32 resizingMode, uint32 flags) :
	BControl(frame, name, label, message, resizingMode, flags & ~B_NAVIGABLE),
	fNavigable((flags & B_NAVIGABLE) != 0)
{
	float rows = TextControlField::Height();
	if (frame.Height() + 1 < rows) {
		// A BRect's height is one less than its rows: a frame of height 13 where 20 rows are
		// needed moves up 3 and gets height 19, which adds 3 rows on each side.
		MoveBy(0, -floorf((rows - frame.Height() - 1) / 2));
		ResizeTo(frame.Width(), rows - 1);
	}
	if (Label() != nullptr)
		fDivider = ceilf(StringWidth(Label())) + kLabelGap;
	fText = new TextControlField(this, _FieldFrame(), fNavigable ? (uint32)B_NAVIGABLE : 0);
	fText->SetText(text);
	AddChild(fText);
}


BTextControl::~BTextControl()
{
	delete fModificationMessage;
}


void
BTextControl::Draw(BRect)
{
	if (Label() == nullptr)
		return;
	BRect field = _FieldFrame();
	LookPainter::DrawLabel(this, Label(), BRect(0, field.top, fDivider - 1, field.bottom),
		fLabelAlignment, IsEnabled() ? LookPainter::kEnabled : 0);
}


void
BTextControl::MouseDown(BPoint)
{
	if (IsEnabled())
		fText->MakeFocus(true);
}


void
BTextControl::MakeFocus(bool focus)
{
	fText->MakeFocus(focus);
}


void
BTextControl::SetEnabled(bool enabled)
{
	if (enabled == IsEnabled())
		return;
	BControl::SetEnabled(enabled);
	_UpdateFieldLook();
	// Giving up the focus runs _FocusChanged(), so an edit still pending is committed here.
	if (!enabled && fText->IsFocus())
		fText->MakeFocus(false);
}


void
BTextControl::SetText(const char* text)
{
	fText->SetText(text);
	fModified = false;
}


const char*
BTextControl::Text() const
{
	return fText->Text();
}


void
BTextControl::SetModificationMessage(BMessage* message)
{
	delete fModificationMessage;
	fModificationMessage = message;
}


void
BTextControl::SetDivider(float position)
{
	fDivider = floorf(position);
	BRect field = _FieldFrame();
	fText->MoveTo(field.LeftTop());
	fText->ResizeTo(field.Width(), field.Height());
	Invalidate();
}


void
BTextControl::SetAlignment(alignment label, alignment text)
{
	fLabelAlignment = label;
	fText->SetAlignment(text);
	Invalidate();
}


void
BTextControl::GetAlignment(alignment* label, alignment* text) const
{
	if (label != nullptr)
		*label = fLabelAlignment;
	if (text != nullptr)
		*text = fText->Alignment();
}


void
BTextControl::GetPreferredSize(float* width, float* height)
{
	if (width != nullptr)
		*width = Bounds().Width();
	if (height != nullptr)
		*height = TextControlField::Height() - 1;
}


BString
BTextControl::ScriptValue() const
{
	return BString(Text());
}


status_t
BTextControl::ScriptInput(script_action action, const char* argument, BInputPlan* plan)
{
	if (action != B_SCRIPT_TYPE)
		return B_UNSUPPORTED;
	BRect field = fText->Frame();
	// The click collapses the selection that gaining the focus made, so End and Shift+Home select
	// the whole text again for Backspace.
	plan->Click(
		BPoint(floorf((field.left + field.right) / 2), floorf((field.top + field.bottom) / 2)));
	plan->Key("End");
	plan->Key("Shift+Home");
	plan->Key("Backspace");
	plan->Text(argument);
	return B_OK;
}


void
BTextControl::_TextModified()
{
	fModified = true;
	if (fModificationMessage != nullptr)
		Invoke(fModificationMessage);
}


void
BTextControl::_Commit()
{
	// Cleared so that losing the focus after Enter does not commit the same edit twice.
	fModified = false;
	Invoke();
}


void
BTextControl::_FocusChanged(bool focus)
{
	if (!focus && fModified)
		_Commit();
}


// The field as high as it needs, in the middle of the control, right of
// the divider.
BRect
BTextControl::_FieldFrame() const
{
	BRect bounds = Bounds();
	float rows = TextControlField::Height();
	// With 30 rows in the control and 20 in the field, top is 5 and the bottom edge 24.
	float top = floorf((bounds.Height() + 1 - rows) / 2);
	return BRect(fDivider, top, bounds.right, top + rows - 1);
}


// A disabled field takes no clicks, keys or focus, and looks it.
void
BTextControl::_UpdateFieldLook()
{
	bool enabled = IsEnabled();
	fText->MakeEditable(enabled);
	fText->MakeSelectable(enabled);
	uint32 flags = fText->Flags() & ~B_NAVIGABLE;
	fText->SetFlags(enabled && fNavigable ? flags | B_NAVIGABLE : flags);
	rgb_color background = enabled ? LookColors::kDocument : LookColors::kPanel;
	rgb_color text = enabled ? LookColors::kText : LookColors::kDisabledText;
	fText->SetViewColor(background);
	fText->SetLowColor(background);
	fText->SetFontAndColor(nullptr, 0, &text);
}
