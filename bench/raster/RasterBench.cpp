// Times the band rasterizer on the host's test page against two yardsticks
// measured in the same run: memset of as many bytes as the raster holds (the
// floor) and Ghostscript rendering the same page from a PDF.
//
//   raster_bench [--runs N] [--case NAME] [--png file [--shrink K]]
//   (--png writes the device raster of the case chosen with --case)

#include <malloc.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <map>
#include <string>
#include <vector>

#include <Bitmap.h>
#include <File.h>

#include "BenchJob.h"
#include "DeviceImage.h"
#include "Ghostscript.h"
#include "RasterSpool.h"
#include "SpoolFile.h"
#include "TempFolder.h"

namespace {

const int32 kBandHeight = 600;

double
Now()
{
	timespec ts;
	clock_gettime(CLOCK_MONOTONIC, &ts);
	return ts.tv_sec + ts.tv_nsec * 1e-9;
}


// The process's peak resident set, reset before each case. Memory that the
// previous case freed but the allocator still holds is handed back first, so
// that it does not count for this case.
void
ResetPeakMemory()
{
	malloc_trim(0);
	FILE* file = fopen("/proc/self/clear_refs", "w");
	if (file != nullptr) {
		fputs("5", file);
		fclose(file);
	}
}


double
PeakMemoryMiB()
{
	FILE* file = fopen("/proc/self/status", "r");
	if (file == nullptr)
		return -1;
	char line[256];
	long kib = -1;
	while (fgets(line, sizeof(line), file) != nullptr) {
		if (strncmp(line, "VmHWM:", 6) == 0)
			kib = strtol(line + 6, nullptr, 10);
	}
	fclose(file);
	return kib / 1024.0;
}


struct PageRun {
	double seconds = 0;
	int64 pixels = 0;        // device pixels the bands carry
	int64 bytes = 0;         // bytes of all band bitmaps
	int64 largestBand = 0;   // bytes of the largest band bitmap
	bool ok = false;
};


// One page rasterized, every band taken and dropped, or collected into image.
PageRun
RasterizePage(SpoolFile* spool, DeviceImage* image, int32 shrink)
{
	PageRun run;
	RasterSpool raster;
	double start = Now();
	if (!raster.Init(spool, kBandHeight) || !raster.SetToPage(1))
		return run;
	if (image != nullptr && !image->SetSize((int32)ceilf(raster.PrintableFrame().Width()),
			(int32)raster.PrintableFrame().Height(), shrink))
		return run;
	volatile uint8 sink = 0;
	while (raster.ScanNext()) {
		BBitmap* band = raster.Bitmap();
		BRect frame = raster.ScaningFrame();
		sink = sink + static_cast<uint8*>(band->Bits())[0];
		run.pixels += (int64)ceilf(frame.Width()) * (int64)ceilf(frame.Height());
		run.bytes += band->BitsLength();
		if (band->BitsLength() > run.largestBand)
			run.largestBand = band->BitsLength();
		if (image != nullptr)
			image->AddBand(band, (int32)frame.top, (int32)ceilf(frame.Height()));
	}
	run.seconds = Now() - start;
	run.ok = true;
	return run;
}


// memset over a band-sized buffer until as many bytes as the page's bands
// hold are written.
double
TimeMemset(int64 totalBytes, int64 bandBytes, int runs)
{
	std::vector<uint8> buffer((size_t)bandBytes);
	double best = -1;
	for (int i = 0; i < runs; i++) {
		double start = Now();
		for (int64 done = 0; done < totalBytes; done += bandBytes)
			memset(buffer.data(), 0xff, buffer.size());
		double elapsed = Now() - start;
		volatile uint8 sink = buffer[buffer.size() / 2];
		(void)sink;
		if (best < 0 || elapsed < best)
			best = elapsed;
	}
	return best;
}


struct Options {
	int runs = 3;
	std::string png;
	std::string pngCase;
	int shrink = 1;
};


bool
ParseOptions(int argc, char** argv, Options* options)
{
	for (int i = 1; i < argc; i++) {
		std::string arg = argv[i];
		bool hasValue = i + 1 < argc;
		if (arg == "--runs" && hasValue)
			options->runs = atoi(argv[++i]);
		else if (arg == "--png" && hasValue)
			options->png = argv[++i];
		else if (arg == "--case" && hasValue)
			options->pngCase = argv[++i];
		else if (arg == "--shrink" && hasValue)
			options->shrink = atoi(argv[++i]);
		else
			return false;
	}
	if (!options->png.empty() && options->pngCase.empty())
		return false;
	return options->runs > 0 && options->shrink > 0;
}


std::vector<BenchCase>
AllCases()
{
	std::vector<BenchCase> cases;
	const int64 resolutions[][2] = {{360, 360}, {720, 720}, {1440, 720}};
	for (const auto& r : resolutions)
		for (bool landscape : {false, true})
			for (bool color : {true, false})
				cases.push_back({r[0], r[1], landscape, color});
	return cases;
}

}  // namespace


int
main(int argc, char** argv)
{
	Options options;
	if (!ParseOptions(argc, argv, &options)) {
		fprintf(stderr, "usage: %s [--runs N] [--case NAME] [--png file [--shrink K]]\n",
			argv[0]);
		return 2;
	}
	TempFolder folder("raster-bench");

	std::map<bool, std::string> pdfs;
	for (bool landscape : {false, true}) {
		std::string pdf = folder / (landscape ? "landscape.pdf" : "portrait.pdf");
		if (WriteTestPagePdf(pdf.c_str(), landscape))
			pdfs[landscape] = pdf;
	}
	if (!pdfs.empty())
		printf("# peer: %s (whole process, best of %d)\n",
			GhostscriptCommand("page.pdf", 1440).c_str(), options.runs);
	else
		printf("# peer: no PDF of the test page could be made; vs_gs=n/a\n");
	printf("# peak_mib: process VmHWM, reset before each case\n");

	std::map<std::string, double> gsTimes;
	int status = 0;
	for (const BenchCase& c : AllCases()) {
		std::string name = c.Name();
		if (!options.pngCase.empty() && name != options.pngCase)
			continue;
		bool wantPng = !options.png.empty();
		std::string path = folder / "job.spool";
		BFile* file = nullptr;
		SpoolFile spool;
		bool ready = WriteBenchSpool(c, path.c_str());
		if (ready) {
			file = new BFile(path.c_str(), B_READ_ONLY);
			ready = spool.SetTo(file);
		}
		if (!ready) {
			printf("case=%s failed to spool\n", name.c_str());
			delete file;
			status = 1;
			continue;
		}

		ResetPeakMemory();
		PageRun best;
		for (int i = 0; i < options.runs; i++) {
			PageRun run = RasterizePage(&spool, nullptr, 1);
			if (!run.ok)
				break;
			if (!best.ok || run.seconds < best.seconds)
				best = run;
		}
		double peak = PeakMemoryMiB();
		// The picture is assembled in a run of its own, outside the timing
		// and the memory figure.
		if (wantPng && best.ok) {
			DeviceImage image;
			bool written = RasterizePage(&spool, &image, options.shrink).ok
				&& image.WritePng(options.png.c_str());
			printf("# %s %s\n", written ? "wrote" : "could not write", options.png.c_str());
		}
		delete file;
		if (!best.ok) {
			printf("case=%s failed to rasterize\n", name.c_str());
			status = 1;
			continue;
		}

		double floor = TimeMemset(best.bytes, best.largestBand, options.runs);
		long square = (long)(c.xres > c.yres ? c.xres : c.yres);
		std::string gsKey = std::to_string(square) + (c.landscape ? "L" : "P");
		if (pdfs.count(c.landscape) && !gsTimes.count(gsKey))
			gsTimes[gsKey] = TimeGhostscript(pdfs[c.landscape].c_str(), square,
				options.runs);
		double gs = gsTimes.count(gsKey) ? gsTimes[gsKey] : -1;

		char vsGs[32] = "n/a";
		if (gs > 0)
			snprintf(vsGs, sizeof(vsGs), "%.3f", best.seconds / gs);
		printf("case=%s time_s=%.4f mpx_s=%.1f peak_mib=%.1f vs_memset=%.2f vs_gs=%s\n",
			name.c_str(), best.seconds, best.pixels / best.seconds / 1e6, peak,
			floor > 0 ? best.seconds / floor : 0.0, vsGs);
		printf("#   two bands %.1f MiB, goal: peak <= %.1f MiB\n",
			2.0 * best.largestBand / (1 << 20), 2.0 * best.largestBand / (1 << 20) + 64);
		fflush(stdout);
	}
	return status;
}
