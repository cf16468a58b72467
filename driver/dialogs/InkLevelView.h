#pragma once

// The ink level display of the job setup dialog's "Utilities" tab: for each
// ink a sunken gauge filled from the bottom up to the ink's level in the
// ink's colour, and a swatch of that colour below it, inside an etched
// frame. The view is the ink record itself: the window hands its group part
// to the model add-on, whose inkinfo sets the colours and inklevel the
// levels, and then only invalidates the view. Drawing paints every pixel
// of the view, whatever the update rectangle.

#include <View.h>

#include <InkLevelGroup.h>

class InkLevelView : public BView, public InkLevelGroup {
public:
	InkLevelView(BRect frame, const char* name, int inks);

	// The frame width (right - left) that holds inks inks with the margins.
	static int ViewWidth(int inks);

	void Draw(BRect updateRect) override;

	void DrawBox(BRect rect);
	void DrawLevel(int ink, BRect gauge);
	void DrawInBoxLevel(int ink, BRect gauge);
	void FillLevel(int ink, BRect interior);
	void DrawPattern(int ink, BRect swatch);
	void DrawInBox(BRect rect, rgb_color color);

private:
	// Dark at the top and left, light at the right and bottom.
	void DrawSunkenFrame(BRect rect);
};
