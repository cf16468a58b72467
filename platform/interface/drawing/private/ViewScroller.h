#pragma once

// What keeps a view's scroll bars in step with it. A BScrollBar registers
// one with the view it scrolls (BView::_SetScroller); the view tells it when
// it scrolled by other means than the bar, and when it goes, so that the
// bar never reaches a deleted view. The view knows its bars only through
// this, so that views do not depend on the controls built on them.

#include <InterfaceDefs.h>

class BScrollBar;

class ViewScroller {
public:
	virtual ~ViewScroller() = default;

	virtual BScrollBar* Bar() const = 0;
	// The view's scroll position along the bar's orientation is now value.
	virtual void TargetScrolled(float value) = 0;
	virtual void TargetGone() = 0;
};
