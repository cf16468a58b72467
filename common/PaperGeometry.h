#pragma once

// The paper sizes offered by page setup and the rectangles derived from a
// paper choice. Margins and the model add-on's page limits are in dots
// (1/360 inch); the job settings' rectangles are in points (1/72 inch).

#include <Rect.h>
#include <SupportDefs.h>

// One row of the paper-size table. The field order is fixed: dialogs and the
// host walk the table by these fields.
struct PageInfo {
	int32 id; // equals the row's position; 0 is user-defined
	const char* inchName; // shown when the printer's unit is inches
	const char* cmName; // shown when the printer's unit is centimetres
	float widthInch;
	float heightInch;
	float widthCm; // carried for display only
	float heightCm;
	int16 standardLeft; // Standard style, dots
	int16 standardWidth;
	int16 standardTop;
	int16 standardHeight;
	int16 centeredLeft; // Centered style, dots
	int16 centeredWidth;
	int16 centeredTop;
	int16 centeredHeight;
};

struct PaperGeometrySpace {
	// One inch in centimetres, the float nearest to 216/85, used in every
	// conversion of this system.
	static constexpr float kCmPerInch = 2.5411766f;
	static constexpr int32 kPageInfoCount = 21;
	static constexpr int32 kUserDefinedPaper = 0;
	static constexpr int32 kDotsPerInch = 360;
	static constexpr int32 kDotsPerPoint = 5;
};

extern const PageInfo g_support_page_info[PaperGeometrySpace::kPageInfoCount];

// Paper rectangle in points, (0, 0, width, height), exchanged for landscape.
// userWidth/userHeight are in user units (cm != 0: centimetres) and used only
// for the user-defined size (id 0). standardStyle does not affect the paper.
// An id outside the table gives the invalid rectangle (0, 0, -1, -1).
BRect GetPaperRect(
	int cm, int32 id, float userWidth, float userHeight, bool standardStyle, bool portrait);

// Printable rectangle in points in the paper's coordinates; standardStyle
// chooses Standard (true) or Centered (false) margins.
BRect GetPrintRect(
	int cm, int32 id, float userWidth, float userHeight, bool standardStyle, bool portrait);

// Whole dots of a user-defined length, truncated toward zero.
int32 UserUnitsToDots(int cm, float length);

float ScreenToInch(uint32 dots);
float ScreenToCm(uint32 dots);
