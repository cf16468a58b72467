// Times a 20-page job at 600 dpi through the IPP add-on's print path to a
// file: URI, against the band rasterizer alone taking and dropping the same
// bands, and compares their peak memory. Each run is a process of its own,
// so that its peak resident set is its own, and the three kinds of run
// take turns, so that a busy machine weighs on each alike. The same job to
// /dev/null shows the encoding without the file system, whose write and
// sync to disk the file's time includes; the processor time of each
// (cpu_ratio) is less swayed by other work on the machine than its time.
//
//   ipp_bench [--runs N]
//   ipp_bench --spool CASE FILE      writes the job of a case to FILE
//   ipp_bench --run KIND FILE        one run of a kind (raster, file or
//                                    null) on that job, to time from outside
//
// Goal: PWG Raster adds at most 30% to the rasterizer's time and no more
// than one band of memory.

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>

#include <Bitmap.h>
#include <File.h>
#include <PrintJob.h>

#include "IppSpace.h"
#include "JobSettingsValues.h"
#include "PaperGeometry.h"
#include "PrinterUri.h"
#include "PwgJob.h"
#include "RasterSpool.h"
#include "SampleSpace.h"
#include "SpoolFile.h"
#include "TempFolder.h"
#include "DocumentView.h"
#include "TestPageDocument.h"
#include "TextDocument.h"

namespace {

const int32 kPages = 20;
const int64 kDpi = 600;
const int32 kLetter = 2;

double
Now(clockid_t clock = CLOCK_MONOTONIC)
{
	timespec ts;
	clock_gettime(clock, &ts);
	return ts.tv_sec + ts.tv_nsec * 1e-9;
}

struct BenchCase {
	const char* name;
	bool text;
	bool color;
};

// Twenty test pages, or twenty pages of dense text, on Letter's Standard
// printable area.
bool
WriteJob(const char* path, const BenchCase& c)
{
	JobSettingsValues values;
	values.paper = GetPaperRect(0, kLetter, 0, 0, true, true);
	values.printable = GetPrintRect(0, kLetter, 0, 0, true, true);
	values.xres = values.yres = kDpi;
	values.color = c.color;
	BRect page(0, 0, values.printable.Width(), values.printable.Height());
	std::string text;
	for (int line = 0; text.size() < 20 * 6000; line++)
		text += "Line " + std::to_string(line) + ": the quick brown fox jumps over the lazy dog.\n";
	std::unique_ptr<Document> document;
	if (c.text)
		document.reset(new TextDocument(text.data(), text.size(), values.printable));
	else
		document.reset(new TestPageDocument);
	BPrintJob job("ipp bench");
	job.SetSettings(NewJobSettings(values));
	job.SetOutputPath(path);
	if (job.BeginJob() != B_OK)
		return false;
	DocumentView view(values.printable);
	for (int32 i = 0; i < kPages; i++) {
		view.SetPage(document.get(), i % document->CountPages());
		job.DrawView(&view, page, BPoint(0, 0));
		job.SpoolPage();
	}
	return job.CommitJob() == B_OK;
}

// Every band of every page made and dropped, in the sample's bands; the
// bytes of the largest band.
bool
RasterizeOnly(SpoolFile* spool, int64* bandBytes)
{
	RasterSpool raster;
	if (!raster.Init(spool, SampleSpace::kBandHeight))
		return false;
	volatile uint8 sink = 0;
	for (int32 page = 1; page <= spool->CountPages(); page++) {
		raster.SetToPage(page);
		while (raster.ScanNext()) {
			BBitmap* band = raster.Bitmap();
			sink = sink + static_cast<uint8*>(band->Bits())[0];
			if (band->BitsLength() > *bandBytes)
				*bandBytes = band->BitsLength();
		}
	}
	return true;
}

struct Run {
	double seconds = -1;
	double cpuSeconds = -1;
	double peakMiB = -1;
	int64 bandBytes = 0;

	// The fastest of the runs so far, with the largest peak seen.
	void Keep(const Run& run)
	{
		if (seconds < 0 || run.seconds < seconds)
			seconds = run.seconds;
		if (cpuSeconds < 0 || run.cpuSeconds < cpuSeconds)
			cpuSeconds = run.cpuSeconds;
		peakMiB = std::max(peakMiB, run.peakMiB);
		bandBytes = std::max(bandBytes, run.bandBytes);
	}
};

const BenchCase kCases[] = {
	{"test-page/colour", false, true},
	{"test-page/mono", false, false},
	{"text/mono", true, false},
};

// A file: URI's document of the run before, which printing would first
// have to truncate; a regular file only, never /dev/null.
void
RemoveOldDocument(const std::string& uri)
{
	PrinterUri parsed;
	std::string error;
	if (!parsed.SetTo(uri, &error) || !parsed.IsFile())
		return;
	struct stat st;
	const char* path = parsed.Resource().c_str();
	if (stat(path, &st) == 0 && S_ISREG(st.st_mode))
		unlink(path);
}

// The job parsed, then timed: rasterized alone when uri is empty, else
// printed to it, as a document written afresh.
Run
RunOnce(const std::string& spoolPath, const std::string& uri)
{
	BFile file(spoolPath.c_str(), B_READ_ONLY);
	SpoolFile spool;
	Run run;
	RemoveOldDocument(uri);
	if (spool.SetTo(&file)) {
		double start = Now();
		double cpuStart = Now(CLOCK_PROCESS_CPUTIME_ID);
		bool done = uri.empty() ? RasterizeOnly(&spool, &run.bandBytes)
								: PwgJob(&spool).Print(uri, "ipp bench");
		if (done) {
			run.seconds = Now() - start;
			run.cpuSeconds = Now(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
		}
	}
	return run;
}

// One measured run in a child process.
Run
Measure(const std::string& spoolPath, const std::string& uri)
{
	int channel[2];
	if (pipe(channel) != 0)
		return Run();
	pid_t child = fork();
	if (child == 0) {
		close(channel[0]);
		Run run = RunOnce(spoolPath, uri);
		ssize_t written = write(channel[1], &run, sizeof(run));
		_exit(written == (ssize_t)sizeof(run) ? 0 : 1);
	}
	close(channel[1]);
	Run run;
	if (read(channel[0], &run, sizeof(run)) != (ssize_t)sizeof(run))
		run = Run();
	close(channel[0]);
	rusage usage;
	int status = 0;
	if (child > 0 && wait4(child, &status, 0, &usage) == child)
		run.peakMiB = usage.ru_maxrss / 1024.0;
	return run;
}

} // namespace


namespace {

int
Usage(const char* name)
{
	fprintf(stderr,
		"usage: %s [--runs N]\n       %s --spool CASE FILE\n"
		"       %s --run raster|file|null FILE\n",
		name, name, name);
	return 2;
}

int
SpoolCase(const char* name, const char* path)
{
	for (const BenchCase& c : kCases) {
		if (strcmp(c.name, name) == 0)
			return WriteJob(path, c) ? 0 : 1;
	}
	fprintf(stderr, "no case %s\n", name);
	return 2;
}

// The file's output beside the job.
int
RunKind(const char* kind, const char* path)
{
	std::string uri;
	if (strcmp(kind, "file") == 0)
		uri = "file://" + std::string(path) + ".pwg";
	else if (strcmp(kind, "null") == 0)
		uri = "file:///dev/null";
	else if (strcmp(kind, "raster") != 0)
		return 2;
	Run run = RunOnce(path, uri);
	if (run.seconds < 0)
		return 1;
	printf("%s time_s=%.3f cpu_s=%.3f\n", kind, run.seconds, run.cpuSeconds);
	return 0;
}

} // namespace


int
main(int argc, char** argv)
{
	if (argc == 4 && strcmp(argv[1], "--spool") == 0)
		return SpoolCase(argv[2], argv[3]);
	if (argc == 4 && strcmp(argv[1], "--run") == 0) {
		int status = RunKind(argv[2], argv[3]);
		return status == 2 ? Usage(argv[0]) : status;
	}
	int runs = 3;
	if (argc == 3 && strcmp(argv[1], "--runs") == 0)
		runs = atoi(argv[2]);
	if (runs < 1 || (argc != 1 && argc != 3))
		return Usage(argv[0]);
	TempFolder folder("ipp-bench");
	printf("# %d pages, Letter, %d dpi, %d-row bands (the rasterizer alone %d), best of %d\n",
		(int)kPages, (int)kDpi, (int)IppSpace::kBandHeight, (int)SampleSpace::kBandHeight, runs);
	printf("# goal: pwg time <= 1.30 x raster time, pwg peak <= raster peak + one band\n");
	int status = 0;
	for (const BenchCase& c : kCases) {
		const char* name = c.name;
		std::string spool = folder / "job.spool";
		if (!WriteJob(spool.c_str(), c)) {
			printf("case=%s failed to spool\n", name);
			status = 1;
			continue;
		}
		// The rasterizer alone, to a file, to /dev/null.
		const std::string uris[] = {"", "file://" + folder / "out.pwg", "file:///dev/null"};
		Run best[3];
		bool measured = true;
		for (int i = 0; measured && i < runs; i++) {
			for (int kind = 0; measured && kind < 3; kind++) {
				Run run = Measure(spool, uris[kind]);
				measured = run.seconds >= 0;
				best[kind].Keep(run);
			}
		}
		if (!measured) {
			printf("case=%s failed to print\n", name);
			status = 1;
			continue;
		}
		const Run& raster = best[0];
		const Run& pwg = best[1];
		const Run& null = best[2];
		double band = raster.bandBytes / 1048576.0;
		printf("case=%s raster_pages_s=%.2f pwg_pages_s=%.2f time_ratio=%.3f cpu_ratio=%.3f "
			   "null_pages_s=%.2f null_ratio=%.3f null_cpu_ratio=%.3f "
			   "raster_peak_mib=%.1f pwg_peak_mib=%.1f extra_mib=%.1f band_mib=%.1f\n",
			name, kPages / raster.seconds, kPages / pwg.seconds, pwg.seconds / raster.seconds,
			pwg.cpuSeconds / raster.cpuSeconds, kPages / null.seconds,
			null.seconds / raster.seconds, null.cpuSeconds / raster.cpuSeconds, raster.peakMiB,
			pwg.peakMiB, pwg.peakMiB - raster.peakMiB, band);
		fflush(stdout);
	}
	return status;
}
