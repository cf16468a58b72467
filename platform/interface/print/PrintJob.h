#pragma once

// The client side of printing: an application describes its pages by asking
// views to draw into pictures, and BPrintJob writes them, with the job
// settings, into a spool file that the print server hands to the driver.
//
// Spool file layout (little-endian):
//   28-byte header: int32 version, int32 page count, int64 offset of the
//   first page record, 12 reserved bytes;
//   the job settings, flattened with BMessage::Flatten;
//   per DrawView call one record: 60 platform bytes (the page number and
//   zeros), the frame as four float32 (left, top, right, bottom), and the
//   picture flattened with BPicture::Flatten; a blank page has one record
//   of an empty picture, so every page has at least one.
// Pages are stacked in one coordinate space: page n occupies y from
// (n - 1) * h to n * h, h being the printable height, and each picture is
// relative to its frame's top-left corner.

#include <string>

#include "Rect.h"
#include "SupportDefs.h"

class BFile;
class BMessage;
class BPicture;
class BView;

class _EXPORT BPrintJob {
public:
	enum {
		kSpoolVersion = 1,
		kHeaderSize = 28,
		kRecordPrefixSize = 60,
		kFrameSize = 16,
	};

	// The job settings keys a print job reads (platform extension); every
	// other key of the settings belongs to the driver.
	static constexpr const char* kPaperRectKey = "paper_rect";
	static constexpr const char* kPrintableRectKey = "printable_rect";
	static constexpr const char* kFirstPageKey = "first_page";
	static constexpr const char* kLastPageKey = "last_page";

	// The spool file's status attribute (platform extension): "Waiting"
	// once committed, "Processing" while the print server hands the job to
	// the driver, which removes the attribute when it is done with the job.
	static constexpr const char* kStatusAttr = "_spool/Status";
	static constexpr const char* kStatusWaiting = "Waiting";
	static constexpr const char* kStatusProcessing = "Processing";
	// The what of a message the driver hands back (platform extension): a
	// job it is done with, or job settings a dialog accepted, is 'okok';
	// settings a dialog rejected are 'baad'.
	static constexpr uint32 kJobDone = 'okok';
	static constexpr uint32 kJobRejected = 'baad';

	explicit BPrintJob(const char* jobName);
	// A job that was begun but not committed is cancelled: its file removed.
	virtual ~BPrintJob();

	// FIXME: the page and job dialogs belong to the driver's config_page and
	// config_job hooks, which a client cannot reach yet; both fail.
	status_t ConfigPage();
	status_t ConfigJob();

	// Creates the spool file and writes the header and the settings. Fails
	// without settings, without a valid "printable_rect" in them, or when
	// the file cannot be created.
	status_t BeginJob();
	// Ends the current page; the next DrawView draws on the next page. A
	// page nothing was drawn on gets one record, an empty picture.
	status_t SpoolPage();
	// Writes the final header, syncs, marks the file's status attribute
	// "Waiting" and closes it. A page with records but no SpoolPage yet
	// counts as the last page. On any write failure the file is removed and
	// the error returned.
	status_t CommitJob();
	// Removes the spool file; the job ends.
	void CancelJob();
	// True while the job is open and every write so far succeeded.
	bool CanContinue() const;

	// Records what view->Draw draws inside rect as one picture, framed at
	// where on the current page.
	virtual void DrawView(BView* view, BRect rect, BPoint where);

	// Takes ownership of settings (null clears them).
	void SetSettings(BMessage* settings);
	// A copy of the settings owned by the caller, or null.
	BMessage* Settings() const;
	// True when the settings hold the paper and printable rectangles that
	// the pages are laid out in.
	bool IsSettingsMessageValid(const BMessage* settings) const;

	BRect PaperRect() const;
	BRect PrintableRect() const;
	int32 FirstPage() const;
	int32 LastPage() const;

	// Platform extension: where the spool file goes. Without it BeginJob
	// creates a unique file "<temp>/zentrova-spool-XXXXXX", <temp> being
	// $TMPDIR or /tmp.
	void SetOutputPath(const char* path);
	// The spool file's path once BeginJob succeeded ("" before).
	const char* OutputPath() const { return fPath.c_str(); }
	// Pages spooled so far.
	int32 CountPages() const { return fPageCount; }
	const char* JobName() const { return fName.c_str(); }

private:
	BPrintJob(const BPrintJob&) = delete;
	BPrintJob& operator=(const BPrintJob&) = delete;

	status_t CreateFile();
	status_t WriteHeader();
	status_t WriteRecord(BPicture* picture, BRect frame);
	BPicture* RecordView(BView* view, BRect rect);
	void Fail(status_t error);
	void CloseAndRemove();

	std::string fName;
	std::string fOutputPath;
	std::string fPath;
	BMessage* fSettings = nullptr;
	BFile* fFile = nullptr;
	status_t fStatus = B_NO_INIT;
	int32 fPageCount = 0;
	int32 fRecordsOnPage = 0;
	int64 fFirstRecord = 0;
};
