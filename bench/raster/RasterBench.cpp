// Times whole processes, cold, on the same page: our rasterizer (raster_job:
// start, parse the spool file, draw every band as printdoc does) against
// whole Ghostscript processes (as installed, and with its fastest
// single-thread settings), Ghostscript's start-up alone and pdftocairo, for
// every orientation in colour and mono; then long jobs, for time per page
// and peak memory. The floor of every case is a memset of as many bytes as
// its band bitmaps hold, measured in the same run.
//
//   raster_bench [--runs N] [--long-runs N] [--no-long] [--case NAME]
//                [--folder DIR] [--png FILE [--shrink K]]
//
// --case runs the cases named NAME or starting with NAME/; --png saves the
// first page of the case named exactly NAME; --folder keeps the spool files
// and PDFs there.

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchJob.h"
#include "Peers.h"
#include "TempFolder.h"
#include "WholeProcess.h"

namespace {

// What raster_job reports about its job, and how long it took as a whole.
struct JobFigures {
	ProcessRun process;
	int32 pages = 0;
	int64 bands = 0;
	int64 bytes = 0;
	int64 largestBand = 0;
	double parseSeconds = 0;
	double bandSeconds = 0;
	int64 pixels = 0;
	double floorSeconds = 0; // memset of the bands' bytes
};


bool
ParseJobOutput(const std::string& output, JobFigures& figures)
{
	int pages = 0;
	long long bands = 0, bytes = 0, largest = 0;
	double parse = 0, drawn = 0;
	int read = sscanf(output.c_str(),
		"pages=%d bands=%lld band_bytes=%lld largest_band=%lld "
		"parse_s=%lf bands_s=%lf",
		&pages, &bands, &bytes, &largest, &parse, &drawn);
	if (read != 6)
		return false;
	figures.pages = pages;
	figures.bands = bands;
	figures.bytes = bytes;
	figures.largestBand = largest;
	figures.parseSeconds = parse;
	figures.bandSeconds = drawn;
	// Four bytes a pixel.
	figures.pixels = bytes / 4;
	return true;
}


// Seconds of memset writing totalBytes through a buffer of bandBytes (the
// median of runs). Jobs of many pages are timed on a part and scaled.
double
FloorSeconds(int64 totalBytes, int64 bandBytes, int runs)
{
	const int64 kMostTimed = 4ll << 30;
	if (bandBytes <= 0 || totalBytes <= 0)
		return 0;
	std::vector<uint8> buffer((size_t)bandBytes);
	int64 timed = std::min(totalBytes, std::max(kMostTimed, bandBytes));
	std::vector<double> times;
	for (int i = 0; i < runs; i++) {
		double start = Now();
		int64 done = 0;
		for (; done < timed; done += bandBytes)
			memset(buffer.data(), 0xff, buffer.size());
		double elapsed = Now() - start;
		volatile uint8 sink = buffer[buffer.size() / 2];
		(void)sink;
		times.push_back(elapsed * (double)totalBytes / (double)done);
	}
	std::sort(times.begin(), times.end());
	return times[times.size() / 2];
}


struct Options {
	int runs = 3;
	int longRuns = 1;
	bool longJobs = true;
	std::string only;
	std::string folder;
	std::string png;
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
		else if (arg == "--long-runs" && hasValue)
			options->longRuns = atoi(argv[++i]);
		else if (arg == "--no-long")
			options->longJobs = false;
		else if (arg == "--case" && hasValue)
			options->only = argv[++i];
		else if (arg == "--folder" && hasValue)
			options->folder = argv[++i];
		else if (arg == "--png" && hasValue)
			options->png = argv[++i];
		else if (arg == "--shrink" && hasValue)
			options->shrink = atoi(argv[++i]);
		else
			return false;
	}
	if (!options->png.empty() && options->only.empty())
		return false;
	return options->runs > 0 && options->longRuns > 0 && options->shrink > 0;
}


bool
Selected(const Options& options, const std::string& name)
{
	const std::string& only = options.only;
	return only.empty() || name == only
		|| (name.size() > only.size() && name.compare(0, only.size(), only) == 0
			&& name[only.size()] == '/');
}


std::vector<BenchCase>
PageCases()
{
	std::vector<BenchCase> cases;
	const int64 resolutions[][2] = {{360, 360}, {720, 720}, {1440, 720}};
	for (const auto& r : resolutions) {
		for (bool landscape : {false, true}) {
			for (bool rotate180 : {false, true}) {
				for (bool color : {true, false}) {
					BenchCase c;
					c.xres = r[0];
					c.yres = r[1];
					c.landscape = landscape;
					c.rotate180 = rotate180;
					c.color = color;
					cases.push_back(c);
				}
			}
		}
	}
	return cases;
}


// One-page jobs first, each followed by its long job, so that a long job's
// peak can be set against its one-page peak.
std::vector<BenchCase>
LongCases()
{
	std::vector<BenchCase> cases;
	for (BenchContent content : {BenchContent::kText, BenchContent::kTestPage}) {
		for (int32 pages : {1, content == BenchContent::kText ? 1000 : 200}) {
			BenchCase c;
			c.xres = 1440;
			c.yres = 720;
			c.content = content;
			c.pages = pages;
			cases.push_back(c);
		}
	}
	return cases;
}


class RasterBench {
public:
	RasterBench(const Options& options, const std::string& folder, const std::string& jobProgram) :
		fOptions(options),
		fFolder(folder),
		fJobProgram(jobProgram)
	{
	}

	int Run();

private:
	bool RunJob(const BenchCase& c, int runs, JobFigures& figures);
	void SavePng(const BenchCase& c, const std::string& spool);
	double PeerSeconds(Peer peer, const BenchCase& c);
	void PrintPageCase(const BenchCase& c);
	void PrintLongCase(const BenchCase& c);

	const Options& fOptions;
	std::string fFolder;
	std::string fJobProgram;
	std::map<bool, std::string> fPdfs;
	// Peer seconds by peer, resolution, orientation and colour.
	std::map<std::string, double> fPeerSeconds;
	double fOnePagePeak = 0;
	int fStatus = 0;
};


bool
RasterBench::RunJob(const BenchCase& c, int runs, JobFigures& figures)
{
	std::string file = c.Name();
	std::replace(file.begin(), file.end(), '/', '-');
	std::string spool = fFolder + "/" + file + ".spool";
	if (!WriteBenchSpool(c, spool.c_str())) {
		printf("case=%s failed to spool\n", c.Name().c_str());
		return false;
	}
	figures.process = MedianRun({fJobProgram, spool}, runs, true);
	if (!figures.process.ok || !ParseJobOutput(figures.process.output, figures)) {
		printf("case=%s failed to rasterize\n", c.Name().c_str());
		return false;
	}
	figures.floorSeconds = FloorSeconds(figures.bytes, figures.largestBand, runs);
	SavePng(c, spool);
	return true;
}


void
RasterBench::SavePng(const BenchCase& c, const std::string& spool)
{
	if (fOptions.png.empty() || c.Name() != fOptions.only)
		return;
	ProcessRun run = RunProcess(
		{fJobProgram, spool, "--png", fOptions.png, "--shrink", std::to_string(fOptions.shrink)},
		false);
	printf("# %s %s\n", run.ok ? "wrote" : "could not write", fOptions.png.c_str());
}


// The peers render the same page whatever its half turn, so their figures
// are measured once per resolution, orientation and colour.
double
RasterBench::PeerSeconds(Peer peer, const BenchCase& c)
{
	if (!fPdfs.count(c.landscape) || !HavePeer(peer))
		return -1;
	std::string key = std::to_string((int)peer) + "/" + std::to_string(c.SquareResolution())
		+ (c.landscape ? "L" : "P") + (c.color ? "C" : "M");
	auto found = fPeerSeconds.find(key);
	if (found != fPeerSeconds.end())
		return found->second;
	std::string output = fFolder + "/peer-output";
	ProcessRun run =
		MedianRun(PeerCommand(peer, fPdfs[c.landscape], c.SquareResolution(), c.color, output),
			fOptions.runs, false);
	unlink((output + ".tif").c_str());
	double seconds = run.ok ? run.seconds : -1;
	fPeerSeconds[key] = seconds;
	return seconds;
}


std::string
Ratio(double seconds, double other)
{
	char text[32] = "n/a";
	if (seconds > 0 && other > 0)
		snprintf(text, sizeof(text), "%.3f", seconds / other);
	return text;
}


std::string
Seconds(double seconds)
{
	char text[32] = "n/a";
	if (seconds > 0)
		snprintf(text, sizeof(text), "%.4f", seconds);
	return text;
}


void
RasterBench::PrintPageCase(const BenchCase& c)
{
	JobFigures job;
	if (!RunJob(c, fOptions.runs, job)) {
		fStatus = 1;
		return;
	}
	double time = job.process.seconds;
	double floor = job.floorSeconds;
	double gs = PeerSeconds(Peer::kGhostscript, c);
	double gsBest = PeerSeconds(Peer::kGhostscriptBest, c);
	double gsStart = PeerSeconds(Peer::kGhostscriptStart, c);
	double cairo = PeerSeconds(Peer::kPdftocairo, c);
	printf("case=%s time_s=%.4f mpx_s=%.1f peak_mib=%.1f vs_floor=%s vs_gs=%s "
		   "vs_gs_best=%s vs_pdftocairo=%s gs_s=%s gs_best_s=%s gs_start_s=%s "
		   "pdftocairo_s=%s parse_s=%.4f bands_s=%.4f bands_vs_floor=%s\n",
		c.Name().c_str(), time, job.pixels / time / 1e6, job.process.peakMiB,
		Ratio(time, floor).c_str(), Ratio(time, gs).c_str(), Ratio(time, gsBest).c_str(),
		Ratio(time, cairo).c_str(), Seconds(gs).c_str(), Seconds(gsBest).c_str(),
		Seconds(gsStart).c_str(), Seconds(cairo).c_str(), job.parseSeconds, job.bandSeconds,
		Ratio(job.bandSeconds, floor).c_str());
	fflush(stdout);
}


void
RasterBench::PrintLongCase(const BenchCase& c)
{
	JobFigures job;
	if (!RunJob(c, fOptions.longRuns, job)) {
		fStatus = 1;
		return;
	}
	double time = job.process.seconds;
	double floor = job.floorSeconds;
	double peak = job.process.peakMiB;
	if (c.pages == 1)
		fOnePagePeak = peak;
	printf("case=%s pages=%d time_s=%.3f per_page_s=%.4f mpx_s=%.1f peak_mib=%.1f "
		   "vs_floor=%s vs_one_page_peak=%s parse_s=%.4f bands_s=%.3f bands_vs_floor=%s\n",
		c.Name().c_str(), (int)job.pages, time, time / job.pages, job.pixels / time / 1e6, peak,
		Ratio(time, floor).c_str(), Ratio(peak, fOnePagePeak).c_str(), job.parseSeconds,
		job.bandSeconds, Ratio(job.bandSeconds, floor).c_str());
	double bands = 2.0 * job.largestBand / (1 << 20);
	printf("#   two band bitmaps %.1f MiB; two bands + 64 MiB = %.1f MiB\n", bands, bands + 64);
	fflush(stdout);
}


int
RasterBench::Run()
{
	for (bool landscape : {false, true}) {
		std::string pdf = fFolder + (landscape ? "/landscape.pdf" : "/portrait.pdf");
		if (WriteTestPagePdf(pdf.c_str(), landscape))
			fPdfs[landscape] = pdf;
	}
	printf("# whole processes, cold, median of %d runs (long jobs: %d)\n", fOptions.runs,
		fOptions.longRuns);
	printf("# ours: raster_job SPOOL (start, parse, every band of every page)\n");
	if (fPdfs.empty())
		printf("# no PDF of the test page could be made: peers n/a\n");
	for (Peer peer :
		{Peer::kGhostscript, Peer::kGhostscriptBest, Peer::kGhostscriptStart, Peer::kPdftocairo})
		printf("# peer: %s\n",
			HavePeer(peer) ? CommandLine(PeerCommand(peer, "page.pdf", 1440, true, "out")).c_str()
						   : "not installed, n/a");
	printf("# vs_floor: time over a memset of the bands' bytes (bands_vs_floor: the "
		   "band loop's own time over it); peak_mib: peak resident set of the process\n");
	fflush(stdout);

	for (const BenchCase& c : PageCases())
		if (Selected(fOptions, c.Name()))
			PrintPageCase(c);
	if (fOptions.longJobs)
		for (const BenchCase& c : LongCases())
			if (Selected(fOptions, c.Name()))
				PrintLongCase(c);
	return fStatus;
}


// raster_job is built beside this program.
std::string
JobProgram()
{
	char self[PATH_MAX];
	ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
	if (length <= 0)
		return "raster_job";
	std::string path(self, (size_t)length);
	return path.substr(0, path.rfind('/') + 1) + "raster_job";
}

} // namespace


int
main(int argc, char** argv)
{
	Options options;
	if (!ParseOptions(argc, argv, &options)) {
		fprintf(stderr,
			"usage: %s [--runs N] [--long-runs N] [--no-long] [--case NAME]\n"
			"\t[--folder DIR] [--png FILE [--shrink K]]\n",
			argv[0]);
		return 2;
	}
	std::unique_ptr<TempFolder> temporary;
	std::string folder = options.folder;
	if (folder.empty()) {
		temporary.reset(new TempFolder("raster-bench"));
		folder = temporary->Path();
	} else
		mkdir(folder.c_str(), 0755);
	RasterBench bench(options, folder, JobProgram());
	return bench.Run();
}
