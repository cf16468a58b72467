#pragma once

// A scroll bar: two arrow buttons and a trough with a thumb whose length
// shows the visible proportion of the target. The value runs from the
// range's minimum to its maximum and is the target's scroll position along
// the bar: changing it scrolls the target, and scrolling the target moves
// the thumb. An arrow click moves by the small step, a click in the
// trough by the large step towards it, and dragging the thumb moves the
// value in proportion to the distance, the whole range over the trough's
// free length.
//
// A target that takes the keyboard scrolls itself with its keys (a list
// view does). For one that does not, or for a bar without a target, the
// bar takes the keyboard while it has something to scroll: the arrow keys
// move by the small step, Page Up and Page Down by the large one, Home and
// End to the ends; its thumb shows the focus.

#include <View.h>

class ViewScroller;

#define B_V_SCROLL_BAR_WIDTH 14.0f
#define B_H_SCROLL_BAR_HEIGHT 14.0f

class _EXPORT BScrollBar : public BView {
public:
	BScrollBar(
		BRect frame, const char* name, BView* target, float min, float max, orientation direction);
	~BScrollBar() override;

	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage) override;
	void MouseUp(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;
	void MakeFocus(bool focus = true) override;

	// Scrolls the target to value.
	virtual void ValueChanged(float newValue);

	// Kept within the range.
	void SetValue(float value);
	float Value() const { return fValue; }
	// The visible part of the target, 0 to 1.
	void SetProportion(float proportion);
	float Proportion() const { return fProportion; }
	// A maximum below the minimum is raised to it.
	void SetRange(float min, float max);
	void GetRange(float* min, float* max) const;
	void SetSteps(float smallStep, float largeStep);
	void GetSteps(float* smallStep, float* largeStep) const;
	void SetTarget(BView* target);
	void SetTarget(const char* targetName);
	BView* Target() const { return fTarget; }
	orientation Orientation() const { return fOrientation; }

	// Platform-private: the parts, in the bar's coordinates (inclusive);
	// the thumb is invalid when the trough is too short for one.
	BRect _ArrowFrame(bool toMinimum) const;
	BRect _TroughFrame() const;
	BRect _ThumbFrame() const;

private:
	friend class ScrollBarLink;

	enum class Part {
		kNone,
		kMinimumArrow,
		kMaximumArrow,
		kTrough,
		kThumb
	};

	void _SetValueFromTarget(float value);
	float _Along(BPoint point) const;
	// The thumb's length and its free travel along the trough.
	float _ThumbLength() const;
	float _Travel() const;
	void _SetPressed(Part part);
	// Joins or leaves the keyboard navigation as the target and the range
	// say.
	void _UpdateNavigation();

	orientation fOrientation;
	float fValue = 0;
	float fMin = 0;
	float fMax = 0;
	float fProportion = 0;
	float fSmallStep = 1;
	float fLargeStep = 10;
	BView* fTarget = nullptr;
	ViewScroller* fLink = nullptr;
	Part fPressed = Part::kNone;
	// Where the pointer held the thumb, from the thumb's start.
	float fGrab = 0;
};
