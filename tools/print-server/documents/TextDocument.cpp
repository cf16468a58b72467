/*
 * Cuts a text into pages once, in the constructor, by dividing the printable rectangle by the
 * fixed font's advance and line height; DrawPage then only places the stored lines.
 */
#include "TextDocument.h"

#include <math.h>

#include <Font.h>
#include <View.h>

namespace {

BFont
TextFont()
{
	BFont font(be_fixed_font);
	font.SetSize(TextDocument::kFontSize);
	return font;
}

} // namespace


TextDocument::TextDocument(const char* text, size_t size, BRect printable) :
	fLayout(ColumnsFor(printable), LinesFor(printable))
{
	fLayout.SetText(text, size);
}


int32
TextDocument::ColumnsFor(BRect printable)
{
	float advance = TextFont().StringWidth("0");
	// Without a usable width, 0.6 of the size (6 units) keeps the divisor above zero.
	if (advance <= 0)
		advance = kFontSize * 0.6f;
	// The 0.01 keeps float rounding from costing a column: 480 / 6 stays 80.
	return (int32)floorf((printable.Width() + 0.01f) / advance);
}


float
TextDocument::LineHeight()
{
	font_height height;
	TextFont().GetHeight(&height);
	float line = ceilf(height.ascent + height.descent + height.leading);
	return line > 0 ? line : kFontSize * 1.2f;
}


int32
TextDocument::LinesFor(BRect printable)
{
	return (int32)floorf((printable.Height() + 0.01f) / LineHeight());
}


int32
TextDocument::CountPages() const
{
	return fLayout.CountPages();
}


void
TextDocument::DrawPage(BView* view, BRect printable, int32 page)
{
	if (page < 0 || page >= fLayout.CountPages())
		return;
	BFont font = TextFont();
	view->SetFont(&font);
	view->SetHighColor(0, 0, 0);
	font_height height;
	font.GetHeight(&height);
	float lineHeight = LineHeight();
	float baseline = printable.top + ceilf(height.ascent);
	for (const std::string& line : fLayout.PageAt(page)) {
		// An empty line draws nothing but still takes its height.
		if (!line.empty())
			view->DrawString(line.c_str(), BPoint(printable.left, baseline));
		baseline += lineHeight;
	}
}
