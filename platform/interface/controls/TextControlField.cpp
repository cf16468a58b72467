/*
 * Turns the line editor into a control's field by drawing a frame round it and reporting to the
 * control. Keys other than Enter and all focus changes go through the base class first; the
 * control is then told only if the text or the focus differs from before. The text rectangle is
 * recomputed from the bounds at each resize.
 */
#include "TextControlField.h"

#include <math.h>

#include <Font.h>
#include <TextControl.h>
#include <Window.h>

#include "LookPainter.h"

namespace {

// Room between the frame and the text, on every side.
const float kPadding = 1;

} // namespace


TextControlField::TextControlField(BTextControl* control, BRect frame, uint32 flags) :
	BTextView(frame, nullptr, BRect(), B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP,
		flags | B_WILL_DRAW | B_FRAME_EVENTS),
	fControl(control)
{
	SetTextRect(_TextArea());
}


void
TextControlField::Draw(BRect updateRect)
{
	uint32 state = 0;
	if (fControl->IsEnabled())
		state |= LookPainter::kEnabled;
	if (IsFocus() && Window() != nullptr && Window()->IsActive())
		state |= LookPainter::kFocused;
	LookPainter::DrawTextFieldFrame(this, Bounds(), state);
	BTextView::Draw(updateRect);
}


void
TextControlField::FrameResized(float, float)
{
	SetTextRect(_TextArea());
}


void
TextControlField::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes == 1 && bytes[0] == B_ENTER) {
		fControl->_Commit();
		return;
	}
	// The base class does not report whether a key edited anything, so a copy is compared: caret
	// moves and refused characters leave it equal.
	BString before(Text());
	BTextView::KeyDown(bytes, numBytes);
	if (before != Text())
		fControl->_TextModified();
}


void
TextControlField::MakeFocus(bool focus)
{
	bool changed = focus != IsFocus();
	BTextView::MakeFocus(focus);
	if (changed)
		fControl->_FocusChanged(focus);
}


float
TextControlField::Height()
{
	font_height metrics;
	be_plain_font->GetHeight(&metrics);
	return ceilf(metrics.ascent + metrics.descent) + 2 * (LookPainter::kTextFieldFrame + kPadding);
}


BRect
TextControlField::_TextArea() const
{
	return Bounds().InsetByCopy(
		LookPainter::kTextFieldFrame + kPadding, LookPainter::kTextFieldFrame + kPadding);
}
