#pragma once

// A parsed spool file: the header and job settings plus one PictureSpool per
// page record. Parsing checks every record in full but keeps only each
// record's place and frame; a page's pictures are decoded from the file when
// they are asked for and released when a picture of another page is asked
// for, so memory depends on the largest page, not on the page count. Owns
// its pages, not the BFile it was read from, which must stay open and
// unchanged while pictures are asked for. Handed to the model add-on's
// printdoc, which uses its own build of this class, so the layout
// (SpoolFileHeader, then the page list, the file and the decoded page) must
// stay as it is in both images.

#include <List.h>

#include "SpoolFileHeader.h"

class BBitmap;
class BPicture;
class BView;
class PictureSpool;
class PreviewSpoolBitmap;
class SpoolStream;

class SpoolFile : public SpoolFileHeader {
public:
	SpoolFile();
	~SpoolFile();

	// False only when the header or settings cannot be read. A damaged page
	// record ends the page list; the pages before it are kept. A damaged
	// page count is replaced by the one the records give (PagesToPrint).
	bool SetTo(BFile* file);
	void Unset();

	int32 CountPictures() const;
	PictureSpool* GetPicture(int32 index) const;

	// Draws page (from 1, in the order pages are printed) into target as
	// the preview shows it: the page's pictures on white paper with the
	// printable area centred, turned upright for landscape and rotated
	// jobs, in grey for monochrome ones. A page outside 1 ... CountPages()
	// is blank. Decodes the page's pictures.
	void ReadPreviewPage(int32 page, PreviewSpoolBitmap* target);

	// The preview's turns of a whole 32-bit bitmap, and the same writing
	// the grey of each pixel; see PreviewTransform for the mappings. They
	// do nothing unless both bitmaps are valid and 32-bit.
	static void FlipImage90(BBitmap* destination, BBitmap* source);
	static void FlipImage180(BBitmap* destination, BBitmap* source);
	static void FlipImage270(BBitmap* destination, BBitmap* source);
	static void FlipImage90ToBW(BBitmap* destination, BBitmap* source);
	static void FlipImage180ToBW(BBitmap* destination, BBitmap* source);
	static void FlipImage270ToBW(BBitmap* destination, BBitmap* source);
	// Every pixel of a 32-bit bitmap turned grey in place.
	static void ConvertToBW(BBitmap* bitmap);

	// The pages to print of a file whose header counts counted pages and
	// that holds records page records, the last of them placed on page
	// placed. Every spooled page writes at least one record, so a count
	// below 1, above the records or below the last page a record reaches
	// is damaged: then only the pages the records place are printed, and
	// no more than there are records, so that no count can make a job run
	// without end or drop pages it holds.
	static int32 PagesToPrint(int32 counted, int32 records, int32 placed);
	// The page whose slot, the slots stacked by the height of printable,
	// holds frame entirely, as the rasterizer places them; 0 when none does.
	static int32 PageOf(BRect frame, BRect printable);
	// Page n's part of the document, the pages stacked by the height of
	// printable.
	static BRect PageSlot(int32 page, BRect printable);
	// Draws every picture whose frame lies entirely in slot into view, at
	// its place in document coordinates: a page's pictures, given its
	// slot. Decodes them.
	void DrawSlotPictures(BView* view, BRect slot);

private:
	friend class PictureSpool;

	SpoolFile(const SpoolFile&) = delete;
	SpoolFile& operator=(const SpoolFile&) = delete;

	bool ReadPageRecord(SpoolStream& stream);
	void CheckPageCount();
	void DrawPreviewSheet(BBitmap* bitmap, BRect sheet, int32 page);
	void FinishPreviewPage(BBitmap* target, BBitmap* drawn) const;
	BPicture* DecodePicture(const PictureSpool& record);
	void ReleasePictures();
	void DeletePictures();

	BList* fPictures = nullptr;
	// The file the pictures are decoded from; not owned.
	BFile* fFile = nullptr;
	// The page whose pictures are decoded, -1 when none is.
	int32 fDecodedPage = -1;
};
