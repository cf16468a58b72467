#pragma once

// The printing mode picture of the page setup and job setup dialogs: a
// colour paint can for colour printing, a grey one for monochrome. The view
// owns its two pictures.

#include <View.h>

class BBitmap;

class PrintingModeView : public BView {
public:
	PrintingModeView(BRect frame, bool colour);
	~PrintingModeView() override;

	void Draw(BRect updateRect) override;

	// Stores the choice and invalidates the view.
	void ColorPrinter(bool colour);
	bool ColorPrinter() const { return fColour; }

private:
	// Colour, monochrome.
	BBitmap* fBitmaps[2] = {};
	bool fColour = false;
};
