/*
 * Reads the sheet layout options and computes where pages and their contents go. Consume takes one
 * option at a time and leaves its result in the members, which the geometry methods then only
 * read. Grid picks the columns and rows, Cells turns them into rectangles, PageInCell shrinks a
 * whole page into one of these, and ContentInPage places a document's content within its page. The
 * members' defaults give one page per sheet at natural size.
 */
#include "SheetLayout.h"

#include "OptionText.h"

namespace {

const int32 kPagesPerSheet[] = {1, 2, 4, 6, 9, 16};
const int64 kMaxPercent = 1000;

} // namespace


Consumed
SheetLayout::Consume(const std::vector<std::string>& args, size_t* index, std::string* error)
{
	const std::string& option = args[*index];
	// These two options stand alone and move the index by one; the others move it by two. On a bad
	// option the index stays where it is.
	if (option == "--n-up-border" || option == "--fit") {
		if (option == "--n-up-border") {
			fBorder = true;
		} else if (fScaling == Scaling::kPercent) {
			*error = "--fit and --scale cannot be given together";
			return Consumed::kBadOption;
		} else {
			fScaling = Scaling::kFit;
		}
		fHasOptions = true;
		(*index)++;
		return Consumed::kConsumed;
	}
	if (option != "--n-up" && option != "--n-up-order" && option != "--scale")
		return Consumed::kNotAnOption;
	if (*index + 1 >= args.size()) {
		*error = option + " needs a value";
		return Consumed::kBadOption;
	}
	if (!ParseValue(option, args[*index + 1], error))
		return Consumed::kBadOption;
	fHasOptions = true;
	*index += 2;
	return Consumed::kConsumed;
}


bool
SheetLayout::ParseValue(const std::string& option, const std::string& value, std::string* error)
{
	int64 number = 0;
	if (option == "--n-up") {
		bool known = ParseInteger(value, 1, 16, &number);
		bool listed = false;
		for (int32 pages : kPagesPerSheet)
			listed |= known && number == pages;
		if (!listed) {
			*error = "--n-up must be 1, 2, 4, 6, 9 or 16, not \"" + value + "\"";
			return false;
		}
		fPagesPerSheet = (int32)number;
	} else if (option == "--n-up-order") {
		if (value != "rows" && value != "columns") {
			*error = "--n-up-order must be rows or columns, not \"" + value + "\"";
			return false;
		}
		fOrder = value == "rows" ? Order::kRows : Order::kColumns;
	} else {
		// The same conflict is caught here and in Consume, so that the order of --fit and --scale
		// does not matter. A repeated --scale replaces the earlier one.
		if (fScaling == Scaling::kFit) {
			*error = "--fit and --scale cannot be given together";
			return false;
		}
		if (!ParseInteger(value, 1, kMaxPercent, &number)) {
			*error = "--scale must be a percentage from 1 to " + std::to_string(kMaxPercent)
				+ ", not \"" + value + "\"";
			return false;
		}
		fScaling = Scaling::kPercent;
		fPercent = (float)number;
	}
	return true;
}


// Of the grids of PagesPerSheet() cells, the one that shows the pages
// largest; of two that show them alike, the one with more cells along the
// area's longer side.
void
SheetLayout::Grid(BRect area, int32* columns, int32* rows) const
{
	float best = -1;
	bool wide = area.Width() > area.Height();
	// Only divisors make a full grid: 6 pages try 1 by 6, 2 by 3, 3 by 2 and 6 by 1.
	for (int32 across = 1; across <= fPagesPerSheet; across++) {
		if (fPagesPerSheet % across != 0)
			continue;
		int32 down = fPagesPerSheet / across;
		// The gaps lie between cells only, so an area 606 wide cut in two loses one gap of 6 and
		// gives cells 300 wide.
		BRect cell(0, 0, (area.Width() - (across - 1) * kCellGap) / across,
			(area.Height() - (down - 1) * kCellGap) / down);
		float scale = Placement::FitScale(area, cell);
		// Scales within one part in ten thousand count as equal, so that float rounding does not
		// choose the grid. A square area is treated as a tall one.
		bool better = scale > best * 1.0001f
			|| (scale > best * 0.9999f && (wide ? across > down : down > across));
		if (better) {
			best = scale;
			*columns = across;
			*rows = down;
		}
	}
}


std::vector<BRect>
SheetLayout::Cells(BRect area) const
{
	int32 columns = 1;
	int32 rows = 1;
	Grid(area, &columns, &rows);
	float width = (area.Width() - (columns - 1) * kCellGap) / columns;
	float height = (area.Height() - (rows - 1) * kCellGap) / rows;
	std::vector<BRect> cells;
	for (int32 i = 0; i < columns * rows; i++) {
		// With 2 columns and 3 rows, cell 3 is column 1, row 1 when filled by rows, and column 1,
		// row 0 when filled by columns.
		int32 column = fOrder == Order::kRows ? i % columns : i / rows;
		int32 row = fOrder == Order::kRows ? i / columns : i % rows;
		float left = area.left + column * (width + kCellGap);
		float top = area.top + row * (height + kCellGap);
		// The last cells end on the area's edges exactly, so that they lie
		// inside its page slot whatever the rounding.
		float right = column == columns - 1 ? area.right : left + width;
		float bottom = row == rows - 1 ? area.bottom : top + height;
		cells.push_back(BRect(left, top, right, bottom));
	}
	return cells;
}


Placement
SheetLayout::PageInCell(BRect area, BRect cell)
{
	return Placement::Centred(area, cell, Placement::FitScale(area, cell));
}


Placement
SheetLayout::ContentInPage(BRect box, BRect area) const
{
	float fit = Placement::FitScale(box, area);
	float scale = fit;
	// Natural size shrinks but never enlarges: a fit of 0.5 is used, a fit of 3 becomes 1. A
	// percentage is taken as given, so 150 means 1.5 even where the content then exceeds the area.
	if (fScaling == Scaling::kNatural)
		scale = fit < 1 ? fit : 1;
	else if (fScaling == Scaling::kPercent)
		scale = fPercent / 100;
	return Placement::Centred(box, area, scale);
}
