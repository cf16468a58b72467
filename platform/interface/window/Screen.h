#pragma once

// The screen windows appear on: its frame and display mode, as the window
// server's back-end reports them (the headless screen is 1024 x 768 unless
// the host sets another size).

#include <GraphicsDefs.h>
#include <Rect.h>

class BWindow;

struct screen_id {
	int32 id;
};

extern _EXPORT const screen_id B_MAIN_SCREEN_ID;

struct display_timing {
	uint32 pixel_clock = 0;
	uint16 h_display = 0;
	uint16 h_sync_start = 0;
	uint16 h_sync_end = 0;
	uint16 h_total = 0;
	uint16 v_display = 0;
	uint16 v_sync_start = 0;
	uint16 v_sync_end = 0;
	uint16 v_total = 0;
	uint32 flags = 0;
};

struct display_mode {
	display_timing timing;
	uint32 space = 0;
	// The size of the desktop in pixels.
	uint16 virtual_width = 0;
	uint16 virtual_height = 0;
	uint16 h_display_start = 0;
	uint16 v_display_start = 0;
	uint32 flags = 0;
};

class _EXPORT BScreen {
public:
	BScreen(screen_id id = B_MAIN_SCREEN_ID);
	// The screen the window is on.
	BScreen(BWindow* window);
	~BScreen();

	bool IsValid() const { return fValid; }
	status_t SetToNext() { return B_ERROR; }
	// (0, 0, width - 1, height - 1).
	BRect Frame() const;
	color_space ColorSpace() const { return B_RGB32; }
	status_t GetMode(display_mode* mode) const;
	screen_id ID() const { return B_MAIN_SCREEN_ID; }

private:
	bool fValid = false;
};
