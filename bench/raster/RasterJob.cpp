// A whole print job rasterized the way the model add-on's printdoc does it,
// without its windows and alerts: parse the spool file, then for every page,
// in the job's order, take every 600-row band in turn. Run as a process of
// its own by raster_bench, so that start-up, parsing and drawing all count.
//
//   raster_job SPOOL [--png FILE [--shrink K]] [--digest]
//
// Prints one line: pages=... bands=... band_bytes=... largest_band=...
// parse_s=... bands_s=... (band_bytes: the bytes of every band bitmap).
// With --png, the device raster of the first page is also saved; with
// --digest, the line ends in digest=..., a hash of every pixel of every band
// and of the bands' bounds, so that two builds can be shown to draw the same.

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include <Bitmap.h>
#include <File.h>

#include "DeviceImage.h"
#include "RasterSpool.h"
#include "SampleSpace.h"
#include "SpoolFile.h"
#include "WholeProcess.h"

namespace {

struct JobRun {
	int32 pages = 0;
	int64 bands = 0;
	int64 bytes = 0;
	int64 largestBand = 0;
	uint32 checksum = 0;
	uint64 digest = 0;
};


// FNV-1a over the words of every row of the band within its bounds, and the
// bounds.
void
DigestBand(const BBitmap* band, uint64& digest)
{
	const uint64 kPrime = 0x100000001b3ull;
	if (digest == 0)
		digest = 0xcbf29ce484222325ull;
	BRect bounds = band->Bounds();
	int32 columns = bounds.IntegerWidth() + 1;
	int32 rows = bounds.IntegerHeight() + 1;
	digest = (digest ^ (uint64)columns) * kPrime;
	digest = (digest ^ (uint64)rows) * kPrime;
	const uint8* bits = static_cast<const uint8*>(band->Bits());
	for (int32 y = 0; y < rows; y++) {
		const uint32* row = reinterpret_cast<const uint32*>(bits + (size_t)y * band->BytesPerRow());
		for (int32 x = 0; x < columns; x++)
			digest = (digest ^ row[x]) * kPrime;
	}
}


// The band, taken as a consumer takes it: one word of each row read.
void
TakeBand(const BBitmap* band, JobRun& run)
{
	const uint8* bits = static_cast<const uint8*>(band->Bits());
	int32 rows = band->BitsLength() / band->BytesPerRow();
	for (int32 y = 0; y < rows; y++)
		run.checksum += bits[(size_t)y * band->BytesPerRow()];
	run.bands++;
	run.bytes += band->BitsLength();
	if (band->BitsLength() > run.largestBand)
		run.largestBand = band->BitsLength();
}


void
RasterizeJob(SpoolFile* spool, DeviceImage* image, int32 shrink, bool digest, JobRun& run)
{
	RasterSpool raster;
	raster.Init(spool, SampleSpace::kBandHeight);
	int32 count = spool->CountPages();
	for (int32 i = 1; i <= count; i++) {
		int32 page = spool->ReverseOrder() ? spool->ReversePageNumber(i) : i;
		raster.SetToPage(page);
		bool keep = image != nullptr && i == 1
			&& image->SetSize((int32)ceilf(raster.PrintableFrame().Width()),
				(int32)raster.PrintableFrame().Height(), shrink);
		while (raster.ScanNext()) {
			TakeBand(raster.Bitmap(), run);
			if (digest)
				DigestBand(raster.Bitmap(), run.digest);
			BRect frame = raster.ScaningFrame();
			if (keep)
				image->AddBand(raster.Bitmap(), (int32)frame.top, (int32)ceilf(frame.Height()));
		}
		run.pages++;
	}
}

} // namespace


int
main(int argc, char** argv)
{
	std::string png;
	int32 shrink = 1;
	bool digest = false;
	for (int i = 2; i < argc; i++) {
		if (strcmp(argv[i], "--digest") == 0)
			digest = true;
		else if (strcmp(argv[i], "--png") == 0 && i + 1 < argc)
			png = argv[++i];
		else if (strcmp(argv[i], "--shrink") == 0 && i + 1 < argc)
			shrink = atoi(argv[++i]);
		else
			argc = 0;
	}
	if (argc < 2 || shrink < 1) {
		fprintf(stderr, "usage: raster_job SPOOL [--png FILE [--shrink K]] [--digest]\n");
		return 2;
	}

	double start = Now();
	BFile file(argv[1], B_READ_ONLY);
	SpoolFile spool;
	if (!spool.SetTo(&file)) {
		fprintf(stderr, "raster_job: %s is no spool file\n", argv[1]);
		return 1;
	}
	double parsed = Now();

	DeviceImage image;
	JobRun run;
	RasterizeJob(&spool, png.empty() ? nullptr : &image, shrink, digest, run);
	double done = Now();
	if (!png.empty() && !image.WritePng(png.c_str())) {
		fprintf(stderr, "raster_job: could not write %s\n", png.c_str());
		return 1;
	}
	printf("pages=%d bands=%lld band_bytes=%lld largest_band=%lld parse_s=%.6f "
		   "bands_s=%.6f checksum=%u",
		(int)run.pages, (long long)run.bands, (long long)run.bytes, (long long)run.largestBand,
		parsed - start, done - parsed, run.checksum);
	if (digest)
		printf(" digest=%016llx", (unsigned long long)run.digest);
	printf("\n");
	return 0;
}
