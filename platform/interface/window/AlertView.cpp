/*
 * Wraps an alert's text into lines and paints them beside an optional icon stripe. LayOut() breaks
 * the text for a given width, keeps the lines in fLines and returns their total height, and Draw()
 * paints just those lines. LayOut() therefore has to run before drawing and again when the width,
 * text or font changes.
 */
#include "AlertView.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include "LookColors.h"

namespace {

const float kStripeWidth = 30;
const float kIconLeft = 16;
const float kTextLeftOfIcon = 62;
const rgb_color kStripe = {196, 196, 196, 255};

// Bytes of the UTF-8 character at text (1 for a stray byte).
int32
character_bytes(const char* text)
{
	uint8 c = (uint8)*text;
	// The leading bits give the length: 0xC3 >> 5 is 6, so two bytes; a continuation byte such as
	// 0xA9 matches no pattern and counts as one.
	int32 length = c < 0x80 ? 1
		: (c >> 5) == 0x6   ? 2
		: (c >> 4) == 0xe   ? 3
		: (c >> 3) == 0x1e  ? 4
							: 1;
	// A sequence cut short by the terminator ends there, so callers never step past the end of the
	// string.
	for (int32 i = 1; i < length; i++) {
		if (text[i] == '\0')
			return i;
	}
	return length;
}

// The longest start of word (whole characters) that fits width; at least
// one character, so that wrapping always advances.
int32
fitting_bytes(const BView* view, const char* word, int32 length, float width)
{
	int32 fit = character_bytes(word);
	while (fit < length) {
		int32 next = fit + character_bytes(word + fit);
		if (view->StringWidth(word, next) > width)
			break;
		fit = next;
	}
	return std::min(fit, length);
}

} // namespace


AlertView::AlertView(BRect frame, const char* text, LookPainter::Icon icon) :
	BView(frame, "_alert_body_", B_FOLLOW_ALL_SIDES, B_WILL_DRAW),
	fText(text),
	fIcon(icon)
{
	SetViewColor(LookColors::kPanel);
	SetLowColor(LookColors::kPanel);
}


float
AlertView::TextLeft() const
{
	return fIcon == LookPainter::Icon::kNone ? kMargin : kTextLeftOfIcon;
}


// Greedy: as many words on a line as fit; a word wider than the line is
// broken between characters.
float
AlertView::LayOut(float width)
{
	fLines.clear();
	const char* text = fText.String();
	while (true) {
		const char* end = strchr(text, '\n');
		int32 paragraph = end != nullptr ? (int32)(end - text) : (int32)strlen(text);
		BString line;
		int32 at = 0;
		while (at < paragraph) {
			int32 space = at;
			while (space < paragraph && text[space] != ' ')
				space++;
			BString word(text + at, space - at);
			BString candidate = line;
			if (!candidate.IsEmpty())
				candidate << " ";
			candidate << word;
			// An empty word comes from a leading or doubled space. It is accepted even on a full
			// line, so the loop moves past that space.
			if (StringWidth(candidate.String()) <= width || word.IsEmpty()) {
				line = candidate;
			} else if (!line.IsEmpty()) {
				fLines.push_back(line);
				line = "";
				// The word is not consumed: at stays put, and the next pass tries it again on an
				// empty line.
				continue;
			} else {
				int32 fit = fitting_bytes(this, word.String(), word.Length(), width);
				fLines.push_back(BString(word.String(), fit));
				at += fit;
				continue;
			}
			at = space + 1;
		}
		// Runs for empty paragraphs too, so "a\n" gives two lines and an empty text still has the
		// height of one.
		fLines.push_back(line);
		if (end == nullptr)
			break;
		text = end + 1;
	}
	font_height metrics;
	GetFontHeight(&metrics);
	float lineHeight = ceilf(metrics.ascent + metrics.descent + metrics.leading);
	return lineHeight * fLines.size();
}


void
AlertView::Draw(BRect)
{
	BRect bounds = Bounds();
	if (fIcon != LookPainter::Icon::kNone) {
		SetHighColor(kStripe);
		FillRect(BRect(bounds.left, bounds.top, bounds.left + kStripeWidth - 1, bounds.bottom));
		LookPainter::DrawIcon(this, fIcon, BPoint(kIconLeft, kMargin - 4));
	}
	font_height metrics;
	GetFontHeight(&metrics);
	// Has to match the line height in LayOut(), or the text would not fill the height reported
	// there.
	float lineHeight = ceilf(metrics.ascent + metrics.descent + metrics.leading);
	SetHighColor(LookColors::kText);
	SetDrawingMode(B_OP_OVER);
	float baseline = kMargin + ceilf(metrics.ascent);
	for (const BString& line : fLines) {
		DrawString(line.String(), BPoint(TextLeft(), baseline));
		baseline += lineHeight;
	}
	SetDrawingMode(B_OP_COPY);
}
