/*
 * Edits and draws one line of UTF-8 text. Keys and the mouse end in two methods: _MoveCaret()
 * changes the selection and _Replace() changes the text, and both then scroll to the caret and ask
 * for a redraw. Offsets are byte counts that have to lie at character starts, which _Previous()
 * and _Next() keep to. Drawing and hit testing share _TextLeft() for the horizontal position, so a
 * click lands on the character seen there.
 */
#include "TextView.h"

#include <math.h>

#include <algorithm>
#include <string>

#include <Message.h>
#include <Region.h>
#include <Window.h>

#include "FontPrivate.h"
#include "LookColors.h"
#include "LookPainter.h"

namespace {

bool
is_continuation(char byte)
{
	return ((uint8)byte & 0xc0) == 0x80;
}

// The modifier keys held with the key or click being handled.
uint32
held_modifiers(const BView* view)
{
	// Without a window, a current message or a "modifiers" field the result is 0, as if no
	// modifier were held.
	BMessage* message = view->Window() != nullptr ? view->Window()->CurrentMessage() : nullptr;
	int32 modifiers = 0;
	if (message != nullptr)
		message->FindInt32("modifiers", &modifiers);
	return (uint32)modifiers;
}

} // namespace


BTextView::BTextView(
	BRect frame, const char* name, BRect textRect, uint32 resizingMode, uint32 flags) :
	BView(frame, name, resizingMode, flags),
	fTextRect(textRect),
	fTextColor(LookColors::kText)
{
	SetViewColor(LookColors::kDocument);
	SetLowColor(LookColors::kDocument);
}


BTextView::~BTextView() = default;


void
BTextView::Draw(BRect)
{
	PushState();
	BRegion clip(fTextRect);
	ConstrainClippingRegion(&clip);
	float height;
	int32 start;
	int32 end;
	GetSelection(&start, &end);
	BPoint caret = PointAt(fCaret, &height);
	if (_ShowsSelection() && start != end) {
		// There is one line, so the caret's top and height serve for the selection too.
		// PointAt(end) is the first column after the selection, hence the 1 taken off.
		BRect selected(PointAt(start).x, caret.y, PointAt(end).x - 1, caret.y + height - 1);
		LookPainter::DrawTextSelection(this, selected);
	}
	SetHighColor(fTextColor);
	SetDrawingMode(B_OP_OVER);
	// The whole string is drawn even when scrolled; the clipping region cuts off what lies outside
	// the text rectangle.
	DrawString(fText.String(), BPoint(_TextLeft(), _Baseline()));
	if (_ShowsSelection() && start == end && fEditable)
		LookPainter::DrawCaret(this, caret.x, caret.y, caret.y + height - 1);
	PopState();
}


// A click puts the caret between the characters nearest it, with Shift it
// moves the selection's end there; dragging moves that end after the
// pointer.
void
BTextView::MouseDown(BPoint where)
{
	if (!fSelectable)
		return;
	// The focus has to come first: gaining it selects everything, and the caret move below then
	// replaces that selection. On a Shift click that brings the focus, the selection runs from
	// offset 0 to the click.
	if (!IsFocus())
		MakeFocus(true);
	_MoveCaret(OffsetAt(where), (held_modifiers(this) & B_SHIFT_KEY) != 0);
	fTracking = true;
}


void
BTextView::MouseMoved(BPoint where, uint32, const BMessage*)
{
	if (fTracking)
		_MoveCaret(OffsetAt(where), true);
}


void
BTextView::MouseUp(BPoint)
{
	fTracking = false;
}


void
BTextView::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes <= 0)
		return;
	uint32 modifiers = held_modifiers(this);
	bool extend = (modifiers & B_SHIFT_KEY) != 0;
	int32 start;
	int32 end;
	GetSelection(&start, &end);
	bool selected = start != end;
	if (numBytes == 1) {
		switch (bytes[0]) {
			case B_LEFT_ARROW:
				// Without Shift an arrow key collapses a selection to its edge: with bytes 1 to 3
				// selected, Left goes to 1 and Right to 3.
				_MoveCaret(selected && !extend ? start : _Previous(fCaret), extend);
				return;
			case B_RIGHT_ARROW:
				_MoveCaret(selected && !extend ? end : _Next(fCaret), extend);
				return;
			case B_HOME:
				_MoveCaret(0, extend);
				return;
			case B_END:
				_MoveCaret(fText.Length(), extend);
				return;
			case B_BACKSPACE:
				// Without a selection, end is the caret, so the range is the character before it;
				// at offset 0 the range is empty and nothing changes.
				if (fEditable)
					_Replace(selected ? start : _Previous(fCaret), end, "", 0);
				return;
			case B_DELETE:
				if (fEditable)
					_Replace(start, selected ? end : _Next(fCaret), "", 0);
				return;
		}
	}
	// Other keys that type no character, and shortcuts, are not text.
	if ((uint8)bytes[0] < B_SPACE || (modifiers & (B_COMMAND_KEY | B_CONTROL_KEY)) != 0) {
		BView::KeyDown(bytes, numBytes);
		return;
	}
	_Type(bytes, numBytes);
}


// The whole text is selected when the view gets the keyboard; when it
// loses it the text shows from its start again.
void
BTextView::MakeFocus(bool focus)
{
	bool changed = focus != IsFocus();
	BView::MakeFocus(focus);
	if (!changed)
		return;
	if (focus)
		SelectAll();
	else
		fScroll = 0;
	Invalidate();
}


void
BTextView::SetText(const char* text)
{
	fText.SetTo(text != nullptr ? text : "");
	fAnchor = fCaret = fText.Length();
	// Without the focus the text shows from its start, although the caret is at its end.
	fScroll = 0;
	if (IsFocus())
		ScrollToSelection();
	Invalidate();
}


void
BTextView::Select(int32 startOffset, int32 endOffset)
{
	int32 length = fText.Length();
	// The offsets may come in either order, and the caret takes the larger: Select(9, 2) on 5
	// bytes gives anchor 2 and caret 5. They are not moved to character starts.
	fAnchor = std::clamp(std::min(startOffset, endOffset), (int32)0, length);
	fCaret = std::clamp(std::max(startOffset, endOffset), (int32)0, length);
	ScrollToSelection();
	Invalidate();
}


void
BTextView::SelectAll()
{
	Select(0, fText.Length());
}


void
BTextView::GetSelection(int32* startOffset, int32* endOffset) const
{
	*startOffset = std::min(fAnchor, fCaret);
	*endOffset = std::max(fAnchor, fCaret);
}


void
BTextView::MakeEditable(bool editable)
{
	fEditable = editable;
	Invalidate();
}


void
BTextView::MakeSelectable(bool selectable)
{
	fSelectable = selectable;
	Invalidate();
}


void
BTextView::SetMaxBytes(int32 max)
{
	// A negative limit becomes 0. The limit is checked only when typing, so a longer text already
	// present is not cut.
	fMaxBytes = std::max(max, (int32)0);
}


void
BTextView::DisallowChar(uint32 character)
{
	if (character < fDisallowed.size())
		fDisallowed.set(character);
}


void
BTextView::AllowChar(uint32 character)
{
	if (character < fDisallowed.size())
		fDisallowed.reset(character);
}


void
BTextView::SetAlignment(alignment align)
{
	fAlignment = align;
	Invalidate();
}


void
BTextView::SetTextRect(BRect rect)
{
	fTextRect = rect;
	ScrollToSelection();
	Invalidate();
}


void
BTextView::SetFontAndColor(const BFont* font, uint32 mode, const rgb_color* color)
{
	if (font != nullptr)
		SetFont(font, mode);
	if (color != nullptr)
		fTextColor = *color;
	Invalidate();
}


void
BTextView::GetFontAndColor(BFont* font, rgb_color* color) const
{
	if (font != nullptr)
		GetFont(font);
	if (color != nullptr)
		*color = fTextColor;
}


BPoint
BTextView::PointAt(int32 offset, float* height) const
{
	font_height metrics;
	GetFontHeight(&metrics);
	if (height != nullptr)
		*height = ceilf(metrics.ascent + metrics.descent);
	offset = std::clamp(offset, (int32)0, fText.Length());
	return BPoint(
		_TextLeft() + StringWidth(fText.String(), offset), _Baseline() - ceilf(metrics.ascent));
}


int32
BTextView::OffsetAt(BPoint point) const
{
	float x = point.x - _TextLeft();
	int32 best = 0;
	float bestDistance = fabsf(x);
	// The distance shrinks up to the nearest gap and then grows, so the first gap that is no
	// closer ends the search. With gaps at 0, 7 and 14 and x at 10, the distances 10, 3 and 4 give
	// the gap at 7. A tie goes to the left one. At the text's end _Next() returns the same offset,
	// which ends the loop.
	for (int32 offset = _Next(0); offset > best; offset = _Next(offset)) {
		float distance = fabsf(x - StringWidth(fText.String(), offset));
		if (distance >= bestDistance)
			break;
		best = offset;
		bestDistance = distance;
	}
	return best;
}


// The caret may sit on the text rectangle's last column; a text that fits
// is not scrolled at all.
void
BTextView::ScrollToSelection()
{
	float room = fTextRect.Width();
	float width = StringWidth(fText.String());
	if (width <= room) {
		fScroll = 0;
		return;
	}
	float caret = StringWidth(fText.String(), fCaret);
	// With a room of 100 and a text 250 wide, a caret at 180 scrolls from 0 to 80; moved back to
	// 50, it scrolls to 50.
	if (caret - fScroll > room)
		fScroll = ceilf(caret - room);
	else if (caret < fScroll)
		fScroll = floorf(caret);
	// After a removal the old scroll can be too large: a text cut to 160 in a room of 100 scrolls
	// by at most 60, so no gap opens at its right.
	fScroll = std::clamp(fScroll, 0.0f, ceilf(width - room));
}


void
BTextView::_Type(const char* bytes, int32 numBytes)
{
	int32 start;
	int32 end;
	GetSelection(&start, &end);
	// The length is judged as it would be after the replacement: 10 bytes with 3 selected and 2
	// typed count as 9.
	if (!fEditable || _Refuses(bytes, numBytes)
		|| fText.Length() - (end - start) + numBytes > fMaxBytes)
		return;
	_Replace(start, end, bytes, numBytes);
}


void
BTextView::_Replace(int32 from, int32 to, const char* bytes, int32 numBytes)
{
	if (from == to && numBytes == 0)
		return;
	fText.Remove(from, to - from);
	// The bytes come with a length, so a BString makes the terminated copy that is inserted.
	fText.Insert(BString(bytes, numBytes).String(), from);
	fAnchor = fCaret = from + numBytes;
	ScrollToSelection();
	Invalidate();
}


void
BTextView::_MoveCaret(int32 offset, bool extend)
{
	// A plain move to the caret's own offset must still go on when there is a selection, since it
	// collapses it.
	if (offset == fCaret && (extend || fAnchor == fCaret))
		return;
	fCaret = offset;
	if (!extend)
		fAnchor = offset;
	ScrollToSelection();
	Invalidate();
}


// Each character is judged by its first byte.
bool
BTextView::_Refuses(const char* bytes, int32 numBytes) const
{
	// Bytes that valid_utf8() would change are refused as a whole.
	if (valid_utf8(bytes, numBytes) != std::string(bytes, numBytes))
		return true;
	for (int32 i = 0; i < numBytes; i++) {
		if (!is_continuation(bytes[i]) && fDisallowed.test((uint8)bytes[i]))
			return true;
	}
	return false;
}


int32
BTextView::_Previous(int32 offset) const
{
	if (offset <= 0)
		return 0;
	// In "aé" (61 C3 A9), going back from 3 passes the continuation byte at 2 and stops at 1.
	offset--;
	while (offset > 0 && is_continuation(fText.ByteAt(offset)))
		offset--;
	return offset;
}


int32
BTextView::_Next(int32 offset) const
{
	int32 length = fText.Length();
	if (offset >= length)
		return length;
	offset++;
	while (offset < length && is_continuation(fText.ByteAt(offset)))
		offset++;
	return offset;
}


float
BTextView::_TextLeft() const
{
	float room = fTextRect.Width();
	float width = StringWidth(fText.String());
	// The alignment counts only while the text fits; a wider text is placed by the scroll alone.
	if (width > room)
		return fTextRect.left - fScroll;
	if (fAlignment == B_ALIGN_RIGHT)
		return floorf(fTextRect.left + room - width);
	if (fAlignment == B_ALIGN_CENTER)
		return floorf(fTextRect.left + (room - width) / 2);
	return fTextRect.left;
}


float
BTextView::_Baseline() const
{
	font_height metrics;
	GetFontHeight(&metrics);
	float textHeight = metrics.ascent + metrics.descent;
	// The bottom row is part of the rectangle, hence the 1: rows 2 to 17 with ascent 9.5 and
	// descent 2.5 give 4 + 9.5, rounded down to 13.
	return floorf((fTextRect.top + fTextRect.bottom + 1 - textHeight) / 2 + metrics.ascent);
}


bool
BTextView::_ShowsSelection() const
{
	return IsFocus() && Window() != nullptr && Window()->IsActive();
}
