/*
 * Writes spool files for the tests, parses them, and checks rendered pages pixel by pixel. Write
 * records the pictures and saves the file; Make calls it, then opens and parses the result,
 * keeping file and spool in members that own them. On the checking side, MappedWords works out the
 * expected pixels from a source bitmap through MapPixel and GrayOf, and HoldsWords compares them
 * with the bitmap under test.
 */
#include "PreviewTestSupport.h"

#include <string.h>

#include <Bitmap.h>
#include <File.h>
#include <Picture.h>
#include <View.h>

#include <PaperGeometry.h>
#include <SpoolFile.h>

#include "FileBytes.h"
#include "SpoolWriter.h"

namespace {

const int32 kLetter = 2;

// No marks give a recorded but empty picture, which stands for a blank page.
std::unique_ptr<BPicture>
MarksPicture(const std::vector<PreviewMark>& marks)
{
	auto picture = std::make_unique<BPicture>();
	BView recorder(BRect(0, 0, 1000, 1000), "marks", 0, B_WILL_DRAW);
	recorder.BeginPicture(picture.get());
	for (const PreviewMark& mark : marks) {
		recorder.SetHighColor(mark.color);
		recorder.FillRect(mark.rect);
	}
	recorder.EndPicture();
	return picture;
}

} // namespace


PreviewJobs::PreviewJobs() = default;


PreviewJobs::~PreviewJobs() = default;


SpoolFile*
PreviewJobs::Make(const PreviewJobValues& values)
{
	std::string path = Write(values);
	if (path.empty())
		return nullptr;

	auto file = std::make_unique<BFile>(path.c_str(), B_READ_ONLY);
	auto spool = std::make_unique<SpoolFile>();
	if (!spool->SetTo(file.get()))
		return nullptr;
	fFiles.push_back(std::move(file));
	fSpools.push_back(std::move(spool));
	return fSpools.back().get();
}


std::string
PreviewJobs::Write(const PreviewJobValues& values)
{
	// SpoolPage gets a bare pointer to each picture, so this vector has to live until SpoolBytes
	// has run. Growing it moves only the unique_ptrs, not the pictures.
	std::vector<std::unique_ptr<BPicture>> pictures;
	std::vector<SpoolPage> pages;
	for (const PreviewRecord& record : values.records) {
		pictures.push_back(MarksPicture(record.marks));
		pages.push_back({record.frame, pictures.back().get()});
	}
	// Counts every call, even a failed one, so no job overwrites a file that an earlier SpoolFile
	// still reads from.
	std::string path = fFolder / ("job-" + std::to_string(fWritten++));
	if (!WriteFile(path, SpoolBytes(MakeJobSettings(values.settings), pages, values.pages)))
		return "";
	return path;
}


JobSettingsValues
LetterJob(bool landscape)
{
	JobSettingsValues values;
	values.paper = GetPaperRect(0, kLetter, 0, 0, true, !landscape);
	values.printable = GetPrintRect(0, kLetter, 0, 0, true, !landscape);
	values.landscape = landscape;
	return values;
}


BRect
InkFrame(const BBitmap* bitmap)
{
	BRect frame;
	int32 columns = BBitmap::_Columns(bitmap->Bounds());
	int32 rows = BBitmap::_Rows(bitmap->Bounds());
	for (int32 y = 0; y < rows; y++) {
		for (int32 x = 0; x < columns; x++) {
			if (WordAt(bitmap, x, y) == 0xffffffff)
				continue;
			BRect pixel(x, y, x, y);
			frame = frame.IsValid() ? frame | pixel : pixel;
		}
	}
	return frame;
}


namespace {

// Where turn puts source pixel (x, y); w and h are the bounds width and
// height, truncated, of the bitmap the turn takes them from.
void
MapPixel(Turn turn, int32 w, int32 h, int32 x, int32 y, int32* dx, int32* dy)
{
	*dx = x;
	*dy = y;
	switch (turn) {
		case Turn::kNone:
			break;
		// Row 0 lands in column h and row h - 1 in column 1, so column 0 receives nothing. With h
		// at 612, (24, 9) goes to (603, 24).
		case Turn::k90:
			*dx = h - y;
			*dy = x;
			break;
		// With w 612 and h 792, (0, 0) goes to (611, 791); column 612 and row 792 of the inclusive
		// bounds stay background.
		case Turn::k180:
			*dx = w - 1 - x;
			*dy = h - 1 - y;
			break;
		// With w at 792, (24, 9) goes to (9, 768), and row 0 receives nothing.
		case Turn::k270:
			*dx = y;
			*dy = w - x;
			break;
	}
}


uint32
GrayOf(uint32 word)
{
	uint8 bytes[4];
	memcpy(bytes, &word, 4);
	// Averages the three colour bytes, rounding down, and leaves alpha alone: 91, 60 and 30 give
	// 60, while 254, 255 and 255 give 254.
	uint8 gray = (uint8)((bytes[0] + bytes[1] + bytes[2]) / 3);
	bytes[0] = bytes[1] = bytes[2] = gray;
	memcpy(&word, bytes, 4);
	return word;
}

} // namespace


std::vector<uint32>
MappedWords(const BBitmap& source, BRect destination, uint32 background, Turn turn, bool gray)
{
	int32 columns = BBitmap::_Columns(destination);
	int32 rows = BBitmap::_Rows(destination);
	std::vector<uint32> words((size_t)columns * rows, background);
	// The quarter turns take W and H from the source, the half turn from
	// the destination; in place, every pixel counts.
	BRect from = turn == Turn::k180 ? destination : source.Bounds();
	// Bounds are inclusive, so this is one less than the number of columns: 612 for a sheet 613
	// pixels wide.
	int32 w = (int32)(from.right - from.left);
	int32 h = (int32)(from.bottom - from.top);
	if (turn == Turn::kNone) {
		w = BBitmap::_Columns(from);
		h = BBitmap::_Rows(from);
	}
	int32 sourceColumns = BBitmap::_Columns(source.Bounds());
	int32 sourceRows = BBitmap::_Rows(source.Bounds());
	// The half turn's w and h come from the destination, which may be larger than the source, so
	// both limits are needed to stay inside the source.
	for (int32 y = 0; y < h && y < sourceRows; y++) {
		for (int32 x = 0; x < w && x < sourceColumns; x++) {
			int32 dx;
			int32 dy;
			MapPixel(turn, w, h, x, y, &dx, &dy);
			if (dx < 0 || dy < 0 || dx >= columns || dy >= rows)
				continue;
			uint32 word = WordAt(&source, x, y);
			words[(size_t)dy * columns + dx] = gray ? GrayOf(word) : word;
		}
	}
	return words;
}


::testing::AssertionResult
HoldsWords(const BBitmap& bitmap, const std::vector<uint32>& words)
{
	int32 columns = BBitmap::_Columns(bitmap.Bounds());
	int32 rows = BBitmap::_Rows(bitmap.Bounds());
	// Checked first because the loop below indexes words by the bitmap's own size.
	if ((size_t)columns * rows != words.size())
		return ::testing::AssertionFailure() << "the bitmap has " << columns << " x " << rows
											 << " pixels, expected " << words.size();
	int32 wrong = 0;
	::testing::AssertionResult result = ::testing::AssertionFailure();
	for (int32 y = 0; y < rows; y++) {
		for (int32 x = 0; x < columns; x++) {
			uint32 want = words[(size_t)y * columns + x];
			uint32 have = WordAt(&bitmap, x, y);
			// The increment runs for each differing pixel, so wrong ends as the full count though
			// only the first five are described.
			if (have != want && wrong++ < 5)
				result << "pixel (" << x << ", " << y << ") is " << std::hex << have
					   << ", expected " << want << std::dec << "; ";
		}
	}
	if (wrong == 0)
		return ::testing::AssertionSuccess();
	return result << wrong << " pixels differ";
}
