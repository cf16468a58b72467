// The look painter's text field parts.

#include "LookPainter.h"

#include <View.h>

#include "LookColors.h"

using namespace LookColors;


// A sunken bevel with a ring inside it: dark, the focus colour while the
// field has the keyboard, the shadow's colour when it is disabled.
void
LookPainter::DrawTextFieldFrame(BView* view, BRect frame, uint32 state)
{
	DrawBevel(view, frame, Bevel::kSunken);
	view->PushState();
	if ((state & kEnabled) == 0)
		view->SetHighColor(kBevelShadow);
	else if ((state & kFocused) != 0)
		view->SetHighColor(kFocus);
	else
		view->SetHighColor(kBevelDark);
	view->StrokeRect(frame.InsetByCopy(1, 1));
	view->PopState();
}


void
LookPainter::DrawTextSelection(BView* view, BRect rect)
{
	view->PushState();
	view->SetHighColor(kSelection);
	view->FillRect(rect);
	view->PopState();
}


void
LookPainter::DrawCaret(BView* view, float x, float top, float bottom)
{
	view->PushState();
	view->SetHighColor(kText);
	view->StrokeLine(BPoint(x, top), BPoint(x, bottom));
	view->PopState();
}
