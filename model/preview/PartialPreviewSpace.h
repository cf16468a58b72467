#pragma once

// The names and sizes of the band preview window, which the sample's print
// path, the host's progress line and the tests look for.
struct PartialPreviewSpace {
	static constexpr const char* kWindowTitle = "PartialPreview";
	static constexpr const char* kViewName = "PartialPreviewView";
	static constexpr const char* kScrollViewName = "ImageScroll";
	// The room the vertical and the horizontal scroll bar take from the
	// window's bounds, right and below.
	static constexpr float kScrollBarRoom = 14;
};
