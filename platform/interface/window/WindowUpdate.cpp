// BWindow's updates: the dirty area views mark, and the pass that draws it
// once per turn of the window's loop.

#include "Window.h"

#include <OS.h>

#include <Autolock.h>
#include <Bitmap.h>
#include <Message.h>
#include <View.h>

#include "ServerLink.h"


void
BWindow::_Invalidate(BRect pixels)
{
	pixels = pixels & Bounds();
	if (!pixels.IsValid())
		return;
	fDirty.Include(pixels);
	_PostUpdate();
}


// One update message at a time: the areas marked until it is handled are
// drawn together.
void
BWindow::_PostUpdate()
{
	if (fUpdatePosted || fClosing || IsHidden() || fUpdatesDisabled > 0)
		return;
	fUpdatePosted = PostMessage(kWindowUpdateMessage) == B_OK;
}


void
BWindow::UpdateIfNeeded()
{
	if (IsLocked())
		_Update();
}


bool
BWindow::NeedsUpdate() const
{
	return fDirty.CountRects() > 0;
}


void
BWindow::DisableUpdates()
{
	BAutolock lock(this);
	fUpdatesDisabled++;
}


void
BWindow::EnableUpdates()
{
	BAutolock lock(this);
	if (fUpdatesDisabled > 0 && --fUpdatesDisabled == 0)
		_PostUpdate();
}


// The background first, then every top view with its tree; the back-end
// presents the area once it is all drawn.
void
BWindow::_Update()
{
	if (fClosing || IsHidden() || fUpdatesDisabled > 0 || fBacking == nullptr)
		return;
	BRegion area = fDirty;
	fDirty.MakeEmpty();
	if (area.CountRects() == 0)
		return;
	_UpdateView(fBackground, area);
	for (size_t i = 0; i < fTopViews.size(); i++)
		_UpdateView(fTopViews[i], area);
	ServerLink::Get().Present(this, *fBacking, area);
}


// A view meets the area where its visible pixels do; it draws there only,
// parent before children.
void
BWindow::_UpdateView(BView* view, const BRegion& area)
{
	if (view->IsHidden())
		return;
	BRegion own(view->_VisiblePixels());
	own.IntersectWith(&area);
	if (own.CountRects() == 0)
		return;
	own.OffsetBy(BPoint(0, 0) - view->_PixelOrigin());
	view->_SetUpdateRegion(&own);
	if (view->ViewColor() != B_TRANSPARENT_32_BIT)
		view->_FillUpdateArea(view->ViewColor());
	if ((view->Flags() & B_WILL_DRAW) != 0)
		view->Draw(own.Frame());
	view->_SetUpdateRegion(nullptr);
	view->Sync();
	for (int32 i = 0; i < view->CountChildren(); i++)
		_UpdateView(view->ChildAt(i), area);
}


bool
BWindow::_IsIdle() const
{
	bool updatePending =
		fDirty.CountRects() > 0 && !IsHidden() && fUpdatesDisabled == 0 && !fClosing;
	return !IsMessageWaiting() && !updatePending;
}


// Answered after the message that makes the window idle, whichever it is,
// so that a full queue cannot lose a probe.
void
BWindow::_AnswerIdleProbe(BMessage* message)
{
	int32 sem = -1;
	if (message->FindInt32("sem", &sem) == B_OK)
		fIdleWaiters.push_back(sem);
}


void
BWindow::_ReleaseIdleWaiters()
{
	if (fIdleWaiters.empty() || !_IsIdle())
		return;
	for (sem_id sem : fIdleWaiters)
		release_sem(sem);
	fIdleWaiters.clear();
}
