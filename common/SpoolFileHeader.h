#pragma once

// The header part of a print server spool file: the 28-byte print file
// header and the job settings, read into typed fields. The field order is
// part of the model add-on interface: the model add-on works on the driver's
// instance with its own build of this class, so both images must compile
// the same definition. Do not reorder, add or remove fields.

#include <Rect.h>
#include <SupportDefs.h>

class BFile;
class BMessage;

struct SpoolFileHeaderSpace {
	static constexpr size_t kPrintFileHeaderSize = 28;
	// Bytes 4-7 of the print file header hold the page count.
	static constexpr size_t kPageCountOffset = 4;
};

class SpoolFileHeader {
public:
	SpoolFileHeader() = default;

	// Reads the print file header and every required settings key. Fields
	// read before a failure keep their new values; the object then does not
	// count as parsed.
	bool SetTo(BFile* file);
	bool InitOK() const { return fParsed; }
	void Unset() { fParsed = false; }

	// Copies the 28 header bytes into buffer.
	void PrintFileHeader(void* buffer) const;
	// The page count of the header (bytes 4-7), once a SpoolFile has read
	// the records the one they show when the header's is damaged.
	int32 CountPages() const;
	int32 ReversePageNumber(int32 page) const;

	BRect PaperRect() const { return fPaperRect; }
	BRect PrintableRect() const { return fPrintableRect; }
	int32 CountCopies() const { return fCopies; }
	int64 XResolution() const { return fXResolution; }
	int64 YResolution() const { return fYResolution; }
	int32 Media() const { return fMedia; }
	int32 Feeder() const { return fFeeder; }
	float Scaling() const { return fScaling; }
	bool CollateOrder() const { return fCollate; }
	bool ReverseOrder() const { return fReverseOrder; }
	bool Rotate180() const { return fRotate180; }
	bool ColorPrint() const { return fColor; }
	bool Preview() const { return fPreview; }
	bool Landscape() const { return fOrientation != 0; }
	bool Portrait() const { return fOrientation == 0; }
	bool NormalStyle() const { return fPrintableStyle; }
	bool CenteredStyle() const { return !fPrintableStyle; }

protected:
	// Replaces the page count the header holds (SpoolFile does, when the
	// records show the header's count to be damaged).
	void SetPageCount(int32 count);

private:
	bool ReadSettings(const BMessage& settings);

	uint8 fPrintFileHeader[SpoolFileHeaderSpace::kPrintFileHeaderSize] = {};
	BRect fPaperRect = BRect(0, 0, -1, -1);
	BRect fPrintableRect = BRect(0, 0, -1, -1);
	int32 fCopies = 0;
	int64 fXResolution = 0;
	int64 fYResolution = 0;
	int32 fMedia = 0;
	int32 fFeeder = 0;
	int32 fFirstPage = 0;
	int32 fLastPage = 0;
	float fScaling = 0;
	bool fCollate = false;
	bool fReverseOrder = false;
	bool fRotate180 = false;
	bool fColor = false;
	bool fPreview = false;
	int32 fOrientation = 0;
	bool fPrintableStyle = false;
	bool fParsed = false;
};
