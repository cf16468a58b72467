#pragma once

// A frame around a target view with scroll bars beside it. The scroll
// view's frame is the target's, grown by the border on every side and by
// the bars' thickness right and below; the target moves inside the
// border, and the bars, which follow the scroll view's size, scroll it.

#include <InterfaceDefs.h>
#include <View.h>

class BScrollBar;

class _EXPORT BScrollView : public BView {
public:
	BScrollView(const char* name, BView* target, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = 0, bool horizontal = false, bool vertical = false,
		border_style border = B_FANCY_BORDER);
	~BScrollView() override;

	void Draw(BRect updateRect) override;

	BScrollBar* ScrollBar(orientation posture) const;
	BView* Target() const { return fTarget; }
	// The bars and the target keep their sizes; the border is drawn anew.
	void SetBorder(border_style border);
	border_style Border() const { return fBorder; }

private:
	static BRect _Frame(BView* target, bool horizontal, bool vertical, border_style border);

	BView* fTarget;
	BScrollBar* fHorizontal = nullptr;
	BScrollBar* fVertical = nullptr;
	border_style fBorder;
};
