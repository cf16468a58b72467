#pragma once

// A box that groups views: a border (fancy, plain or none) with an
// optional label set into its top edge. The views it groups are its
// children, laid out in its coordinates.

#include <InterfaceDefs.h>
#include <String.h>
#include <View.h>

class _EXPORT BBox : public BView {
public:
	BBox(BRect frame, const char* name = nullptr,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE_JUMP,
		border_style border = B_FANCY_BORDER);
	~BBox() override;

	void Draw(BRect updateRect) override;
	// The border follows the frame.
	void FrameResized(float newWidth, float newHeight) override;

	virtual void SetBorder(border_style border);
	border_style Border() const { return fBorder; }
	// Null or empty for none.
	virtual void SetLabel(const char* label);
	const char* Label() const { return fLabel.IsEmpty() ? nullptr : fLabel.String(); }

private:
	BString fLabel;
	border_style fBorder;
};
