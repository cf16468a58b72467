#pragma once

// How the host lays a job's document pages on its sheets (--n-up): each
// sheet's printable area is cut into cells, filled row by row or column by
// column, and every page goes into its cell scaled uniformly, upright and
// centred, with a thin border round it when asked. Within its page a
// document page's content is placed by its natural size (an image's pixels
// at 72 to the inch): as it is, shrunk to fit when it is larger, fitted to
// the page (--fit) or scaled by hand (--scale), centred.

#include <string>
#include <vector>

#include <Rect.h>
#include <SupportDefs.h>

#include "OptionText.h"
#include "Placement.h"

class SheetLayout {
public:
	enum class Order {
		kRows,
		kColumns
	};
	enum class Scaling {
		kNatural,
		kFit,
		kPercent
	};

	// Space between cells, in points.
	static constexpr float kCellGap = 6;

	// Looks at args[*index] as JobSettings::Consume does, for --n-up N,
	// --n-up-order rows|columns, --n-up-border, --fit and --scale PERCENT.
	Consumed Consume(const std::vector<std::string>& args, size_t* index, std::string* error);
	bool HasOptions() const { return fHasOptions; }

	int32 PagesPerSheet() const { return fPagesPerSheet; }
	bool Border() const { return fBorder; }
	// The cells of a sheet whose printable area is area, in the order they
	// are filled.
	std::vector<BRect> Cells(BRect area) const;
	// Where a page of the printable area goes in cell.
	static Placement PageInCell(BRect area, BRect cell);
	// Where a page's content of the natural size box goes in area.
	Placement ContentInPage(BRect box, BRect area) const;

private:
	bool ParseValue(const std::string& option, const std::string& value, std::string* error);
	void Grid(BRect area, int32* columns, int32* rows) const;

	int32 fPagesPerSheet = 1;
	Order fOrder = Order::kRows;
	bool fBorder = false;
	Scaling fScaling = Scaling::kNatural;
	float fPercent = 100;
	bool fHasOptions = false;
};
