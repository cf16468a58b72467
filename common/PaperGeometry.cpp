/*
 * Turns a paper choice into paper and printable rectangles in points. Listed sizes come from the
 * table: the paper from its inches times 72, the printable area from its dot columns cut to whole
 * points. The user-defined size goes through UserUnitsToDots first and keeps fractions of a point.
 * Both rectangle functions build the portrait form and leave landscape to Oriented, so their
 * results share one coordinate system.
 */
#include "PaperGeometry.h"

// The values stand as shipped, including rows whose name and size disagree
// (row 17) and rows whose Centered area equals the Standard one (17, 19).
const PageInfo g_support_page_info[PaperGeometrySpace::kPageInfoCount] = {
	{0, "User-define", "User-define", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
	{1, "Legal(8.5x14in)", "Legal(21.6x35.6cm)", 8.5f, 14, 21.6f, 35.6f, 42, 2976, 42, 4800, 42,
		2976, 198, 4644},
	{2, "Letter(8.5x11in)", "Letter(21.6x27.9cm)", 8.5f, 11, 21.6f, 27.9f, 42, 2976, 42, 3720, 42,
		2976, 198, 3564},
	{3, "Executive(7.25x10.5in)", "Executive(18.4x26.7cm)", 7.25f, 10.5f, 18.4f, 26.7f, 42, 2526,
		42, 3540, 42, 2526, 198, 3384},
	{4, "Half letter(5.5x8.5in)", "Half letter(14x21.6cm)", 5.5f, 8.5f, 14, 21.6f, 42, 1896, 42,
		2820, 42, 1896, 198, 2664},
	{5, "A4(8.3x11.7in)", "A4(21x29.7cm)", 8.3f, 11.7f, 21, 29.7f, 42, 2892, 42, 3969, 42, 2892,
		198, 3813},
	{6, "A5(5.8x8.3in)", "A5(14.8x21cm)", 5.8f, 8.3f, 14.8f, 21, 42, 2014, 42, 2736, 42, 2014, 198,
		2580},
	{7, "A6(4.1x5.8in)", "A6(10.5x14.8cm)", 4.1f, 5.8f, 10.5f, 14.8f, 42, 1404, 42, 1858, 42, 1404,
		198, 1702},
	{8, "B5(7.2x10.1in)", "B5(18.2x25.7cm)", 7.2f, 10.1f, 18.2f, 25.7f, 42, 2496, 42, 3403, 42,
		2496, 198, 3247},
	{9, "#10 Envelope(8.5x4.125in)", "#10 Envelope(21.6x10.5cm)", 8.5f, 4.125f, 21.6f, 10.5f, 42,
		2976, 42, 1245, 42, 2976, 198, 1089},
	{10, "DL Envelope(8.5x4.3in)", "DL Envelope(16.2x11.4cm)", 8.5f, 4.3f, 16.2f, 11.4f, 42, 2976,
		42, 1319, 42, 2976, 198, 1163},
	{11, "C6 Envelope(6.4x4.5in)", "C6 Envelope(10.5x14.8cm)", 6.4f, 4.5f, 10.5f, 14.8f, 42, 2212,
		42, 1376, 42, 2212, 198, 1220},
	{12, "Envelope(8.6x5.2in)", "Envelope(22.0x13.2cm)", 8.6f, 5.2f, 22, 13.2f, 42, 2976, 42, 1631,
		42, 2976, 198, 1475},
	{13, "Postcard(3.9x5.8in)", "Postcard(10x14.8cm)", 3.9f, 5.8f, 10, 14.8f, 42, 1333, 42, 1858,
		42, 1333, 198, 1702},
	{14, "2Way Postcard(7.9x5.8in)", "2Way Postcard(20x14.8cm)", 7.9f, 5.8f, 20, 14.8f, 42, 2751,
		42, 1858, 42, 2751, 198, 1702},
	{15, "Index card (5x8in)", "Index card (12.7x20.3cm)", 5, 8, 12.7f, 20.3f, 42, 1716, 42, 2640,
		42, 1716, 198, 2484},
	{16, "Index card (8x10in)", "Index card (20.3x25.4cm)", 8, 10, 20.3f, 25.4f, 42, 2796, 42, 3360,
		42, 2796, 198, 3204},
	{17, "Photo Paper (4x6in)", "Photo(11.4x17.5cm)", 4.6f, 6.9f, 11.4f, 17.5f, 42, 1526, 42, 2246,
		42, 1526, 42, 2246},
	{18, "Photo Paper (3.9x5.9in)", "Photo (10x15cm)", 3.9f, 5.9f, 10, 15, 42, 1333, 42, 1886, 42,
		1333, 198, 1730},
	{19, "Photo Paper (8.5x13.3in)", "Photo (21.6x33.8cm)", 8.5f, 13.3f, 21.6f, 33.8f, 42, 2976, 42,
		4395, 42, 2976, 42, 4395},
	{20, "Panoramic Photo Paper (8.3x23.4in)", "Panoramic(21.0x59.4cm)", 8.3f, 23.4f, 21, 59.4f, 42,
		2892, 42, 8179, 42, 2892, 198, 8023},
};

namespace {

// Accepts ids 1 to 20, which index the table directly. Row 0 holds only zeros and is left to the
// user-defined branch of the callers.
bool
IsListedPaper(int32 id)
{
	return id > PaperGeometrySpace::kUserDefinedPaper && id < PaperGeometrySpace::kPageInfoCount;
}

BRect
Oriented(BRect rect, bool portrait)
{
	if (portrait)
		return rect;
	// Swaps x and y of both corners, so the portrait top margin becomes the landscape left margin.
	return BRect(rect.top, rect.left, rect.bottom, rect.right);
}

// A4 (row 5) gives (8, 8, 586, 801) in Standard style and (8, 39, 586, 801) in Centered: 198 / 5
// is 39 and 3813 / 5 is 762.
BRect
ListedPrintRect(const PageInfo& info, bool standardStyle)
{
	const int32 perPoint = PaperGeometrySpace::kDotsPerPoint;
	// Each value is truncated to whole points on its own.
	int32 left = info.standardLeft / perPoint;
	// Left and width use the standard columns for both styles; the centered columns hold the same
	// numbers in every row. Truncating separately matters: A5 ends at 8 + 402 = 410, while (42 +
	// 2014) / 5 would be 411.
	int32 width = info.standardWidth / perPoint;
	int32 top = (standardStyle ? info.standardTop : info.centeredTop) / perPoint;
	int32 height = (standardStyle ? info.standardHeight : info.centeredHeight) / perPoint;
	return BRect(left, top, left + width, top + height);
}

BRect
UserPrintRect(int32 widthDots, int32 heightDots, bool standardStyle)
{
	// A float divisor keeps the fractions that the listed sizes drop.
	const float perPoint = PaperGeometrySpace::kDotsPerPoint;
	// The printable height is the paper's less 396 dots in both styles;
	// only its vertical position differs.
	float top = standardStyle ? 42 : 198;
	float bottomMargin = standardStyle ? 354 : 198;
	// For 3060 x 3960 dots, Standard gives (8.4, 8.4, 603.6, 721.2) and Centered (8.4, 39.6,
	// 603.6, 752.4). The sizes become float before the subtraction because a saturated INT32_MIN
	// would overflow in integers.
	return BRect(42 / perPoint, top / perPoint, ((float)widthDots - 42) / perPoint,
		((float)heightDots - bottomMargin) / perPoint);
}

} // namespace

// 8.5 inches make 3060 dots; 10 cm make about 1416.67, stored as 1416.
int32
UserUnitsToDots(int cm, float length)
{
	double inches =
		cm != 0 ? (double)length / (double)PaperGeometrySpace::kCmPerInch : (double)length;
	double dots = inches * PaperGeometrySpace::kDotsPerInch;
	// Lengths come from typed settings; keep the conversion defined for any.
	if (!(dots > (double)INT32_MIN && dots < (double)INT32_MAX))
		return dots > 0 ? INT32_MAX : (dots < 0 ? INT32_MIN : 0);
	// Only values strictly inside the int32 range arrive here. The test above is negated so that
	// NaN, which fails every comparison, is caught too and returns 0.
	return (int32)dots;
}

// A4 gives about (0, 0, 597.6, 842.4) in portrait and (0, 0, 842.4, 597.6) in landscape.
BRect
GetPaperRect(
	int cm, int32 id, float userWidth, float userHeight, bool /*standardStyle*/, bool portrait)
{
	BRect paper;
	if (IsListedPaper(id)) {
		const PageInfo& info = g_support_page_info[id];
		paper.Set(0, 0, info.widthInch * 72, info.heightInch * 72);
	} else if (id == PaperGeometrySpace::kUserDefinedPaper) {
		const float perPoint = PaperGeometrySpace::kDotsPerPoint;
		paper.Set(0, 0, UserUnitsToDots(cm, userWidth) / perPoint,
			UserUnitsToDots(cm, userHeight) / perPoint);
	} else
		return BRect();
	return Oriented(paper, portrait);
}

// Chooses by id exactly as GetPaperRect does, so both accept the same ids. Landscape A4 in
// Centered style becomes (39, 8, 801, 586).
BRect
GetPrintRect(int cm, int32 id, float userWidth, float userHeight, bool standardStyle, bool portrait)
{
	BRect printable;
	if (IsListedPaper(id))
		printable = ListedPrintRect(g_support_page_info[id], standardStyle);
	else if (id == PaperGeometrySpace::kUserDefinedPaper) {
		printable = UserPrintRect(
			UserUnitsToDots(cm, userWidth), UserUnitsToDots(cm, userHeight), standardStyle);
	} else
		return BRect();
	return Oriented(printable, portrait);
}

float
ScreenToInch(uint32 dots)
{
	// The cast comes first, so 180 dots give 0.5 rather than an integer 0.
	return (float)dots / PaperGeometrySpace::kDotsPerInch;
}

float
ScreenToCm(uint32 dots)
{
	return (float)dots / PaperGeometrySpace::kDotsPerInch * PaperGeometrySpace::kCmPerInch;
}
