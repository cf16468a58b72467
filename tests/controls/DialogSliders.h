#pragma once

// Sliders as the dialogs build them: the quality slider of the setup
// dialogs (a triangle thumb, a hash mark per quality, the bar filled blue,
// "Poor" to "Best"), the printer setup's memory slider and the preview's
// zoom slider.

#include <Message.h>
#include <Slider.h>

inline BSlider*
NewQualitySlider(BRect frame, const char* label, int32 count, int32 value)
{
	static const rgb_color kBlue = {0, 0, 255, 255};
	BSlider* slider =
		new BSlider(frame, "", label, new BMessage('msg>'), 0, count - 1, B_TRIANGLE_THUMB);
	slider->SetHashMarks(B_HASH_MARKS_BOTTOM);
	slider->SetHashMarkCount(count);
	slider->UseFillColor(true, &kBlue);
	slider->SetLimitLabels("Poor", "Best");
	slider->SetValue(value);
	return slider;
}

inline BSlider*
NewMemorySlider(BRect frame)
{
	static const rgb_color kBlue = {0, 0, 255, 255};
	BSlider* slider = new BSlider(
		frame, "", "Physical memory used", new BMessage('memo'), 0, 100, B_TRIANGLE_THUMB);
	slider->SetHashMarks(B_HASH_MARKS_BOTTOM);
	slider->SetHashMarkCount(10);
	slider->UseFillColor(true, &kBlue);
	slider->SetLimitLabels("0%", "100%");
	slider->SetKeyIncrementValue(10);
	slider->SetValue(100);
	return slider;
}

inline BSlider*
NewZoomSlider(BRect frame, const char* label)
{
	BSlider* slider = new BSlider(frame, "", label, new BMessage('msg4'), 5, 500, B_BLOCK_THUMB);
	slider->SetLimitLabels("5%", "500%");
	slider->SetValue(100);
	return slider;
}
