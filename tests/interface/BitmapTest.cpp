/*
 * Checks how BBitmap lays out, clears, converts and frees its pixels, and that it owns the views
 * added to it. The layout and import tests stand alone and compare raw bytes or whole 32-bit
 * pixels with values worked out by hand or taken from the system colour map. The buffer tests
 * depend on memory kept after a bitmap is deleted: they fill pixels with 0x5a before letting them
 * go, so that a later bitmap which was not cleared gives itself away.
 */
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <Bitmap.h>
#include <View.h>

namespace {

struct RowCase {
	color_space space;
	int width;
	int32 bytesPerRow;
};

TEST(Bitmap, RowsArePaddedToFourBytes)
{
	// A row is rounded up to a multiple of four bytes: 33 pixels of B_GRAY1 take 5 bytes and
	// become 8, 5 of B_RGB24 take 15 and become 16.
	const RowCase cases[] = {
		{B_CMAP8, 1, 4},
		{B_CMAP8, 2, 4},
		{B_CMAP8, 3, 4},
		{B_CMAP8, 4, 4},
		{B_CMAP8, 5, 8},
		{B_GRAY1, 33, 8},
		{B_RGB24, 3, 12},
		{B_RGB24, 5, 16},
		{B_RGBA32, 7, 28},
	};
	for (const RowCase& c : cases) {
		// Bounds include their last column and row, so width - 1 gives width columns and 2 gives
		// the three rows counted below.
		BBitmap bitmap(BRect(0, 0, c.width - 1, 2), c.space);
		ASSERT_EQ(bitmap.InitCheck(), B_OK);
		EXPECT_EQ(bitmap.BytesPerRow(), c.bytesPerRow)
			<< "space " << c.space << " width " << c.width;
		EXPECT_EQ(bitmap.BitsLength(), c.bytesPerRow * 3);
	}
}

TEST(Bitmap, BoundsGiveOneMoreColumnAndRow)
{
	BBitmap bitmap(BRect(0, 0, 9, 4), B_RGBA32);
	EXPECT_EQ(bitmap.BytesPerRow(), 40);
	EXPECT_EQ(bitmap.BitsLength(), 40 * 5);
	// New bitmaps are zeroed.
	const uint8* bits = (const uint8*)bitmap.Bits();
	for (int i = 0; i < bitmap.BitsLength(); i++)
		ASSERT_EQ(bits[i], 0);
	// Fractional bounds: (int)(right - left) + 1 columns.
	BBitmap fractional(BRect(0.5f, 0, 3.9f, 0), B_RGBA32);
	EXPECT_EQ(fractional.BytesPerRow(), 4 * 4);
}

TEST(Bitmap, UnusableBoundsFailWithoutBits)
{
	// Finite bounds that are too large give B_NO_MEMORY, bounds that make no sense B_BAD_VALUE.
	// 70001 x 4 x 8001 is 2,240,312,004 bytes, just past what an int32 length can hold.
	struct Case {
		BRect bounds;
		color_space space;
		status_t status;
	} cases[] = {
		{BRect(0, 0, 99999, 99999), B_RGBA32, B_NO_MEMORY},
		{BRect(0, 0, 1e30f, 10), B_RGBA32, B_NO_MEMORY},
		{BRect(0, 0, 70000, 8000), B_RGBA32, B_NO_MEMORY},
		{BRect(0, 0, NAN, 10), B_RGBA32, B_BAD_VALUE},
		{BRect(0, 0, INFINITY, 10), B_RGBA32, B_BAD_VALUE},
		{BRect(10, 10, 0, 0), B_RGBA32, B_BAD_VALUE},
		{BRect(0, 0, 9, 9), B_NO_COLOR_SPACE, B_BAD_VALUE},
	};
	for (const Case& c : cases) {
		BBitmap bitmap(c.bounds, c.space, true);
		EXPECT_EQ(bitmap.InitCheck(), c.status);
		EXPECT_FALSE(bitmap.IsValid());
		EXPECT_EQ(bitmap.Bits(), nullptr);
		EXPECT_EQ(bitmap.BitsLength(), 0);
		// A failed bitmap takes no views and ignores imports.
		BView* view = new BView(BRect(0, 0, 9, 9), "v", B_FOLLOW_NONE, 0);
		bitmap.AddChild(view);
		EXPECT_EQ(bitmap.CountChildren(), 0);
		view->FillRect(BRect(0, 0, 9, 9));
		// The bitmap did not take the view, so the test still owns it.
		delete view;
		uint8 data[16] = {};
		EXPECT_NE(bitmap.ImportBits(data, sizeof(data), -1, 0, B_CMAP8), B_OK);
	}
}

uint32
Bgra(rgb_color c)
{
	return ((uint32)c.alpha << 24) | ((uint32)c.red << 16) | ((uint32)c.green << 8) | c.blue;
}

TEST(Bitmap, Cmap8ImportUsesTheSystemColourMap)
{
	const color_map* map = system_colors();
	ASSERT_NE(map, nullptr);
	// Every index once, in rows of 16 with 4 bytes of padding each.
	uint8 data[16 * 20];
	// A source row is 20 bytes long, and 0xee marks the four that must be skipped: pixel 16 comes
	// from data[20], not data[16].
	for (int y = 0; y < 16; y++)
		for (int x = 0; x < 20; x++)
			data[y * 20 + x] = x < 16 ? (uint8)(y * 16 + x) : 0xee;
	BBitmap bitmap(BRect(0, 0, 15, 15), B_RGBA32);
	ASSERT_EQ(bitmap.ImportBits(data, sizeof(data), 20, 0, B_CMAP8), B_OK);
	const uint32* pixels = (const uint32*)bitmap.Bits();
	for (int i = 0; i < 256; i++)
		ASSERT_EQ(pixels[i], Bgra(map->color_list[i])) << "index " << i;
	EXPECT_EQ(map->color_list[B_TRANSPARENT_MAGIC_CMAP8], B_TRANSPARENT_32_BIT);
}

TEST(Bitmap, ColourMapLooksUpItsOwnColours)
{
	const color_map* map = system_colors();
	for (int i = 0; i < 216; i++)
		EXPECT_EQ(index_for_color(map->color_list[i]), i);
	// Greys find a grey within the 15-bit lookup's precision.
	for (int i = 216; i < 255; i++) {
		rgb_color wanted = map->color_list[i];
		rgb_color found = map->color_list[index_for_color(wanted)];
		EXPECT_EQ(found.red, found.blue);
		EXPECT_LE(abs(found.red - wanted.red), 8) << "index " << i;
	}
	EXPECT_EQ(index_for_color(B_TRANSPARENT_32_BIT), B_TRANSPARENT_MAGIC_CMAP8);
	// With five bits per channel 250 and 255 both become 31, and 2 and 3 become 0, so this near
	// red finds pure red.
	EXPECT_EQ(map->color_list[index_for_color(250, 2, 3)], make_color(255, 0, 0));
	// Pictures drawn on the panel grey need that grey itself in the map.
	const rgb_color* end = map->color_list + 255;
	// The search stops before index 255, which is the transparent entry and not a usable grey.
	EXPECT_NE(std::find(map->color_list, end, make_color(216, 216, 216)), end);
}

TEST(Bitmap, ImportConvertsGreyAndRgb24AndCopiesBitmaps)
{
	BBitmap bitmap(BRect(0, 0, 2, 0), B_RGBA32);
	const uint8 grey[] = {0, 128, 255};
	ASSERT_EQ(bitmap.ImportBits(grey, sizeof(grey), -1, 0, B_GRAY8), B_OK);
	const uint32* p = (const uint32*)bitmap.Bits();
	EXPECT_EQ(p[0], 0xff000000u);
	EXPECT_EQ(p[1], 0xff808080u);
	EXPECT_EQ(p[2], 0xffffffffu);

	// RGB24 bytes are B, G, R; a short buffer converts only whole pixels.
	const uint8 rgb[] = {1, 2, 3, 4, 5, 6, 7};
	// Seven bytes hold two pixels and one spare byte, so the third pixel keeps the white of the
	// grey import.
	ASSERT_EQ(bitmap.ImportBits(rgb, sizeof(rgb), -1, 0, B_RGB24), B_OK);
	EXPECT_EQ(p[0], 0xff030201u);
	EXPECT_EQ(p[1], 0xff060504u);
	EXPECT_EQ(p[2], 0xffffffffu);

	BBitmap cmap(BRect(0, 0, 2, 0), B_CMAP8);
	const uint8 indices[] = {0, 215, 255};
	cmap.SetBits(indices, sizeof(indices), 0, B_CMAP8);
	ASSERT_EQ(bitmap.ImportBits(&cmap), B_OK);
	EXPECT_EQ(p[0], 0xff000000u);
	EXPECT_EQ(p[1], 0xffffffffu);
	// Index 255 is the transparent colour; the mask leaves its alpha out of the comparison.
	EXPECT_EQ(p[2] & 0xffffff, 0x777477u);

	BBitmap other(BRect(0, 0, 3, 0), B_CMAP8);
	EXPECT_EQ(bitmap.ImportBits(&other), B_BAD_VALUE);
}

TEST(Bitmap, OwnsItsViews)
{
	BBitmap* bitmap = new BBitmap(BRect(0, 0, 9, 9), B_RGBA32, true);
	BView* parent = new BView(BRect(0, 0, 9, 9), "parent", B_FOLLOW_NONE, 0);
	BView* child = new BView(BRect(2, 2, 5, 5), "child", B_FOLLOW_NONE, 0);
	parent->AddChild(child);
	bitmap->AddChild(parent);
	// Only direct children count, while FindView() also finds the nested one.
	EXPECT_EQ(bitmap->CountChildren(), 1);
	EXPECT_EQ(bitmap->ChildAt(0), parent);
	EXPECT_EQ(bitmap->FindView("child"), child);
	EXPECT_EQ(bitmap->FindView("none"), nullptr);
	EXPECT_TRUE(bitmap->Lock());
	EXPECT_TRUE(bitmap->IsLocked());
	bitmap->Unlock();
	EXPECT_FALSE(bitmap->IsLocked());
	// The asan build checks that the views go with the bitmap.
	delete bitmap;
}

// Large enough for the platform to keep its pixels for reuse once freed.
const BRect kLargeBounds(0, 0, 1279, 1023);

// Also true for a bitmap without bits, so callers check InitCheck() first.
bool
AllBytesAre(const BBitmap& bitmap, uint8 value)
{
	const uint8* bits = (const uint8*)bitmap.Bits();
	for (int32 i = 0; i < bitmap.BitsLength(); i++)
		if (bits[i] != value)
			return false;
	return true;
}

TEST(BitmapBuffers, ReusedPixelsStartClearedOrWhite)
{
	void* freed = nullptr;
	{
		// The block ends this bitmap's life before the next one is made, which is what frees its
		// pixels for reuse.
		BBitmap used(kLargeBounds, B_RGBA32);
		ASSERT_EQ(used.InitCheck(), B_OK);
		memset(used.Bits(), 0x5a, used.BitsLength());
		freed = used.Bits();
	}
	BBitmap zeroed(kLargeBounds, B_RGBA32, true);
	ASSERT_EQ(zeroed.InitCheck(), B_OK);
	// The freed pixels are handed out again, but not what they held.
	EXPECT_EQ(zeroed.Bits(), freed);
	EXPECT_TRUE(AllBytesAre(zeroed, 0));
	memset(zeroed.Bits(), 0x5a, zeroed.BitsLength());

	// Both sizes come to 5,242,880 bytes, 1280 x 4 x 1024 and 5120 x 1024, so the second bitmap
	// can get the buffer the first left filled with 0x5a.
	struct Case {
		BRect bounds;
		color_space space;
		// The byte that white is made of in this space: 0xff for each channel, or a palette index.
		uint8 white;
	} cases[] = {
		{kLargeBounds, B_RGBA32, 0xff},
		{BRect(0, 0, 5119, 1023), B_CMAP8, index_for_color(255, 255, 255)},
	};
	for (const Case& c : cases) {
		BBitmap* white = new BBitmap(c.bounds, B_BITMAP_CLEAR_TO_WHITE, c.space);
		ASSERT_EQ(white->InitCheck(), B_OK);
		EXPECT_TRUE(AllBytesAre(*white, c.white)) << "space " << c.space;
		memset(white->Bits(), 0x5a, white->BitsLength());
		delete white;
	}
}

#if defined(__SANITIZE_ADDRESS__)
// Pixels kept for reuse belong to no bitmap; reading a deleted bitmap's
// pixels is still reported.
TEST(BitmapBuffersDeathTest, KeptPixelsCannotBeReadThroughADeletedBitmap)
{
	EXPECT_DEATH(
		{
			BBitmap* bitmap = new BBitmap(kLargeBounds, B_RGBA32);
			volatile const uint8* bits = (const uint8*)bitmap->Bits();
			delete bitmap;
			(void)bits[100];
		},
		"use-after-poison|use-after-free");
}
#endif

// Several threads making and freeing large bitmaps of two sizes share the
// kept buffers; the sanitizer builds check the locking, and every bitmap
// must still start zeroed.
TEST(BitmapBuffers, ThreadsShareKeptBuffers)
{
	std::atomic<int> dirty(0);
	auto work = [&dirty](int seed) {
		for (int i = 0; i < 20; i++) {
			BRect bounds = kLargeBounds;
			// Heights alternate between 1024 and 1224 rows, and threads with odd and even seeds
			// start on different ones.
			bounds.bottom += (float)(((i + seed) % 2) * 200);
			BBitmap bitmap(bounds, B_RGBA32);
			const uint8* bits = (const uint8*)bitmap.Bits();
			int32 length = bitmap.BitsLength();
			if (bits == nullptr || bits[0] != 0 || bits[length / 2] != 0 || bits[length - 1] != 0)
				dirty++;
			// Filled before the destructor gives the buffer back, so a later bitmap that is not
			// cleared shows up in dirty.
			memset(bitmap.Bits(), 0x5a, length);
		}
	};
	std::vector<std::thread> threads;
	for (int t = 0; t < 4; t++)
		threads.emplace_back(work, t);
	for (std::thread& thread : threads)
		thread.join();
	EXPECT_EQ(dirty.load(), 0);
}

} // namespace
