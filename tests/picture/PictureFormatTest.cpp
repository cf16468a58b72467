// The flattened form: damaged, truncated and hostile data is refused
// cleanly, leaving the picture empty, and a stream is read exactly one
// picture at a time.

#include <gtest/gtest.h>

#include <string.h>

#include <Bitmap.h>
#include <GraphicsDefs.h>
#include <Picture.h>
#include <PictureFormat.h>
#include <PictureOp.h>
#include <View.h>

#include "PixelCanvas.h"
#include "FlatPictureBuilder.h"
#include "PictureTestUtil.h"
#include "SampleDrawing.h"

namespace {

// The eight pattern bytes that the fill and stroke ops here carry, all bits set so the high colour
// covers everything.
const std::vector<uint8> kSolid(8, 0xff);
// Family and style, each ended by its own NUL.
const std::vector<uint8> kFont = {'S', 'a', 'n', 's', 0, 'B', 'o', 'o', 'k', 0};

class PictureFormatTest : public testing::Test {
protected:
	// Must stay declared before fSample, whose initializer uses this canvas's view; members are
	// constructed in declaration order.
	PixelCanvas fCanvas{64, 64};
	SampleDrawing fSample{fCanvas.View()};

	BPicture RecordSample() const
	{
		BPicture picture;
		fCanvas.View()->BeginPicture(&picture);
		fSample.Draw(fCanvas.View());
		fCanvas.View()->EndPicture();
		return picture;
	}

	// A picture that is not empty, to show a failed read empties it.
	BPicture NonEmpty() const
	{
		BPicture picture;
		fCanvas.View()->BeginPicture(&picture);
		fCanvas.View()->FillRect(BRect(0, 0, 1, 1));
		fCanvas.View()->EndPicture();
		return picture;
	}
};

} // namespace


TEST_F(PictureFormatTest, EveryPrefixFailsAndLeavesThePictureEmpty)
{
	BPicture sample = RecordSample();
	std::vector<uint8> flat = FlattenToBytes(sample);
	// Guards the loop below: a nearly empty sample would leave few prefixes to try and prove
	// little.
	ASSERT_GT(flat.size(), 1000u);

	// Stops one short of the full size, since the complete data is valid. Length 0 covers empty
	// input.
	for (size_t length = 0; length < flat.size(); length++) {
		// A copy of exactly this length, so reading past it is an asan error.
		std::vector<uint8> prefix(flat.begin(), flat.begin() + length);
		// Starts with one op in the picture, so a count of 0 afterwards shows that the failed read
		// cleared it.
		BPicture picture = NonEmpty();
		ASSERT_NE(UnflattenBytes(picture, prefix.data(), prefix.size()), B_OK) << length;
		ASSERT_EQ(picture._OpCount(), 0) << length;
		ASSERT_EQ(picture._Ops(), nullptr) << length;
	}
}


TEST_F(PictureFormatTest, SingleByteCorruptionsNeverCrash)
{
	BPicture sample = RecordSample();
	std::vector<uint8> flat = FlattenToBytes(sample);
	PixelCanvas target(32, 32);
	int32 refused = 0;
	for (size_t offset = 0; offset < flat.size(); offset++) {
		std::vector<uint8> damaged = flat;
		// Flips all eight bits, so the byte is certain to differ from the original. Each pass
		// damages a fresh copy, so exactly one byte is wrong at a time.
		damaged[offset] ^= 0xff;
		BPicture picture;
		status_t status = UnflattenBytes(picture, damaged);
		// Either outcome is allowed, because a changed coordinate or colour can still be well
		// formed. A refusal must leave the picture empty, and an acceptance must survive being
		// played.
		if (status != B_OK) {
			refused++;
			EXPECT_EQ(picture._OpCount(), 0);
			continue;
		}
		// What was accepted plays without harm.
		target.Play(picture);
	}
	// Keeps the test from passing with a reader that accepts nearly anything.
	EXPECT_GT(refused, 100);
}


TEST_F(PictureFormatTest, HostileHeadersAreRefused)
{
	const uint64 kHeader = PictureFormat::kHeaderSize;
	struct Case {
		const char* name;
		uint32 magic, version;
		uint64 totalSize;
		uint32 opCount, reserved;
	} cases[] = {
		{"bad magic", 'XPIC', PictureFormat::kVersion, kHeader, 0, 0},
		{"newer version", PictureFormat::kMagic, PictureFormat::kVersion + 1, kHeader, 0, 0},
		{"size below header", PictureFormat::kMagic, PictureFormat::kVersion, 8, 0, 0},
		{"size beyond limit", PictureFormat::kMagic, PictureFormat::kVersion,
			PictureFormat::kMaxSize + 1, 0, 0},
		{"huge claim, short data", PictureFormat::kMagic, PictureFormat::kVersion,
			200ull * 1024 * 1024, 1, 0},
		{"more ops than bytes", PictureFormat::kMagic, PictureFormat::kVersion, kHeader + 20, 2, 0},
		{"ops missing", PictureFormat::kMagic, PictureFormat::kVersion, kHeader + 20, 0, 0},
		{"reserved set", PictureFormat::kMagic, PictureFormat::kVersion, kHeader + 20, 1, 7},
	};
	for (const Case& c : cases) {
		// The body is always one op without payload, 20 bytes long. A truthful header would claim
		// kHeader + 20 bytes and one op, so the rows with that size go wrong only in the op count
		// (2 or 0) or in the reserved field (7).
		std::vector<uint8> data =
			FlatPictureBuilder()
				.Op(kPicPushState)
				.Header(c.magic, c.version, c.totalSize, c.opCount, c.reserved)
				.Build();
		BPicture picture = NonEmpty();
		EXPECT_NE(UnflattenBytes(picture, data), B_OK) << c.name;
		EXPECT_EQ(picture._OpCount(), 0) << c.name;
	}
}


TEST_F(PictureFormatTest, MalformedOpsAreRefused)
{
	// The family has its NUL, but the style runs to the end of the bytes without one.
	const std::vector<uint8> noNul = {'D', 'e', 'j', 'a', 'V', 'u', 0, 'B', 'o', 'o', 'k'};
	struct Case {
		const char* name;
		// Holds the builder rather than finished bytes, so the loop can build the bad op alone and
		// again with sound ops behind it.
		FlatPictureBuilder data;
	} cases[] = {
		{"rect without all corners", FlatPictureBuilder().Op(kPicFillRect, {0, 0, 5}, {}, kSolid)},
		{"pattern too short", FlatPictureBuilder().Op(kPicFillRect, {0, 0, 5, 5}, {}, {0xff})},
		{"odd polygon floats", FlatPictureBuilder().Op(kPicFillPolygon, {0, 0, 5}, {}, kSolid)},
		{"shape verbs want more points",
			FlatPictureBuilder().Op(
				kPicFillShape, {0, 0, 1, 1}, {kShapeMoveTo, kShapeBezierTo}, kSolid)},
		{"unknown shape verb", FlatPictureBuilder().Op(kPicStrokeShape, {0, 0}, {9}, kSolid)},
		{"font style without NUL", FlatPictureBuilder().Op(kPicSetFont, {12}, {}, noNul)},
		{"empty font family", FlatPictureBuilder().Op(kPicSetFont, {12}, {}, {0, 'B', 0})},
		{"line array colours missing",
			FlatPictureBuilder().Op(kPicStrokeLineArray, {0, 0, 1, 1, 2, 2, 3, 3}, {0})},
		{"nested picture missing", FlatPictureBuilder().Op(kPicDrawPicture, {0, 0})},
		{"bitmap missing", FlatPictureBuilder().Op(kPicDrawBitmap, {0, 0, 1, 1, 0, 0, 1, 1})},
		{"unknown attachment", FlatPictureBuilder().RawAttachment(3)},
		{"string with three floats", FlatPictureBuilder().Op(kPicDrawString, {0, 0, 1}, {}, {'a'})},
		{"clip rects not in fours",
			FlatPictureBuilder().Op(kPicClipToRects, {0, 0, 1, 1, 2, 2}, {0})},
		{"rect with a picture",
			FlatPictureBuilder().NestedOp(
				kPicFillRect, {0, 0, 5, 5}, FlatPictureBuilder().Build())},
	};
	for (Case& c : cases) {
		std::vector<uint8> data = c.data.Build();
		BPicture picture = NonEmpty();
		EXPECT_NE(UnflattenBytes(picture, data), B_OK) << c.name;
		EXPECT_EQ(picture._OpCount(), 0) << c.name;
		// Checking finds the bad call too, also when sound calls follow it.
		EXPECT_NE(BPicture::_CheckFlattened(data.data(), data.size()), B_OK) << c.name;
		// Extends a copy, because Op changes the builder it is called on. The two added ops are
		// valid, so a refusal can only come from the first one.
		std::vector<uint8> followed =
			FlatPictureBuilder(c.data).Op(kPicPushState).Op(kPicSetFont, {12}, {}, kFont).Build();
		EXPECT_NE(BPicture::_CheckFlattened(followed.data(), followed.size()), B_OK) << c.name;
	}

	// A count that claims far more floats than there are bytes.
	std::vector<uint8> data =
		FlatPictureBuilder().Op(kPicFillRect, {0, 0, 5, 5}, {}, kSolid).Build();
	// Times four bytes per float this is 2^32, which wraps to 0 in 32-bit arithmetic. A size check
	// done in 32 bits would therefore let the count through.
	const uint32 huge = 0x40000000;
	// The float count is the second word of the op header, right after the four-byte code.
	memcpy(&data[PictureFormat::kHeaderSize + 4], &huge, 4);
	BPicture picture;
	EXPECT_EQ(UnflattenBytes(picture, data), B_BAD_DATA);
}


TEST_F(PictureFormatTest, UnknownOpsAndOddFloatsAreKept)
{
	const float nan = __builtin_nanf("");
	const float inf = __builtin_inff();
	std::vector<uint8> data = FlatPictureBuilder()
								  .Op(9999, {1, 2}, {3}, {4, 5})
								  .Op(kPicSetScale, {nan})
								  .Op(kPicFillRect, {nan, 0, inf, -inf}, {}, kSolid)
								  .Op(kPicStrokeLine, {0, 0, 1e30f, -1e30f}, {}, kSolid)
								  .Op(kPicDrawString, {inf, 3}, {}, {0xff, 0xfe, 'a'})
								  .Op(kPicSetDrawingMode, {}, {12345})
								  .Op(kPicPopState)
								  .Op(kPicPopState)
								  .Build();
	EXPECT_EQ(BPicture::_CheckFlattened(data.data(), data.size()), B_OK);
	BPicture picture;
	ASSERT_EQ(UnflattenBytes(picture, data), B_OK);
	// All eight ops count, including the unknown code 9999 and the two pops that have no matching
	// push.
	EXPECT_EQ(picture._OpCount(), 8);
	// Compared as bytes, since a NaN never equals itself as a float.
	EXPECT_EQ(FlattenToBytes(picture), data);

	// Unbalanced pops, bad modes and bad numbers do not disturb the caller.
	PixelCanvas target(16, 16);
	target.Draw([&](BView* view) {
		view->SetHighColor(9, 8, 7);
		EXPECT_EQ(picture._Play(view), B_OK);
		EXPECT_EQ(view->HighColor(), make_color(9, 8, 7));
		// Drawn after playback with the caller's own state. The pixel checked below has the right
		// colour only if colour, scale, origin and drawing mode still let a plain fill through.
		view->FillRect(BRect(0, 0, 3, 3));
	});
	EXPECT_EQ(target.ColorAt(1, 1), make_color(9, 8, 7));
}


TEST_F(PictureFormatTest, BitmapWhoseSizeDisagreesWithItsBytesIsRefused)
{
	// Two rectangles of 4 x 2 pixels each, as edges are inclusive: 0 to 3 is four columns and 0 to
	// 1 is two rows.
	const std::vector<float> where = {0, 0, 3, 1, 10, 10, 13, 11};
	const std::vector<float> bounds = {0, 0, 3, 1}; // 4 x 2 pixels
	struct Case {
		const char* name;
		std::vector<float> bounds;
		int32 space, bytesPerRow;
		uint32 length, actual;
		bool accepted;
	} cases[] = {
		{"exact", bounds, B_RGBA32, 16, 32, 32, true},
		{"padded rows", bounds, B_RGBA32, 20, 40, 40, true},
		{"one row too many bytes", bounds, B_RGBA32, 16, 48, 48, false},
		{"rows shorter than pixels", bounds, B_RGBA32, 12, 24, 24, false},
		{"bounds taller than bytes", {0, 0, 3, 5}, B_RGBA32, 16, 32, 32, false},
		{"colour space of other size", bounds, B_CMAP8, 16, 32, 32, true},
		{"unknown colour space", bounds, 0x7777, 16, 32, 32, false},
		{"inverted bounds", {3, 1, 0, 0}, B_RGBA32, 16, 32, 32, false},
		{"length beyond data", bounds, B_RGBA32, 16, 32, 16, false},
		{"huge bounds", {0, 0, 1e9f, 1e9f}, B_RGBA32, 16, 32, 32, false},
	};
	for (const Case& c : cases) {
		std::vector<uint8> data =
			FlatPictureBuilder()
				.BitmapOp(where, c.bounds, c.space, c.bytesPerRow, c.length, c.actual)
				.Build();
		BPicture picture;
		// Compares acceptance as a whole, so the particular error code is left open.
		EXPECT_EQ(UnflattenBytes(picture, data) == B_OK, c.accepted) << c.name;
	}
}


TEST_F(PictureFormatTest, NestingIsBounded)
{
	BPicture picture;
	std::vector<uint8> deepest = FlatPictureBuilder::Nest(PictureFormat::kMaxDepth);
	ASSERT_EQ(UnflattenBytes(picture, deepest), B_OK);
	PixelCanvas target(24, 24);
	EXPECT_EQ(picture._Play(target.View()), B_OK);
	target.Play(picture);
	// Each level moves the content by one pixel; the innermost fill shows.
	EXPECT_EQ(target.ColorAt(14, 14), make_color(255, 255, 255));
	// The fill starts at kMaxDepth - 1 on both axes and is four pixels wide. White at 14 and black
	// at 16 therefore hold only if the offsets of all levels add up.
	EXPECT_EQ(target.ColorAt(16, 16), make_color(0, 0, 0));

	std::vector<uint8> tooDeep = FlatPictureBuilder::Nest(PictureFormat::kMaxDepth + 1);
	// Reuses the picture that was just read successfully, so the count below shows that its old
	// ops are gone.
	EXPECT_EQ(UnflattenBytes(picture, tooDeep), B_BAD_DATA);
	EXPECT_EQ(picture._OpCount(), 0);

	// A recorded picture nested too deeply is refused when flattened too.
	BPicture level;
	// The inclusive bound records kMaxDepth + 1 pictures, one more than may be flattened.
	for (int32 i = 0; i <= PictureFormat::kMaxDepth; i++) {
		BPicture outer;
		fCanvas.View()->BeginPicture(&outer);
		if (i == 0)
			fCanvas.View()->FillRect(BRect(0, 0, 1, 1));
		else
			fCanvas.View()->DrawPicture(&level, BPoint(1, 1));
		fCanvas.View()->EndPicture();
		level = outer;
	}
	BMallocIO io;
	EXPECT_EQ(level.Flatten(&io), B_BAD_VALUE);
	// The depth has to be found before writing starts, or the stream would be left with part of a
	// picture.
	EXPECT_EQ(io.BufferLength(), 0u);
}


TEST_F(PictureFormatTest, PicturesBackToBackAreReadOneAfterTheOther)
{
	BPicture first = RecordSample();
	BPicture second = NonEmpty();
	std::vector<uint8> firstFlat = FlattenToBytes(first);
	std::vector<uint8> secondFlat = FlattenToBytes(second);

	BMallocIO io;
	io.Write("head", 4);
	ASSERT_EQ(first.Flatten(&io), B_OK);
	io.Write("gap", 3);
	ASSERT_EQ(second.Flatten(&io), B_OK);
	io.Write("tail", 4);

	// Skips the four bytes of "head", so reading starts in the middle of the stream rather than at
	// 0.
	io.Seek(4, SEEK_SET);
	BPicture readFirst, readSecond;
	ASSERT_EQ(readFirst.Unflatten(&io), B_OK);
	// The reader must stop exactly at the end of its picture. Reading ahead, even by one byte,
	// would swallow part of "gap" and break the next read.
	EXPECT_EQ(io.Position(), (off_t)(4 + firstFlat.size()));
	io.Seek(3, SEEK_CUR);
	ASSERT_EQ(readSecond.Unflatten(&io), B_OK);
	EXPECT_EQ(io.Position(), (off_t)(4 + firstFlat.size() + 3 + secondFlat.size()));
	EXPECT_EQ(FlattenToBytes(readFirst), firstFlat);
	EXPECT_EQ(FlattenToBytes(readSecond), secondFlat);

	// Past the last picture there is none to read.
	BPicture none;
	// Only the four bytes of "tail" remain, too few for a picture header.
	EXPECT_NE(none.Unflatten(&io), B_OK);
}


TEST_F(PictureFormatTest, EmptyPictureRoundTrips)
{
	BPicture empty;
	std::vector<uint8> flat = FlattenToBytes(empty);
	EXPECT_EQ(flat.size(), PictureFormat::kHeaderSize);
	// Begins with an op in it, so a count of 0 shows that a successful read replaces the old
	// content instead of adding to it.
	BPicture read = NonEmpty();
	EXPECT_EQ(UnflattenBytes(read, flat), B_OK);
	EXPECT_EQ(read._OpCount(), 0);
	EXPECT_EQ(empty.Flatten(nullptr), B_BAD_VALUE);
	EXPECT_EQ(read.Unflatten(nullptr), B_BAD_VALUE);
}
