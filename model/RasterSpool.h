#pragma once

// Renders the pages of a spooled job band by band at the job's resolution.
// For one page it draws a horizontal strip of the device raster at a time
// into a 32-bit bitmap, turns it into device orientation and, for monochrome
// jobs, into grey. The model add-on's printdoc takes each band with Bitmap()
// before asking for the next, so only one band (plus, while it is turned, its
// destination) is in memory at a time; one that takes the band over with
// TakeBitmap() holds it as long as it needs.

#include <memory>
#include <vector>

#include <GraphicsDefs.h>
#include <Rect.h>

#include "BandWorkers.h"
#include "ScaleInfo.h"

class BBitmap;
class BPicture;
class SpoolFile;

// Which bands of a monochrome job are made grey: all, or only those that
// are turned, which turn grey in the pass that turns them.
enum class GrayBands {
	kAll,
	kTurnedOnly
};

class RasterSpool : public ScaleInfo {
public:
	// helpers: the threads besides the caller's that share the drawing,
	// clearing, turning and greying of each band; 0 does all of it on the
	// caller's, with the same pixels.
	explicit RasterSpool(int32 helpers = BandWorkers::DefaultHelpers());
	~RasterSpool() override;

	bool Init(SpoolFile* spool, int32 bandHeight);
	void Uninit();
	bool InitOK() const { return fInitialized; }

	bool SetToPage(int32 page);
	// Renders the next band; false at the end of the page, or when the band
	// could not be made.
	bool ScanNext();
	// Whether the last ScanNext stopped because its band could not be made
	// (no memory, or too wide for a bitmap): printdoc then fails the job
	// instead of passing a page with bands missing.
	bool BandFailed() const { return fBandFailed; }

	// A caller that greys the pixels as it reads them spares an upright
	// band a pass of its own with kTurnedOnly; kAll by default.
	void SetGrayBands(GrayBands which) { fGrayBands = which; }
	// Whether the bands are grey: for a monochrome job, unless they are
	// left in colour for the caller.
	bool BandsAreGray() const;

	BBitmap* Bitmap() const { return fBandBitmap; }
	// Hands the band ScanNext made to the caller, who deletes it; the next
	// ScanNext draws into a bitmap of its own, so the caller may read this
	// band while the next is drawn.
	BBitmap* TakeBitmap();
	void UninitBitmap();
	void PreCalculatePostScanFrame();
	// The number of bands ScanNext makes of each page of the job, the same
	// for every page; 0 when not initialized.
	int32 CountBands() const;

	int32 PageNumber() const { return fPageNumber; }
	BRect PrintableFrame() const { return fPrintableFrame; }
	BRect ScaningFrame() const { return fScanFrame; }
	BRect ScaningRect() const { return GetRectBounds(fScanFrame); }

	static BRect RotateRect(BRect r) { return BRect(r.top, r.left, r.bottom, r.right); }
	static BRect GetRectBounds(BRect r) { return BRect(0, 0, r.right - r.left, r.bottom - r.top); }

	void UnsetValue();

	// Transforms of the band bitmap into device orientation and grey. The
	// turns make a new bitmap and report false, leaving the band as it was,
	// when there is no band or no memory for the copy. ScanNext turns by 180
	// degrees in place instead.
	void SpecialEffectPortraitToGrayScale();
	bool SpecialEffectPortraitRotate180();
	bool SpecialEffectPortraitRotate180ToGrayScale();
	bool SpecialEffectLandscape();
	bool SpecialEffectLandscapeToGrayScale();
	bool SpecialEffectLandscapeRotate180();
	bool SpecialEffectLandscapeRotate180ToGrayScale();

	// Single-pixel access on raw 32-bit words; no bounds checks, callers stay
	// inside the bitmap.
	static void RetrievePixel(BBitmap* bitmap, int32 x, int32 y, rgb_color* color);
	static void WriteColorPixel(BBitmap* bitmap, int32 x, int32 y, rgb_color color);
	static void WriteGrayPixel(BBitmap* bitmap, int32 x, int32 y, rgb_color color);
	static bool IsWhite(rgb_color color)
	{
		return color.red == 255 && color.green == 255 && color.blue == 255;
	}

private:
	// The band after the one at frame; false when frame ends the page.
	bool NextScanFrame(BRect frame, BRect* next) const;
	BRect PageRegion() const;
	bool RenderBand(BRect region);
	// One picture of the page and where it is drawn.
	struct Placed {
		const BPicture* picture;
		BPoint where;
	};
	// Rows of the band (inclusive, as wide as the band) that one thread
	// draws, and the pixels of the scaled bitmaps that reached past them as
	// it drew them.
	struct Part {
		BRect pixels;
		BRect spilled;
		// The pixels of every scaled bitmap the part drew.
		BRect scaled;
		// Made of several strips.
		bool joined = false;
	};
	bool DrawParts(BRect region, const std::vector<Placed>& pictures, std::vector<Part>& parts);
	bool DrawPart(BRect region, const std::vector<Placed>& pictures, Part* part, bool clear);
	static std::vector<Part> SplitRows(int32 rows, int32 columns, int32 count, BRect joined);
	static std::vector<Part> SpilledParts(const std::vector<Part>& drawn, bool strips);
	int32 CountStrips(int32 rows) const;
	bool GrayWhileDrawing() const;
	bool TransformBand();
	bool Turn(bool quarter, bool clockwise, bool gray);
	void Rotate180InPlace(bool gray);

	int32 fPageNumber = 0;
	BRect fPrintableFrame;
	BRect fRasterBounds;
	BRect fScanFrame;
	BRect fNextScanFrame;
	BRect fBandRect;
	BRect fPageSlot;
	SpoolFile* fSpool = nullptr;
	BBitmap* fBandBitmap = nullptr;
	// Set until a page is chosen, so that ScanNext before SetToPage draws
	// nothing.
	bool fEndOfPage = true;
	bool fBandFailed = false;
	bool fInitialized = false;
	GrayBands fGrayBands = GrayBands::kAll;
	// The rows, in page pixels, of the scaled bitmaps of the band drawn
	// last, stretched past the band's edges that they reach; invalid when
	// there were none.
	BRect fScaledRows;
	// Share the drawing, clearing, turning and greying of each band; made
	// by the first Init.
	int32 fHelpers = 0;
	std::unique_ptr<BandWorkers> fWorkers;
};
