/*
 * Builds a spool file page by page. BeginJob writes a provisional header and the settings,
 * DrawView records a view into a picture and appends it, SpoolPage moves on to the next page, and
 * CommitJob rewrites the header with the final count and marks the file as waiting. A non-null
 * fFile means a job is open. The first write error stays in fStatus, so later DrawView and
 * SpoolPage calls write nothing, and CommitJob then removes the file and returns that error.
 */
#include "PrintJob.h"

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <File.h>
#include <Message.h>
#include <Picture.h>
#include <Region.h>
#include <TypeConstants.h>
#include <View.h>

#include "LittleEndianWriter.h"

BPrintJob::BPrintJob(const char* jobName) :
	fName(jobName != nullptr ? jobName : "")
{
}


BPrintJob::~BPrintJob()
{
	// Only an open job is removed here; after a successful CommitJob fFile is null, so the
	// committed file stays.
	CancelJob();
	delete fSettings;
}


status_t
BPrintJob::ConfigPage()
{
	return B_ERROR;
}


status_t
BPrintJob::ConfigJob()
{
	return B_ERROR;
}


status_t
BPrintJob::BeginJob()
{
	if (fFile != nullptr)
		return B_NOT_ALLOWED;
	if (fSettings == nullptr)
		return B_NO_INIT;
	// Pages are stacked by the printable height; without it they could not
	// be told apart.
	if (!PrintableRect().IsValid())
		return B_BAD_VALUE;
	fPageCount = 0;
	fRecordsOnPage = 0;
	fFirstRecord = 0;
	fStatus = CreateFile();
	if (fStatus != B_OK) {
		CloseAndRemove();
		return fStatus;
	}
	// Page count and first record offset are still 0 here; this reserves the header's space until
	// CommitJob writes the final values.
	fStatus = WriteHeader();
	if (fStatus == B_OK) {
		ssize_t size = 0;
		fStatus = fSettings->Flatten(fFile, &size);
	}
	if (fStatus == B_OK) {
		// The settings vary in length, so the first record's offset is known only once they are
		// written.
		off_t position = fFile->Position();
		fStatus = position < 0 ? (status_t)position : B_OK;
		fFirstRecord = position;
	}
	if (fStatus != B_OK) {
		// CloseAndRemove resets fStatus to B_NO_INIT, so the error is saved first.
		status_t error = fStatus;
		CloseAndRemove();
		return error;
	}
	return B_OK;
}


status_t
BPrintJob::CreateFile()
{
	if (!fOutputPath.empty()) {
		fPath = fOutputPath;
	} else {
		const char* temp = getenv("TMPDIR");
		std::string pattern = (temp != nullptr && temp[0] != '\0') ? temp : "/tmp";
		pattern += "/zentrova-spool-XXXXXX";
		// mkstemp replaces the X's in place and creates the file, which reserves the name; BFile
		// then reopens it by path.
		int fd = mkstemp(&pattern[0]);
		if (fd < 0)
			return status_from_errno(errno);
		close(fd);
		fPath = pattern;
	}
	fFile = new BFile(fPath.c_str(), B_READ_WRITE | B_CREATE_FILE | B_ERASE_FILE);
	return fFile->InitCheck();
}


// Writes the header at offset 0 with the current page count and first
// record offset; the file position is left after it.
status_t
BPrintJob::WriteHeader()
{
	// The fields take 4 + 4 + 8 = 16 bytes; the other 12 stay zero from the initializer.
	uint8 header[kHeaderSize] = {};
	LittleEndianWriter out(header, sizeof(header));
	out.WriteInt32(kSpoolVersion);
	out.WriteInt32(fPageCount);
	out.WriteInt64(fFirstRecord);
	ssize_t written = fFile->WriteAt(0, header, sizeof(header));
	if (written < 0)
		return (status_t)written;
	if (written != (ssize_t)sizeof(header))
		return B_IO_ERROR;
	// Needed in BeginJob, where the position is still 0 and the settings must start at byte 28.
	if (fFile->Position() < kHeaderSize && fFile->Seek(kHeaderSize, SEEK_SET) < 0)
		return B_IO_ERROR;
	return B_OK;
}


status_t
BPrintJob::SpoolPage()
{
	if (!CanContinue())
		return fFile == nullptr ? B_NO_INIT : fStatus;
	// A blank page still writes a record, an empty picture over its page
	// slot, so that a reader can check the page count against the records.
	if (fRecordsOnPage == 0) {
		BPicture blank;
		BRect printable = PrintableRect();
		// With a printable height of 700 and two pages spooled, the blank third page is framed
		// from y = 1400 to 2100.
		Fail(WriteRecord(&blank, printable.OffsetToCopy(0, fPageCount * printable.Height())));
		if (fStatus != B_OK)
			return fStatus;
	}
	fPageCount++;
	fRecordsOnPage = 0;
	return B_OK;
}


status_t
BPrintJob::CommitJob()
{
	if (fFile == nullptr)
		return B_NO_INIT;
	// With records on the page SpoolPage only advances the count, so its result needs no check.
	if (fStatus == B_OK && fRecordsOnPage > 0)
		SpoolPage();
	if (fStatus == B_OK) {
		off_t end = fFile->Position();
		fStatus = WriteHeader();
		if (fStatus == B_OK && fFile->Seek(end, SEEK_SET) < 0)
			fStatus = B_IO_ERROR;
	}
	// Syncing before setting the attribute means that a file marked waiting already has its
	// records and final header written out.
	if (fStatus == B_OK)
		fStatus = fFile->Sync();
	if (fStatus == B_OK) {
		ssize_t written = fFile->WriteAttr(
			kStatusAttr, B_STRING_TYPE, 0, kStatusWaiting, strlen(kStatusWaiting) + 1);
		if (written < 0)
			fStatus = (status_t)written;
	}
	if (fStatus != B_OK) {
		status_t error = fStatus;
		CloseAndRemove();
		return error;
	}
	// fPath is kept, so OutputPath still names the committed file.
	delete fFile;
	fFile = nullptr;
	fStatus = B_NO_INIT;
	return B_OK;
}


void
BPrintJob::CancelJob()
{
	if (fFile != nullptr)
		CloseAndRemove();
}


void
BPrintJob::CloseAndRemove()
{
	delete fFile;
	fFile = nullptr;
	if (!fPath.empty())
		unlink(fPath.c_str());
	fPath.clear();
	fStatus = B_NO_INIT;
}


bool
BPrintJob::CanContinue() const
{
	return fFile != nullptr && fStatus == B_OK;
}


void
BPrintJob::Fail(status_t error)
{
	if (fStatus == B_OK)
		fStatus = error;
}


void
BPrintJob::DrawView(BView* view, BRect rect, BPoint where)
{
	if (view == nullptr || !CanContinue() || !rect.IsValid())
		return;
	BPicture* picture = RecordView(view, rect);
	if (picture == nullptr) {
		Fail(B_NO_MEMORY);
		return;
	}
	float pageHeight = PrintableRect().Height();
	// For where.y = 30 on the third page and a height of 700, the frame's top is 30 + 2 * 700 =
	// 1430.
	BRect frame = rect.OffsetToCopy(where.x, where.y + fPageCount * pageHeight);
	Fail(WriteRecord(picture, frame));
	delete picture;
	fRecordsOnPage++;
}


// The picture is relative to rect's top-left corner and clipped to rect,
// so that drawing it at its frame's top-left puts it in place.
BPicture*
BPrintJob::RecordView(BView* view, BRect rect)
{
	view->BeginPicture(new BPicture);
	view->PushState();
	// For a rect starting at (40, 100) the origin becomes (-40, -100), so that corner lands on (0,
	// 0). The clip set next is given in the view's own coordinates, hence the unshifted rect.
	view->SetOrigin(-rect.left, -rect.top);
	BRegion clip(rect);
	view->ConstrainClippingRegion(&clip);
	view->Draw(rect);
	view->PopState();
	return view->EndPicture();
}


status_t
BPrintJob::WriteRecord(BPicture* picture, BRect frame)
{
	uint8 prefix[kRecordPrefixSize + kFrameSize] = {};
	// fPageCount counts finished pages, so the current page's 1-based number is one more.
	LittleEndianWriter(prefix, kRecordPrefixSize).WriteInt32(fPageCount + 1);
	LittleEndianWriter frameOut(prefix + kRecordPrefixSize, kFrameSize);
	frameOut.WriteFloat(frame.left);
	frameOut.WriteFloat(frame.top);
	frameOut.WriteFloat(frame.right);
	frameOut.WriteFloat(frame.bottom);
	ssize_t written = fFile->Write(prefix, sizeof(prefix));
	if (written < 0)
		return (status_t)written;
	if (written != (ssize_t)sizeof(prefix))
		return B_IO_ERROR;
	return picture->Flatten(fFile);
}


void
BPrintJob::SetSettings(BMessage* settings)
{
	// Passing the current pointer again must not delete the message that is being kept.
	if (settings == fSettings)
		return;
	delete fSettings;
	fSettings = settings;
}


BMessage*
BPrintJob::Settings() const
{
	return fSettings != nullptr ? new BMessage(*fSettings) : nullptr;
}


bool
BPrintJob::IsSettingsMessageValid(const BMessage* settings) const
{
	// Checks only that both keys are present; BeginJob tests whether the printable rectangle is
	// valid.
	return settings != nullptr && settings->HasRect(kPaperRectKey)
		&& settings->HasRect(kPrintableRectKey);
}


BRect
BPrintJob::PaperRect() const
{
	BRect rect;
	if (fSettings != nullptr)
		fSettings->FindRect(kPaperRectKey, &rect);
	return rect;
}


BRect
BPrintJob::PrintableRect() const
{
	BRect rect;
	if (fSettings != nullptr)
		fSettings->FindRect(kPrintableRectKey, &rect);
	return rect;
}


int32
BPrintJob::FirstPage() const
{
	int32 page = 1;
	if (fSettings != nullptr)
		fSettings->FindInt32(kFirstPageKey, &page);
	return page;
}


int32
BPrintJob::LastPage() const
{
	// Without settings the page range is open: 1 to INT32_MAX.
	int32 page = INT32_MAX;
	if (fSettings != nullptr)
		fSettings->FindInt32(kLastPageKey, &page);
	return page;
}


void
BPrintJob::SetOutputPath(const char* path)
{
	fOutputPath = path != nullptr ? path : "";
}
