#pragma once

// The body of an alert: the stripe with the type's icon and the text,
// wrapped at word boundaries (and at the line breaks it holds) to the
// width it is given. The buttons are its children's neighbours in the
// alert, not its own.

#include <vector>

#include <String.h>
#include <View.h>

#include "LookPainter.h"

class AlertView : public BView {
public:
	AlertView(BRect frame, const char* text, LookPainter::Icon icon);

	void Draw(BRect updateRect) override;

	// Wraps the text to width and returns the height the lines take.
	float LayOut(float width);
	const char* Text() const { return fText.String(); }
	// Where the text starts, left of it the icon's stripe.
	float TextLeft() const;
	static constexpr float kMargin = 12;

private:
	BString fText;
	LookPainter::Icon fIcon;
	std::vector<BString> fLines;
};
