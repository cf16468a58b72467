#pragma once

// The strokes every piece of the look is drawn with, shared by the
// painter's files: a scope that keeps a view's drawing state, one-pixel
// lines, bevels and softened frames in the palette's colours, and the
// height of a line of the view's text, which parts are sized by.

#include <math.h>

#include <Font.h>
#include <GraphicsDefs.h>
#include <Rect.h>
#include <View.h>

namespace LookStrokes {

// Keeps the view's drawing state around one call.
class StateScope {
public:
	explicit StateScope(BView* view) :
		fView(view)
	{
		fView->PushState();
	}
	~StateScope() { fView->PopState(); }

private:
	BView* fView;
};

inline void
line(BView* view, float x0, float y0, float x1, float y1, rgb_color color)
{
	view->SetHighColor(color);
	view->StrokeLine(BPoint(x0, y0), BPoint(x1, y1));
}

// A frame of one pixel without its corner pixels, which softens it.
inline void
soft_frame(BView* view, BRect r, rgb_color color)
{
	line(view, r.left + 1, r.top, r.right - 1, r.top, color);
	line(view, r.left + 1, r.bottom, r.right - 1, r.bottom, color);
	line(view, r.left, r.top + 1, r.left, r.bottom - 1, color);
	line(view, r.right, r.top + 1, r.right, r.bottom - 1, color);
}

// above on the left and top edges, below on the right and bottom ones.
inline void
bevel(BView* view, BRect r, rgb_color above, rgb_color below)
{
	line(view, r.left, r.bottom, r.left, r.top, above);
	line(view, r.left + 1, r.top, r.right, r.top, above);
	line(view, r.right, r.top + 1, r.right, r.bottom, below);
	line(view, r.left + 1, r.bottom, r.right - 1, r.bottom, below);
}

// Whole pixels, ascent and descent of the view's font.
inline float
text_height(const BView* view)
{
	font_height metrics;
	view->GetFontHeight(&metrics);
	return ceilf(metrics.ascent + metrics.descent);
}

} // namespace LookStrokes
