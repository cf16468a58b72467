/*
 * Compares a screenshot, at the window's content area, with the bitmap given, and takes a new
 * screenshot until no pixel differs or the wait ends. Each look replaces the one before. The last
 * outlives the loop, so that it can be saved on failure, and is deleted at the end.
 */
#include "ScreenComparison.h"

#include <gtest/gtest.h>

#include <Bitmap.h>
#include <PngCodec.h>

#include "X11TestSupport.h"
#include "XDesktop.h"

namespace {

// The pixels of the screen where the window's content is that differ from
// the window's own.
int32
CountDifferences(const BBitmap& screen, BRect where, const BBitmap& window)
{
	int32 width = window.Bounds().IntegerWidth() + 1;
	int32 height = window.Bounds().IntegerHeight() + 1;
	// A frame of another size or partly off the screen counts as wholly different, which also
	// keeps the row pointers below within the screenshot.
	if (where.IntegerWidth() + 1 != width || where.IntegerHeight() + 1 != height
		|| !screen.Bounds().Contains(where))
		return width * height;
	int32 differences = 0;
	for (int32 y = 0; y < height; y++) {
		const uint32* shown = (const uint32*)((const uint8*)screen.Bits()
								  + (y + (int32)where.top) * screen.BytesPerRow())
			+ (int32)where.left;
		const uint32* own = (const uint32*)((const uint8*)window.Bits() + y * window.BytesPerRow());
		for (int32 x = 0; x < width; x++) {
			// The top byte is ignored: 0xff102030 and 0x00102030 count as equal.
			if (((shown[x] ^ own[x]) & 0xffffff) != 0)
				differences++;
		}
	}
	return differences;
}

} // namespace


void
ExpectScreenShows(XDesktop& desktop, unsigned long window, const BBitmap& content, const char* name)
{
	BBitmap* screen = nullptr;
	// -1 stands for no screenshot, so that a failed one never passes as equal.
	int32 differences = -1;
	WaitFor([&] {
		delete screen;
		screen = desktop.Screenshot();
		differences = screen != nullptr
			? CountDifferences(*screen, desktop.ContentFrame(window), content)
			: -1;
		return differences == 0;
	});
	if (differences != 0 && screen != nullptr) {
		std::string stem = std::string(TEST_OUTPUT_FOLDER) + "/" + name;
		BPngCodec::Write(screen, (stem + "-screen.png").c_str());
		BPngCodec::Write(&content, (stem + "-window.png").c_str());
	}
	EXPECT_EQ(differences, 0) << name << ": pixels differ, see " << TEST_OUTPUT_FOLDER;
	delete screen;
}
