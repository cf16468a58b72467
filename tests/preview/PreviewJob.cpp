/*
 * Writes page records to a spool file, parses that file back, and measures the ink on rendered
 * bitmaps. Make records one picture per page record, writes them all with the job settings, then
 * opens and parses the result. The BFile and SpoolFile stay in members, so the returned pointer
 * belongs to the PreviewJobs object and must not be used after it is gone.
 */
#include "PreviewJob.h"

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

}	// namespace


PreviewJobs::PreviewJobs() = default;


PreviewJobs::~PreviewJobs() = default;


SpoolFile*
PreviewJobs::Make(const PreviewJobSpec& spec)
{
	std::vector<std::unique_ptr<BPicture>> pictures;
	std::vector<SpoolPage> pages;
	for (const PreviewRecord& record : spec.records) {
		pictures.push_back(MarksPicture(record.marks));
		pages.push_back({record.frame, pictures.back().get()});
	}
	// The number grows only when a job has been parsed, so a failed call's name is used again by
	// the next one.
	std::string path = fFolder / ("job-" + std::to_string(fSpools.size()));
	if (!WriteFile(path, SpoolBytes(MakeJobSettings(spec.settings), pages, spec.pages)))
		return nullptr;

	auto file = std::make_unique<BFile>(path.c_str(), B_READ_ONLY);
	auto spool = std::make_unique<SpoolFile>();
	if (!spool->SetTo(file.get()))
		return nullptr;
	fFiles.push_back(std::move(file));
	fSpools.push_back(std::move(spool));
	return fSpools.back().get();
}


JobSettingsSpec
LetterJob(bool landscape)
{
	JobSettingsSpec spec;
	spec.paper = GetPaperRect(0, kLetter, 0, 0, true, !landscape);
	spec.printable = GetPrintRect(0, kLetter, 0, 0, true, !landscape);
	spec.landscape = landscape;
	return spec;
}


uint32
WordAt(const BBitmap* bitmap, int32 x, int32 y)
{
	uint32 word;
	memcpy(&word, static_cast<const uint8*>(bitmap->Bits())
		+ (size_t)y * bitmap->BytesPerRow() + 4 * (size_t)x, 4);
	return word;
}


BRect
InkFrame(const BBitmap* bitmap)
{
	BRect frame;
	int32 columns = BBitmap::_Columns(bitmap->Bounds());
	int32 rows = BBitmap::_Rows(bitmap->Bounds());
	for (int32 y = 0; y < rows; y++) {
		for (int32 x = 0; x < columns; x++) {
			// Alpha is compared too, so a white pixel that is not fully opaque counts as ink.
			if (WordAt(bitmap, x, y) == 0xffffffff)
				continue;
			BRect pixel(x, y, x, y);
			// A default BRect is invalid, so the first ink pixel replaces it instead of being
			// joined to it.
			frame = frame.IsValid() ? frame | pixel : pixel;
		}
	}
	return frame;
}
