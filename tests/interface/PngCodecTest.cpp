/*
 * Round-trips a small bitmap through a PNG file and compares one pixel, then decodes the same
 * file's bytes from memory, cut short or under a pixel limit. A refused read gives null and fills
 * the error string.
 */
#include <gtest/gtest.h>

#include <string>

#include <Bitmap.h>
#include <PngCodec.h>

#include "FileBytes.h"
#include "TempFolder.h"

TEST(PngCodec, WrittenImageReadsBackAndDamageIsRefused)
{
	TempFolder folder("png-test");
	BBitmap bitmap(BRect(0, 0, 2, 1), B_RGBA32);
	uint8* bits = (uint8*)bitmap.Bits();
	for (int y = 0; y < 2; y++) {
		for (int x = 0; x < 3; x++) {
			uint8* p = bits + y * bitmap.BytesPerRow() + 4 * x;
			p[0] = (uint8)(x * 100); // blue
			p[1] = (uint8)(y * 200); // green
			p[2] = 7; // red
			p[3] = 255;
		}
	}
	std::string path = folder / "a.png";
	ASSERT_EQ(BPngCodec::Write(&bitmap, path.c_str()), B_OK);
	std::string error;
	BBitmap* read = BPngCodec::Read(path.c_str(), BPngCodec::kMaxPixels, &error);
	ASSERT_NE(read, nullptr) << error;
	EXPECT_EQ(read->Bounds().right, 2);
	EXPECT_EQ(read->Bounds().bottom, 1);
	// Row 1, column 2 has colour in both varying channels: blue 2 * 100 = 200, green 1 * 200 =
	// 200.
	const uint8* got = (const uint8*)read->Bits() + read->BytesPerRow() + 4 * 2;
	EXPECT_EQ(got[0], 200);
	EXPECT_EQ(got[1], 200);
	EXPECT_EQ(got[2], 7);
	EXPECT_EQ(got[3], 255);
	delete read;

	std::string data = ReadFile(path);
	// The cuts leave the bare 8-byte signature, stop inside the header chunk, which ends at byte
	// 33, and drop the 12-byte end chunk plus one byte before it.
	for (size_t cut : {size_t(8), size_t(30), data.size() - 13}) {
		SCOPED_TRACE(cut);
		std::string damaged = data.substr(0, cut);
		error.clear();
		EXPECT_EQ(BPngCodec::Read(damaged.data(), damaged.size(), BPngCodec::kMaxPixels, &error),
			nullptr);
		EXPECT_FALSE(error.empty());
	}
	// The caller's limit holds: the six pixels are refused under five.
	error.clear();
	EXPECT_EQ(BPngCodec::Read(data.data(), data.size(), 5, &error), nullptr);
	EXPECT_EQ(error, "PNG image too large");
	read = BPngCodec::Read(data.data(), data.size(), 6, &error);
	EXPECT_NE(read, nullptr);
	delete read;
}
