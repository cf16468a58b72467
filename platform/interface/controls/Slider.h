#pragma once

// A slider: a value between a minimum and a maximum chosen by moving a
// thumb along a bar. Dragging the thumb (or pressing the bar, which brings
// the thumb there) changes the value as the pointer moves, each change
// sending the modification message when there is one; releasing sends the
// slider's message when the value changed. While it has the focus, the
// arrow keys step the value by the key increment and send the message.
// Above the bar is the label, below it the limit labels; hash marks may
// run along either side. A frame too short for what the slider shows is
// made taller, keeping its top. The scripted user's `slide` drags the
// thumb to a value, fine-tuned by arrow keys where the bar has fewer
// pixels than values.

#include <Control.h>

enum hash_mark_location {
	B_HASH_MARKS_NONE = 0,
	B_HASH_MARKS_TOP = 1,
	B_HASH_MARKS_LEFT = 1,
	B_HASH_MARKS_BOTTOM = 2,
	B_HASH_MARKS_RIGHT = 2,
	B_HASH_MARKS_BOTH = 3,
};

enum thumb_style {
	B_BLOCK_THUMB,
	B_TRIANGLE_THUMB,
};

class _EXPORT BSlider : public BControl {
public:
	BSlider(BRect frame, const char* name, const char* label, BMessage* message, int32 minValue,
		int32 maxValue, thumb_style thumbType = B_BLOCK_THUMB,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_NAVIGABLE | B_WILL_DRAW | B_FRAME_EVENTS);
	~BSlider() override;

	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage) override;
	void MouseUp(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;
	void FrameResized(float newWidth, float newHeight) override;

	// Kept within the limits.
	void SetValue(int32 value) override;
	void SetLabel(const char* label) override;
	// The value as a fraction of the way from the minimum to the maximum.
	virtual void SetPosition(float position);
	float Position() const;
	// A maximum below the minimum is raised to it; the value is kept within.
	virtual void SetLimits(int32 minimum, int32 maximum);
	void GetLimits(int32* minimum, int32* maximum) const;
	virtual void SetLimitLabels(const char* minLabel, const char* maxLabel);
	const char* MinLimitLabel() const;
	const char* MaxLimitLabel() const;

	// Takes message over (null for none) and deletes the previous one.
	virtual status_t SetModificationMessage(BMessage* message);
	BMessage* ModificationMessage() const { return fModificationMessage; }

	virtual void SetHashMarks(hash_mark_location where);
	hash_mark_location HashMarks() const { return fHashMarks; }
	virtual void SetHashMarkCount(int32 count);
	int32 HashMarkCount() const { return fHashMarkCount; }
	virtual void SetStyle(thumb_style style);
	thumb_style Style() const { return fStyle; }
	virtual void SetBarColor(rgb_color color);
	rgb_color BarColor() const { return fBarColor; }
	// Fills the bar left of the thumb, with color when one is given.
	virtual void UseFillColor(bool useFill, const rgb_color* color = nullptr);
	// Whether the bar is filled, and with what.
	bool FillColor(rgb_color* color) const;
	virtual void SetKeyIncrementValue(int32 increment);
	int32 KeyIncrementValue() const { return fKeyIncrement; }

	// Where the bar and the thumb are now, in the slider's coordinates; the
	// thumb's centre runs from the bar's left end to its right end.
	virtual BRect BarFrame() const;
	virtual BRect ThumbFrame() const;

	void GetPreferredSize(float* width, float* height) override;

	// BScriptedControl: `slide` to a value within the limits.
	status_t ScriptInput(script_action action, const char* argument, BInputPlan* plan) override;

private:
	int32 _ValueAt(float x) const;
	float _XOf(int32 value) const;
	void _Track(float x);
	void _Step(int64 delta);
	void _GrowToFit();

	int32 fMinimum;
	int32 fMaximum;
	BString fMinLabel;
	BString fMaxLabel;
	BMessage* fModificationMessage = nullptr;
	hash_mark_location fHashMarks = B_HASH_MARKS_NONE;
	int32 fHashMarkCount = 0;
	thumb_style fStyle;
	rgb_color fBarColor;
	rgb_color fFillColor;
	bool fUseFill = false;
	int32 fKeyIncrement = 1;
	// Where the pointer holds the thumb, from its centre, and the value
	// when the press began.
	float fGrab = 0;
	int32 fPressValue = 0;
};
