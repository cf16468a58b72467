#include "PdfDocument.h"

#include <math.h>

#include <cairo-pdf.h>

#include <DataIO.h>
#include <View.h>

namespace {

// The size the surface is made with; every page sets its own.
const double kFirstPageSize = 100;
// Pages larger than this (about 5 m) are refused as PDF viewers do.
const float kMaxPageSize = 14400;

void
DrawTree(BView* view)
{
	if (view->IsHidden())
		return;
	if ((view->Flags() & B_WILL_DRAW) != 0)
		view->Draw(view->Bounds());
	view->Sync();
	for (int32 i = 0; i < view->CountChildren(); i++)
		DrawTree(view->ChildAt(i));
}

} // namespace

struct PdfStream {
	BDataIO* output;
	status_t status;
};

namespace {

cairo_status_t
write_stream(void* closure, const unsigned char* data, unsigned int length)
{
	PdfStream* stream = static_cast<PdfStream*>(closure);
	while (stream->output != nullptr && length > 0) {
		ssize_t written = stream->output->Write(data, length);
		if (written <= 0) {
			if (stream->status == B_OK)
				stream->status = written < 0 ? (status_t)written : B_IO_ERROR;
			return CAIRO_STATUS_WRITE_ERROR;
		}
		data += written;
		length -= (unsigned int)written;
	}
	return CAIRO_STATUS_SUCCESS;
}

} // namespace

BPdfDocument::BPdfDocument(BDataIO* output, TargetColor color) :
	fStream(new PdfStream{output, output != nullptr ? B_OK : B_BAD_VALUE}),
	fColor(color)
{
	if (output != nullptr)
		fSurface = cairo_pdf_surface_create_for_stream(
			write_stream, fStream, kFirstPageSize, kFirstPageSize);
}

BPdfDocument::~BPdfDocument()
{
	// Destroyed unfinished, the surface writes the rest of the document:
	// not to a stream that may be gone.
	fStream->output = nullptr;
	cairo_surface_destroy(fSurface);
	delete fStream;
}

// The stream's error first, then the surface's.
status_t
BPdfDocument::_Status() const
{
	if (fStream->status != B_OK)
		return fStream->status;
	cairo_status_t status = cairo_surface_status(fSurface);
	if (status == CAIRO_STATUS_SUCCESS)
		return B_OK;
	return status == CAIRO_STATUS_NO_MEMORY ? B_NO_MEMORY : B_IO_ERROR;
}

status_t
BPdfDocument::AddPage(BView* view, float width, float height)
{
	status_t status = _Status();
	if (status != B_OK)
		return status;
	if (fFinished)
		return B_NOT_ALLOWED;
	if (view == nullptr || !(width >= 1 && width <= kMaxPageSize)
		|| !(height >= 1 && height <= kMaxPageSize))
		return B_BAD_VALUE;
	// Sizes come as float points: 597.6 is 597.599976. A thousandth of a
	// point is as close as any size is meant.
	cairo_pdf_surface_set_size(
		fSurface, round(width * 1000.0) / 1000.0, round(height * 1000.0) / 1000.0);
	{
		BCairoTarget target(fSurface, BRect(0, 0, ceilf(width) - 1, ceilf(height) - 1), fColor);
		status = target.AddChild(view);
		if (status != B_OK)
			return status;
		DrawTree(view);
		target.RemoveChild(view);
	}
	cairo_surface_show_page(fSurface);
	fPages++;
	return _Status();
}

status_t
BPdfDocument::Finish()
{
	if (!fFinished && fSurface != nullptr)
		cairo_surface_finish(fSurface);
	fFinished = true;
	return _Status();
}
