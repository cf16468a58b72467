#pragma once

// A plain text file printed in the fixed font, paginated into the
// printable rectangle.

#include <string>

#include "Document.h"
#include "TextLayout.h"

class TextDocument : public Document {
public:
	static constexpr float kFontSize = 10.0f;

	TextDocument(const char* text, size_t size, BRect printable);

	int32 CountPages() const override;
	void DrawPage(BView* view, BRect printable, int32 page) override;

	const TextLayout& Layout() const { return fLayout; }

private:
	static int32 ColumnsFor(BRect printable);
	static int32 LinesFor(BRect printable);
	static float LineHeight();

	TextLayout fLayout;
};
