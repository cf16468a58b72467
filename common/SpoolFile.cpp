#include "SpoolFile.h"

#include <math.h>
#include <string.h>

#include <memory>

#include <Bitmap.h>
#include <File.h>
#include <Picture.h>
#include <Region.h>
#include <View.h>

#include "PictureSpool.h"
#include "PreviewSpoolBitmap.h"
#include "PreviewTransform.h"
#include "SpoolStream.h"

namespace {

// Platform bytes before each frame; the driver never reads them.
const off_t kRecordPrefixSize = 60;
const size_t kFrameSize = 4 * sizeof(float);

typedef void (*PreviewTurn)(
	const PreviewRaster& source, const PreviewRaster& destination, PreviewColor color);

// The raster of a valid 32-bit bitmap; false for any other.
bool
RasterOf(const BBitmap* bitmap, PreviewRaster* raster)
{
	if (bitmap == nullptr || bitmap->InitCheck() != B_OK || bitmap->Bits() == nullptr
		|| (bitmap->ColorSpace() != B_RGBA32 && bitmap->ColorSpace() != B_RGB32))
		return false;
	raster->bits = static_cast<uint8*>(bitmap->Bits());
	raster->bytesPerRow = bitmap->BytesPerRow();
	raster->columns = BBitmap::_Columns(bitmap->Bounds());
	raster->rows = BBitmap::_Rows(bitmap->Bounds());
	return true;
}

void
Turn(PreviewTurn turn, BBitmap* destination, BBitmap* source, PreviewColor color)
{
	PreviewRaster from;
	PreviewRaster to;
	if (RasterOf(source, &from) && RasterOf(destination, &to))
		turn(from, to, color);
}

} // namespace

SpoolFile::SpoolFile() :
	fPictures(new BList(20))
{
}

SpoolFile::~SpoolFile()
{
	// Free the pages even if the parsed flag was cleared through the base.
	DeletePictures();
	delete fPictures;
}

bool
SpoolFile::SetTo(BFile* file)
{
	// Parsing again replaces the pages rather than appending to them.
	Unset();
	if (!SpoolFileHeader::SetTo(file)) {
		Unset();
		return false;
	}
	fFile = file;
	SpoolStream stream(file, file->Position());
	while (ReadPageRecord(stream)) {
	}
	CheckPageCount();
	return true;
}

void
SpoolFile::CheckPageCount()
{
	int32 placed = 0;
	for (int32 i = 0; i < CountPictures(); i++) {
		int32 page = GetPicture(i)->fPage;
		if (page > placed)
			placed = page;
	}
	int32 pages = PagesToPrint(CountPages(), CountPictures(), placed);
	if (pages != CountPages())
		SetPageCount(pages);
}

int32
SpoolFile::PagesToPrint(int32 counted, int32 records, int32 placed)
{
	if (counted >= 1 && counted <= records && counted >= placed)
		return counted;
	return placed < records ? placed : records;
}

bool
SpoolFile::ReadPageRecord(SpoolStream& stream)
{
	stream.Skip(kRecordPrefixSize);
	float edges[4];
	if (stream.Read(edges, kFrameSize) != (ssize_t)kFrameSize)
		return false;
	BRect frame(edges[0], edges[1], edges[2], edges[3]);

	// The picture is checked in full where it lies in the stream's chunk,
	// so that the same pages are kept as if every picture were decoded and
	// kept; it is decoded when asked for.
	size_t size;
	const uint8* header = stream.Peek(BPicture::_FlattenedHeaderSize());
	if (header == nullptr || BPicture::_FlattenedSize(header, &size) != B_OK)
		return false;
	const uint8* picture = stream.Peek(size);
	if (picture == nullptr || BPicture::_CheckFlattened(picture, size) != B_OK)
		return false;
	fPictures->AddItem(
		new PictureSpool(this, stream.Place(), PageOf(frame, PrintableRect()), frame));
	stream.Skip((off_t)size);
	return true;
}

int32
SpoolFile::PageOf(BRect frame, BRect printable)
{
	float height = printable.Height();
	if (!(height > 0))
		return 0;
	float guess = floorf(frame.top / height) + 1;
	if (!(guess >= 1 && guess < 2e9f))
		return 0;
	int32 near = (int32)guess;
	for (int32 page = near > 1 ? near - 1 : 1; page <= near + 1; page++) {
		if (PageSlot(page, printable).Contains(frame))
			return page;
	}
	return 0;
}

// Stacked as the print job spools the pages and the rasterizer draws them.
BRect
SpoolFile::PageSlot(int32 page, BRect printable)
{
	BRect slot(0, 0, printable.Width(), printable.Height());
	slot.OffsetTo(0, printable.Height() * (float)(page - 1));
	return slot;
}

// Decodes the picture of record, first releasing those of any other page.
BPicture*
SpoolFile::DecodePicture(const PictureSpool& record)
{
	if (record.fPage != fDecodedPage) {
		ReleasePictures();
		fDecodedPage = record.fPage;
	}
	BPicture* picture = new BPicture;
	if (fFile != nullptr) {
		// It was read once already; should the file have changed since, the
		// picture stays empty.
		SpoolStream stream(fFile, record.fPlace);
		picture->Unflatten(&stream);
	}
	return picture;
}

void
SpoolFile::ReleasePictures()
{
	for (int32 i = 0; i < fPictures->CountItems(); i++)
		static_cast<PictureSpool*>(fPictures->ItemAt(i))->Release();
	fDecodedPage = -1;
}

void
SpoolFile::Unset()
{
	// Pages exist only after a successful parse, so an unparsed object
	// has nothing to free.
	if (!InitOK())
		return;
	DeletePictures();
	SpoolFileHeader::Unset();
}

void
SpoolFile::DeletePictures()
{
	for (int32 i = 0; i < fPictures->CountItems(); i++)
		delete static_cast<PictureSpool*>(fPictures->ItemAt(i));
	fPictures->MakeEmpty();
	fFile = nullptr;
	fDecodedPage = -1;
}

int32
SpoolFile::CountPictures() const
{
	return fPictures->CountItems();
}

PictureSpool*
SpoolFile::GetPicture(int32 index) const
{
	if (index < 0 || index >= fPictures->CountItems())
		return nullptr;
	return static_cast<PictureSpool*>(fPictures->ItemAt(index));
}

void
SpoolFile::ReadPreviewPage(int32 page, PreviewSpoolBitmap* target)
{
	BBitmap* bitmap = target != nullptr ? target->Bitmap() : nullptr;
	if (bitmap == nullptr || bitmap->Bits() == nullptr)
		return;
	if (ReverseOrder())
		page = ReversePageNumber(page);

	// A landscape or rotated page is drawn as it lies on the sheet, then
	// turned upright into the target.
	BRect paper = PaperRect();
	BRect sheet(0, 0, paper.Width(), paper.Height());
	std::unique_ptr<BBitmap> lying;
	BBitmap* drawing = bitmap;
	if (Landscape() || Rotate180()) {
		lying.reset(new BBitmap(sheet, B_BITMAP_ACCEPTS_VIEWS, B_RGBA32));
		drawing = lying.get();
	}
	if (drawing->InitCheck() != B_OK) {
		// Blank rather than the page shown before.
		memset(bitmap->Bits(), 0xff, (size_t)bitmap->BitsLength());
		return;
	}
	DrawPreviewSheet(drawing, sheet, page);
	FinishPreviewPage(bitmap, drawing);
}

// Clears bitmap to white and draws page's pictures into it, the printable
// area centred on the sheet.
void
SpoolFile::DrawPreviewSheet(BBitmap* bitmap, BRect sheet, int32 page)
{
	BRect printable = PrintableRect();
	// The printable rectangle's own left and top are not used; its corner
	// goes to the next whole pixel.
	float left = ceilf((sheet.Width() - printable.Width()) * 0.5f);
	float top = ceilf((sheet.Height() - printable.Height()) * 0.5f);
	BRect slot = PageSlot(page, printable);

	BView* view = new BView(sheet, nullptr, 0, B_WILL_DRAW);
	bitmap->Lock();
	bitmap->AddChild(view);
	view->SetHighColor(255, 255, 255, 255);
	view->FillRect(view->Bounds(), B_SOLID_HIGH);
	view->SetOrigin(left - slot.left, top - slot.top);
	BRegion clip(slot);
	view->ConstrainClippingRegion(&clip);
	if (page >= 1 && page <= CountPages())
		DrawSlotPictures(view, slot);
	view->Sync();
	bitmap->RemoveChild(view);
	bitmap->Unlock();
	delete view;
}

// Draws every picture whose frame lies entirely in slot; one that only
// overlaps it belongs to no page.
void
SpoolFile::DrawSlotPictures(BView* view, BRect slot)
{
	for (int32 i = 0; i < CountPictures(); i++) {
		PictureSpool* record = GetPicture(i);
		// The frame first: asking for the picture decodes it.
		if (!slot.Contains(record->Frame()))
			continue;
		BPicture* picture = record->Picture();
		if (picture != nullptr)
			view->DrawPicture(picture, record->Frame().LeftTop());
	}
}

void
SpoolFile::FinishPreviewPage(BBitmap* target, BBitmap* drawn) const
{
	PreviewColor color = ColorPrint() ? PreviewColor::kKeep : PreviewColor::kGray;
	if (Landscape()) {
		Turn(Rotate180() ? PreviewTransform::Turn270 : PreviewTransform::Turn90, target, drawn,
			color);
	} else if (Rotate180())
		Turn(PreviewTransform::Turn180, target, drawn, color);
	else if (color == PreviewColor::kGray)
		ConvertToBW(target);
}

void
SpoolFile::FlipImage90(BBitmap* destination, BBitmap* source)
{
	Turn(PreviewTransform::Turn90, destination, source, PreviewColor::kKeep);
}

void
SpoolFile::FlipImage180(BBitmap* destination, BBitmap* source)
{
	Turn(PreviewTransform::Turn180, destination, source, PreviewColor::kKeep);
}

void
SpoolFile::FlipImage270(BBitmap* destination, BBitmap* source)
{
	Turn(PreviewTransform::Turn270, destination, source, PreviewColor::kKeep);
}

void
SpoolFile::FlipImage90ToBW(BBitmap* destination, BBitmap* source)
{
	Turn(PreviewTransform::Turn90, destination, source, PreviewColor::kGray);
}

void
SpoolFile::FlipImage180ToBW(BBitmap* destination, BBitmap* source)
{
	Turn(PreviewTransform::Turn180, destination, source, PreviewColor::kGray);
}

void
SpoolFile::FlipImage270ToBW(BBitmap* destination, BBitmap* source)
{
	Turn(PreviewTransform::Turn270, destination, source, PreviewColor::kGray);
}

void
SpoolFile::ConvertToBW(BBitmap* bitmap)
{
	PreviewRaster raster;
	if (RasterOf(bitmap, &raster))
		PreviewTransform::GrayInPlace(
			reinterpret_cast<uint32*>(raster.bits), bitmap->BitsLength() / 4);
}
