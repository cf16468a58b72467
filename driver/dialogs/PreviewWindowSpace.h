#pragma once

// The print preview window's vocabulary: its title, the preset zooms of
// its zoom menu, the zoom range of its slider and text, and the messages
// its controls send. take_job, the tests and the benchmark look for them.

#include <SupportDefs.h>

namespace PreviewWindowSpace {

inline constexpr const char* kWindowTitle = "Print Preview";

// The zoom menu's presets, in percent.
inline constexpr int32 kZoomCount = 6;
inline constexpr float Zoom_List[kZoomCount] = {10, 25, 50, 100, 200, 300};
// The zoom the slider and the typed percentage keep to, in percent.
inline constexpr int32 kMinZoom = 5;
inline constexpr int32 kMaxZoom = 500;

// The size the window takes its layout from when the screen's display
// mode cannot be read.
inline constexpr int32 kFallbackScreenWidth = 1024;
inline constexpr int32 kFallbackScreenHeight = 768;

enum {
	kMsgPrint = 'msg0',
	kMsgCancel = 'msg1',
	kMsgNextPage = 'msg2',
	kMsgPreviousPage = 'msg3',
	kMsgSliderZoom = 'msg4',
	kMsgTextZoom = 'msg5',
	kMsgMenuZoom = 'msg6',
};

} // namespace PreviewWindowSpace
