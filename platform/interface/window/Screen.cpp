/*
 * Describes the one screen from the frame that ServerLink reports; an id other than the main one
 * makes the object invalid, with a default Frame() and a failing GetMode().
 */
#include "Screen.h"

#include "ServerLink.h"

const screen_id B_MAIN_SCREEN_ID = {0};


// There is one screen.
BScreen::BScreen(screen_id id) :
	fValid(id.id == B_MAIN_SCREEN_ID.id)
{
}


BScreen::BScreen(BWindow*) :
	fValid(true)
{
}


BScreen::~BScreen() = default;


BRect
BScreen::Frame() const
{
	return fValid ? ServerLink::Get().ScreenFrame() : BRect();
}


status_t
BScreen::GetMode(display_mode* mode) const
{
	if (mode == nullptr)
		return B_BAD_VALUE;
	if (!fValid)
		return B_ERROR;
	BRect frame = Frame();
	*mode = display_mode();
	// Edges are inclusive, so a frame from 0 to 1023 has Width() 1023 and is 1024 pixels wide.
	mode->virtual_width = (uint16)(frame.Width() + 1);
	mode->virtual_height = (uint16)(frame.Height() + 1);
	mode->timing.h_display = mode->virtual_width;
	mode->timing.v_display = mode->virtual_height;
	mode->space = B_RGB32;
	return B_OK;
}
