// Times a page of mixed content rasterised at 1440 dpi the way the band
// rasterizer does it: recorded once as a picture, then played into
// 600-row bands of a B_RGBA32 bitmap, each band with its own origin and
// clipping. The figure of merit is the ratio to a memset of the same bytes.
//
// Usage: drawing_bench [repeats] [png folder]
// With a folder, one full-resolution band and a low-resolution page are
// saved there as PNG files to look at.

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <Bitmap.h>
#include <Picture.h>
#include <PngCodec.h>
#include <Region.h>
#include <View.h>

#include "PageContent.h"

namespace {

const float kScale = 1440.0f / 72.0f;
const int32 kBandRows = 600;

double
Now()
{
	using namespace std::chrono;
	return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct Band {
	BBitmap bitmap;
	BView* view;

	Band(int32 columns, int32 rows) :
		bitmap(BRect(0, 0, columns - 1, rows - 1), B_RGBA32, true),
		view(new BView(bitmap.Bounds(), "band", 0, B_WILL_DRAW))
	{
		bitmap.AddChild(view);
	}

	// Clears the band and plays the page into it, shifted so that device
	// row top lands on the band's first row.
	void Render(const BPicture& page, float top, float scale)
	{
		memset(bitmap.Bits(), 0xff, (size_t)bitmap.BitsLength());
		bitmap.Lock();
		view->PushState();
		view->SetScale(scale);
		view->SetOrigin(BPoint(0, -top / scale));
		BRect clip(0, top / scale, PageContent::kWidth, (top + bitmap.Bounds().Height()) / scale);
		BRegion region(clip);
		view->ConstrainClippingRegion(&region);
		view->DrawPicture(&page, BPoint(0, 0));
		view->PopState();
		view->Sync();
		bitmap.Unlock();
	}
};

BPicture
RecordPage(const PageContent& content)
{
	Band recorder(8, 8);
	BPicture page;
	recorder.view->BeginPicture(&page);
	content.Draw(recorder.view);
	recorder.view->EndPicture();
	return page;
}

double
TimePage(const BPicture& page, Band& band, int32 bands)
{
	double start = Now();
	for (int32 i = 0; i < bands; i++)
		band.Render(page, (float)i * kBandRows, kScale);
	return Now() - start;
}

double
TimeMemset(Band& band, int32 bands)
{
	double start = Now();
	for (int32 i = 0; i < bands; i++) {
		memset(band.bitmap.Bits(), i & 0xff, (size_t)band.bitmap.BitsLength());
		// Keeps the compiler from dropping the stores.
		__asm__ __volatile__("" : : "r"(band.bitmap.Bits()) : "memory");
	}
	return Now() - start;
}

void
SavePictures(const BPicture& page, Band& band, int32 columns, const char* folder)
{
	char path[1024];
	band.Render(page, 3 * kBandRows, kScale);
	snprintf(path, sizeof(path), "%s/drawing_band.png", folder);
	BPngCodec::Write(&band.bitmap, path);

	const float lowScale = 1.5f;
	Band low((int32)ceilf(PageContent::kWidth * lowScale) + 1,
		(int32)ceilf(PageContent::kHeight * lowScale) + 1);
	low.Render(page, 0, lowScale);
	snprintf(path, sizeof(path), "%s/drawing_page.png", folder);
	BPngCodec::Write(&low.bitmap, path);
	printf("saved %s/drawing_band.png (%d columns) and drawing_page.png\n", folder, (int)columns);
}

} // namespace


int
main(int argc, char** argv)
{
	int32 repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
	const char* folder = argc > 2 ? argv[2] : nullptr;

	float width = PageContent::kWidth * kScale;
	float height = PageContent::kHeight * kScale;
	int32 columns = (int32)ceilf(width) + 1;
	int32 bands = (int32)ceilf((ceilf(height) + 1) / kBandRows);

	PageContent content;
	BPicture page = RecordPage(content);
	Band band(columns, kBandRows);
	if (band.bitmap.InitCheck() != B_OK) {
		fprintf(stderr, "cannot allocate a %d x %d band\n", (int)columns, (int)kBandRows);
		return 1;
	}

	double best = 1e30, bestMemset = 1e30;
	for (int32 i = 0; i < repeats; i++) {
		best = std::min(best, TimePage(page, band, bands));
		bestMemset = std::min(bestMemset, TimeMemset(band, bands));
	}
	printf("page=%dx%d bands=%d band_bytes=%d ops=%d\n", (int)columns, (int)ceilf(height) + 1,
		(int)bands, (int)band.bitmap.BitsLength(), (int)page._OpCount());
	printf("time_per_page_s=%.4f memset_s=%.4f ratio=%.1f\n", best, bestMemset, best / bestMemset);

	if (folder != nullptr)
		SavePictures(page, band, columns, folder);
	return 0;
}
