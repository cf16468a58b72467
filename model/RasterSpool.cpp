#include "RasterSpool.h"

#include <math.h>
#include <string.h>

#include <atomic>

#include <Bitmap.h>
#include <CairoTarget.h>
#include <InterfaceDefs.h>
#include <Picture.h>
#include <Region.h>
#include <View.h>

#include "BandTransform.h"
#include "BandWorkers.h"
#include "PictureSpool.h"
#include "RasterSpoolSpace.h"
#include "SpoolFile.h"

using RasterSpoolSpace::EMPTYRECT;


static BandRaster
RasterOf(BBitmap* bitmap)
{
	BandRaster raster;
	raster.bits = static_cast<uint8*>(bitmap->Bits());
	raster.bytesPerRow = bitmap->BytesPerRow();
	return raster;
}


// The rows of pixels (inclusive) of bitmap, from the first of them.
static BandRaster
RowsOf(BBitmap* bitmap, BRect pixels)
{
	BandRaster raster = RasterOf(bitmap);
	raster.bits = reinterpret_cast<uint8*>(raster.Row((int32)pixels.top));
	return raster;
}


RasterSpool::RasterSpool(int32 helpers) :
	fHelpers(helpers)
{
	UnsetValue();
}


RasterSpool::~RasterSpool()
{
	Uninit();
}


bool
RasterSpool::Init(SpoolFile* spool, int32 bandHeight)
{
	Uninit();
	if (bandHeight < 1 || spool == nullptr)
		return false;

	if (fWorkers == nullptr)
		fWorkers.reset(new BandWorkers(fHelpers));
	fSpool = spool;
	SetTo(spool->XResolution(), spool->YResolution());
	// Origins and clipping divide by the draw scale; a job without a
	// resolution cannot be rasterized.
	if (!(DrawScale() > 0)) {
		fSpool = nullptr;
		ScaleInfo::Unset();
		return false;
	}

	fPrintableFrame = NonScaleToDrawScale(spool->PrintableRect());
	if (spool->Landscape())
		fPrintableFrame = RotateRect(fPrintableFrame);
	fRasterBounds = BRect(0, 0, fPrintableFrame.Width(), fPrintableFrame.Height());

	float width = ceilf(fRasterBounds.right);
	float height = ceilf(fRasterBounds.bottom);
	if ((float)bandHeight > height)
		fBandRect = BRect(0, 0, width, height);
	else
		fBandRect = BRect(0, 0, width, (float)bandHeight);

	fPageNumber = 0;
	fEndOfPage = true;
	fInitialized = true;
	return true;
}


void
RasterSpool::Uninit()
{
	if (!fInitialized)
		return;
	UninitBitmap();
	UnsetValue();
	ScaleInfo::Unset();
}


void
RasterSpool::UnsetValue()
{
	fPageNumber = 0;
	fPrintableFrame = EMPTYRECT;
	fRasterBounds = EMPTYRECT;
	fScanFrame = EMPTYRECT;
	fNextScanFrame = EMPTYRECT;
	fBandRect = EMPTYRECT;
	fSpool = nullptr;
	fBandBitmap = nullptr;
	fEndOfPage = true;
	fBandFailed = false;
	fInitialized = false;
}


bool
RasterSpool::SetToPage(int32 page)
{
	if (!fInitialized)
		return false;
	if (page < 1 || page > fSpool->CountPages()) {
		fEndOfPage = true;
		UninitBitmap();
		return false;
	}

	fEndOfPage = false;
	fBandFailed = false;
	fPageNumber = page;
	fScanFrame = EMPTYRECT;
	fNextScanFrame = fBandRect;
	// The rows joined for scaled bitmaps carry over only from band to band.
	fScaledRows = BRect();

	BRect printable = fSpool->PrintableRect();
	float width = printable.Width();
	float height = printable.Height();
	fPageSlot = BRect(0, 0, width, height);
	fPageSlot.OffsetTo(0, height * (float)(page - 1));

	UninitBitmap();
	return true;
}


bool
RasterSpool::ScanNext()
{
	UninitBitmap();
	if (fEndOfPage || !fInitialized)
		return false;

	fScanFrame = fNextScanFrame;
	if (!RenderBand(PageRegion())) {
		// No memory for the band: the page cannot go on.
		fEndOfPage = true;
		fBandFailed = true;
		return false;
	}
	if (!TransformBand()) {
		// A band left in the wrong orientation must not pass for a good one.
		UninitBitmap();
		fEndOfPage = true;
		fBandFailed = true;
		return false;
	}
	PreCalculatePostScanFrame();
	return true;
}


BBitmap*
RasterSpool::TakeBitmap()
{
	BBitmap* band = fBandBitmap;
	fBandBitmap = nullptr;
	return band;
}


void
RasterSpool::UninitBitmap()
{
	delete fBandBitmap;
	fBandBitmap = nullptr;
}


void
RasterSpool::PreCalculatePostScanFrame()
{
	if (!NextScanFrame(fScanFrame, &fNextScanFrame))
		fEndOfPage = true;
}


int32
RasterSpool::CountBands() const
{
	if (!fInitialized)
		return 0;
	int32 count = 1;
	BRect frame = fBandRect;
	while (NextScanFrame(frame, &frame))
		count++;
	return count;
}


// Full bands follow each other down the page; a last, shorter one ends
// exactly at its bottom, and less than a pixel left below is not rendered.
// A page of damaged settings, too tall for a float to step down it in
// whole bands (or not a number), ends where it no longer can.
bool
RasterSpool::NextScanFrame(BRect frame, BRect* next) const
{
	float height = fRasterBounds.bottom;
	float remaining = truncf(height - frame.bottom);
	if (!(remaining > 0))
		return false;
	float bandHeight = ceilf(fBandRect.Height());
	if (remaining < bandHeight) {
		*next = BRect(fBandRect.left, frame.bottom, fBandRect.right, height);
		return true;
	}
	BRect band = fBandRect;
	band.OffsetTo(0, frame.bottom);
	if (band.bottom - frame.bottom != bandHeight)
		return false;
	*next = band;
	return true;
}


// The part of the page, in device pixels and page orientation, that the
// current scan frame becomes once it is turned into device orientation.
BRect
RasterSpool::PageRegion() const
{
	const BRect& s = fScanFrame;
	float h = fRasterBounds.bottom;
	bool rotate = fSpool->Rotate180();
	if (fSpool->Landscape()) {
		if (rotate)
			return BRect(h - s.bottom, s.left, h - s.top, s.right);
		return BRect(s.top, s.left, s.bottom, s.right);
	}
	if (rotate)
		return BRect(s.left, h - s.bottom, s.right, h - s.top);
	return s;
}


// Rows a strip of a band has at least: each strip replays the page's ops
// (culling those that miss it), so thin strips cost more than they share.
static const int32 kMinStripRows = 64;


// Draws the current page's pictures into a new band bitmap covering region,
// in strips of its rows at once on the workers.
bool
RasterSpool::RenderBand(BRect region)
{
	// The bitmap keeps whole-pixel bounds: a last band ends at a fractional
	// H, and the turns read source row and column ceil(extent), which a
	// bitmap of truncated bounds would not have.
	BRect bounds = GetRectBounds(region);
	bounds.right = ceilf(bounds.right);
	bounds.bottom = ceilf(bounds.bottom);
	// Every pixel is cleared to white as paper before it is drawn.
	fBandBitmap = new BBitmap(bounds, B_BITMAP_UNINITIALIZED_BITS, B_RGBA32);
	if (fBandBitmap->InitCheck() != B_OK || fBandBitmap->Bits() == nullptr) {
		UninitBitmap();
		return false;
	}

	// Every picture of the page decoded here, before the parts share them.
	std::vector<Placed> pictures;
	int32 count = fSpool->CountPictures();
	for (int32 i = 0; i < count; i++) {
		// The frame first: asking for the picture decodes it.
		PictureSpool* page = fSpool->GetPicture(i);
		if (page == nullptr || !fPageSlot.Contains(page->Frame()))
			continue;
		BPicture* picture = page->Picture();
		if (picture != nullptr)
			pictures.push_back({picture, page->Frame().LeftTop()});
	}

	// The bitmap's rows, the padding of the last one included, which the
	// turns read.
	int32 rows = fBandBitmap->BitsLength() / fBandBitmap->BytesPerRow();
	int32 columns = fBandBitmap->BytesPerRow() / 4;
	// The rows of the scaled bitmaps of the band drawn before, in page
	// pixels, are likely to hold the same bitmaps here: drawn in one part
	// from the start, they need not be drawn twice.
	std::vector<Part> parts =
		SplitRows(rows, columns, CountStrips(rows), fScaledRows.OffsetByCopy(0, -region.top));
	// A scaled bitmap that reached past its part is drawn again, exactly,
	// in a part that holds all of it, until none reaches past its part.
	BRect scaled;
	for (bool strip = true; !parts.empty(); strip = false) {
		if (!DrawParts(region, pictures, parts))
			return false;
		for (const Part& part : parts) {
			if (part.scaled.IsValid())
				scaled = scaled.IsValid() ? scaled | part.scaled : part.scaled;
		}
		parts = SpilledParts(parts, strip);
	}
	// A bitmap that reaches an edge of the band likely goes on into the
	// band next to it.
	if (scaled.IsValid()) {
		if (scaled.top <= 0)
			scaled.top = -INFINITY;
		if (scaled.bottom >= rows - 1)
			scaled.bottom = INFINITY;
		scaled.OffsetBy(0, region.top);
	}
	fScaledRows = scaled;
	return true;
}


// rows split into count strips of nearly equal height as wide as columns,
// those that share rows with joined (in the same coordinates) made one.
std::vector<RasterSpool::Part>
RasterSpool::SplitRows(int32 rows, int32 columns, int32 count, BRect joined)
{
	std::vector<Part> parts;
	for (int32 i = 0; i < count; i++) {
		BRect pixels(0, (float)((int64)rows * i / count), columns - 1,
			(float)((int64)rows * (i + 1) / count - 1));
		bool join = joined.IsValid() && pixels.top <= joined.bottom && pixels.bottom >= joined.top;
		if (join && !parts.empty() && parts.back().joined)
			parts.back().pixels.bottom = pixels.bottom;
		else
			parts.push_back({pixels, BRect(), BRect(), join});
	}
	return parts;
}


// Draws the parts at once on the workers; false, with the band released,
// when one could not be drawn.
bool
RasterSpool::DrawParts(BRect region, const std::vector<Placed>& pictures, std::vector<Part>& parts)
{
	// Each part starts white as paper. Fewer parts than threads have their
	// rows cleared by all the threads first (a band's tens of megabytes on
	// one core take longer than drawing most bands); the others clear their
	// own while they have them in the cache.
	bool shared = (int32)parts.size() < fWorkers->CountThreads();
	if (shared) {
		for (const Part& part : parts) {
			BandTransform::FillRows(RowsOf(fBandBitmap, part.pixels),
				part.pixels.IntegerHeight() + 1, 0xff, fWorkers.get());
		}
	}
	std::atomic<bool> drawn{true};
	fWorkers->Run((int32)parts.size(), [&](int32 i) {
		if (!DrawPart(region, pictures, &parts[i], !shared))
			drawn.store(false, std::memory_order_relaxed);
	});
	if (!drawn.load()) {
		UninitBitmap();
		return false;
	}
	return true;
}


// Draws the pictures into the part's rows of the band (clearing them first
// if clear) through a view and target of their own. Every part's view has
// the whole band's frame, scale, origin and clipping, only its target's
// pixels differ, so that each pixel comes out as it would in one view over
// the whole band, but for the scaled bitmaps that the part notes as
// spilled. False when the part could not be drawn.
bool
RasterSpool::DrawPart(BRect region, const std::vector<Placed>& pictures, Part* part, bool clear)
{
	BRect pixels = part->pixels;
	BandRaster raster = RowsOf(fBandBitmap, pixels);
	if (clear)
		BandTransform::FillRows(raster, pixels.IntegerHeight() + 1, 0xff);

	BCairoTarget target(fBandBitmap, pixels);
	if (target.InitCheck() != B_OK)
		return false;
	BView view(fBandBitmap->Bounds(), nullptr, 0, B_WILL_DRAW);
	target.AddChild(&view);
	float s = DrawScale();
	float left = region.left / s + fPageSlot.left;
	float top = region.top / s + fPageSlot.top;
	view.SetScale(s);
	view.SetOrigin(-left, -top);
	BRegion clip(
		BRect(left, top, region.right / s + fPageSlot.left, region.bottom / s + fPageSlot.top));
	view.ConstrainClippingRegion(&clip);
	for (const Placed& placed : pictures)
		view.DrawPicture(placed.picture, placed.where);
	view.Sync();
	target.RemoveChild(&view);
	part->spilled = target.Spilled();
	part->scaled = target.Scaled();
	// Grey while the part's pixels are still in the cache; a pixel grey
	// already stays as it is, should the part be drawn over again.
	if (GrayWhileDrawing())
		BandTransform::GrayInPlace(raster, pixels.IntegerWidth() + 1, pixels.IntegerHeight() + 1);
	return true;
}


// The parts to draw again after parts were drawn: the rows each spill
// covers, those that overlap merged into one. The rest keep their pixels:
// a spill does not depend on the parts, so a scaled bitmap that did not
// spill lay wholly inside the part that drew it. A part drawn again that
// spills is drawn once more together with its spill's rows, so that the
// parts only grow and the passes end, at the latest with the whole band in
// one. Parts keep the band's whole width: cairo clips paths to the sides
// of the clipping by cutting their edges there, which moves the coverage
// of the pixels beside a cut a little, but to its top and bottom by rows.
std::vector<RasterSpool::Part>
RasterSpool::SpilledParts(const std::vector<Part>& drawn, bool strips)
{
	std::vector<Part> parts;
	for (const Part& part : drawn) {
		if (!part.spilled.IsValid())
			continue;
		Part grown;
		grown.pixels =
			BRect(part.pixels.left, part.spilled.top, part.pixels.right, part.spilled.bottom);
		if (!strips)
			grown.pixels = grown.pixels | part.pixels;
		for (size_t i = 0; i < parts.size();) {
			if (parts[i].pixels.Intersects(grown.pixels)) {
				grown.pixels = grown.pixels | parts[i].pixels;
				parts.erase(parts.begin() + i);
				i = 0;
			} else
				i++;
		}
		parts.push_back(grown);
	}
	return parts;
}


// Whether the bands are made grey as they are drawn: every band of a
// monochrome job that is not turned, when the caller asks for grey ones.
bool
RasterSpool::GrayWhileDrawing() const
{
	return !fSpool->ColorPrint() && fGrayBands == GrayBands::kAll && !fSpool->Landscape()
		&& !fSpool->Rotate180();
}


// Strips of at least kMinStripRows rows, one for each worker thread.
int32
RasterSpool::CountStrips(int32 rows) const
{
	int32 strips = rows / kMinStripRows;
	int32 threads = fWorkers->CountThreads();
	if (strips > threads)
		strips = threads;
	return strips > 1 ? strips : 1;
}


// False when the band could not be turned.
bool
RasterSpool::TransformBand()
{
	bool gray = !fSpool->ColorPrint();
	bool rotate = fSpool->Rotate180();
	if (fSpool->Landscape())
		return Turn(true, !rotate, gray);
	if (rotate) {
		Rotate180InPlace(gray);
		return true;
	}
	// An upright band is made grey as it is drawn.
	return true;
}


bool
RasterSpool::BandsAreGray() const
{
	if (fSpool == nullptr || fSpool->ColorPrint())
		return false;
	return fGrayBands == GrayBands::kAll || fSpool->Landscape() || fSpool->Rotate180();
}


void
RasterSpool::SpecialEffectPortraitToGrayScale()
{
	if (fBandBitmap == nullptr)
		return;
	// Every pixel, the inclusive last column and row too: a monochrome band
	// carries no colour anywhere, as the turned bands do not.
	BRect bounds = fBandBitmap->Bounds();
	BandTransform::GrayInPlace(RasterOf(fBandBitmap), bounds.IntegerWidth() + 1,
		bounds.IntegerHeight() + 1, fWorkers.get());
}


bool
RasterSpool::SpecialEffectPortraitRotate180()
{
	return Turn(false, false, false);
}
bool
RasterSpool::SpecialEffectPortraitRotate180ToGrayScale()
{
	return Turn(false, false, true);
}
bool
RasterSpool::SpecialEffectLandscape()
{
	return Turn(true, true, false);
}
bool
RasterSpool::SpecialEffectLandscapeToGrayScale()
{
	return Turn(true, true, true);
}
bool
RasterSpool::SpecialEffectLandscapeRotate180()
{
	return Turn(true, false, false);
}
bool
RasterSpool::SpecialEffectLandscapeRotate180ToGrayScale()
{
	return Turn(true, false, true);
}


// Makes the turned copy of the band bitmap and puts it in the band's place.
// The destination's last row and column, which no turn writes, are set to
// white so that they read as paper. False when there is no band or no memory
// for the copy; the band is then left as it was.
bool
RasterSpool::Turn(bool quarter, bool clockwise, bool gray)
{
	if (fBandBitmap == nullptr)
		return false;
	BRect bounds = fBandBitmap->Bounds();
	int32 cw = bounds.IntegerWidth();
	int32 ch = bounds.IntegerHeight();
	// The turn and FillOutside write every pixel, so the copy's memory is
	// not cleared first.
	BBitmap* turned = new BBitmap(quarter ? RotateRect(bounds) : bounds,
		B_BITMAP_UNINITIALIZED_BITS, fBandBitmap->ColorSpace());
	if (turned->InitCheck() != B_OK || turned->Bits() == nullptr) {
		delete turned;
		return false;
	}

	BandColor color = gray ? BandColor::kGray : BandColor::kKeep;
	BandRaster src = RasterOf(fBandBitmap);
	BandRaster dst = RasterOf(turned);
	if (!quarter)
		BandTransform::Rotate180(src, dst, cw, ch, color);
	else if (clockwise)
		BandTransform::QuarterClockwise(src, dst, cw, ch, color, fWorkers.get());
	else
		BandTransform::QuarterCounterClockwise(src, dst, cw, ch, color, fWorkers.get());
	int32 columns = turned->BytesPerRow() / 4;
	int32 rows = turned->BitsLength() / turned->BytesPerRow();
	BandTransform::FillOutside(
		dst, columns, rows, quarter ? ch : cw, quarter ? cw : ch, 0xffffffffu);

	delete fBandBitmap;
	fBandBitmap = turned;
	return true;
}


// The band turned by 180 degrees where it is, the pixels Turn gives: the
// whole raster end for end, then its last row and column, which the turn
// reads from nowhere, set to white.
void
RasterSpool::Rotate180InPlace(bool gray)
{
	BRect bounds = fBandBitmap->Bounds();
	int32 cw = bounds.IntegerWidth();
	int32 ch = bounds.IntegerHeight();
	BandRaster raster = RasterOf(fBandBitmap);
	BandTransform::Rotate180InPlace(
		raster, cw, ch, gray ? BandColor::kGray : BandColor::kKeep, fWorkers.get());
	BandTransform::FillOutside(raster, fBandBitmap->BytesPerRow() / 4,
		fBandBitmap->BitsLength() / fBandBitmap->BytesPerRow(), cw, ch, 0xffffffffu);
}


static inline uint32*
PixelAddress(BBitmap* bitmap, int32 x, int32 y)
{
	uint8* bits = static_cast<uint8*>(bitmap->Bits());
	return reinterpret_cast<uint32*>(bits + (size_t)y * bitmap->BytesPerRow() + 4 * (size_t)x);
}


void
RasterSpool::RetrievePixel(BBitmap* bitmap, int32 x, int32 y, rgb_color* color)
{
	memcpy(static_cast<void*>(color), PixelAddress(bitmap, x, y), sizeof(uint32));
}


void
RasterSpool::WriteColorPixel(BBitmap* bitmap, int32 x, int32 y, rgb_color color)
{
	memcpy(PixelAddress(bitmap, x, y), &color, sizeof(uint32));
}


void
RasterSpool::WriteGrayPixel(BBitmap* bitmap, int32 x, int32 y, rgb_color color)
{
	uint8 gray = (uint8)((color.red + color.green + color.blue) / 3);
	rgb_color out = make_color(gray, gray, gray, color.alpha);
	WriteColorPixel(bitmap, x, y, out);
}
