// Parsing a 1,000-page text spool compared with reading the same bytes
// from the file. Prints parse_s, read_s and their ratio after the runs.

#include <stdio.h>

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <File.h>
#include <Font.h>
#include <PrintJob.h>
#include <View.h>

#include <PaperGeometry.h>
#include <SpoolFile.h>

#include "JobSettingsValues.h"
#include "TempFolder.h"

namespace {

const int kPages = 1000;
const int kLinesPerPage = 60;
std::string sSpoolPath;

// A page of monospaced text, as a text document's print view draws it.
class TextPageView : public BView {
public:
	TextPageView(BRect frame) :
		BView(frame, "text", 0, B_WILL_DRAW)
	{
	}

	void Draw(BRect) override
	{
		SetFont(be_fixed_font);
		char line[96];
		for (int i = 0; i < kLinesPerPage; i++) {
			snprintf(line, sizeof(line),
				"%04d  The quick brown fox jumps over the lazy dog, line %02d.", fPage, i);
			DrawString(line, BPoint(10, 12 + i * 12));
		}
	}

	int fPage = 0;
};

BMessage*
MakeSettings()
{
	JobSettingsValues values;
	values.paper = GetPaperRect(0, 5, 0, 0, true, true);
	values.printable = GetPrintRect(0, 5, 0, 0, true, true);
	return NewJobSettings(values);
}

bool
WriteSpool(const std::string& path)
{
	BPrintJob job("bench");
	job.SetSettings(MakeSettings());
	job.SetOutputPath(path.c_str());
	if (job.BeginJob() != B_OK)
		return false;
	BRect printable = job.PrintableRect();
	TextPageView view(printable.OffsetToCopy(0, 0));
	for (int page = 0; page < kPages && job.CanContinue(); page++) {
		view.fPage = page + 1;
		job.DrawView(&view, view.Bounds(), BPoint(0, 0));
		job.SpoolPage();
	}
	return job.CommitJob() == B_OK;
}

void
BM_ParseSpool(benchmark::State& state)
{
	for (auto _ : state) {
		BFile file(sSpoolPath.c_str(), B_READ_ONLY);
		SpoolFile spool;
		if (!spool.SetTo(&file) || spool.CountPictures() != kPages) {
			state.SkipWithError("spool did not parse");
			break;
		}
	}
}

void
BM_ReadSpoolBytes(benchmark::State& state)
{
	std::vector<char> buffer(1 << 16);
	for (auto _ : state) {
		BFile file(sSpoolPath.c_str(), B_READ_ONLY);
		off_t total = 0;
		ssize_t count;
		while ((count = file.Read(buffer.data(), buffer.size())) > 0)
			total += count;
		benchmark::DoNotOptimize(total);
	}
}

BENCHMARK(BM_ParseSpool)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSpoolBytes)->Unit(benchmark::kMillisecond);

// Keeps the seconds per iteration of each benchmark for the ratio line.
class RatioReporter : public benchmark::ConsoleReporter {
public:
	void ReportRuns(const std::vector<Run>& runs) override
	{
		ConsoleReporter::ReportRuns(runs);
		for (const Run& run : runs) {
			if (run.run_type == Run::RT_Iteration && run.iterations > 0)
				fSeconds[run.run_name.function_name] = run.real_accumulated_time / run.iterations;
		}
	}

	std::map<std::string, double> fSeconds;
};

} // namespace

int
main(int argc, char** argv)
{
	TempFolder folder("bench-spool");
	sSpoolPath = folder / "text.spool";
	if (!WriteSpool(sSpoolPath)) {
		fprintf(stderr, "bench_spool: could not write the spool file\n");
		return 1;
	}

	benchmark::Initialize(&argc, argv);
	RatioReporter reporter;
	benchmark::RunSpecifiedBenchmarks(&reporter);
	double parse = reporter.fSeconds["BM_ParseSpool"];
	double read = reporter.fSeconds["BM_ReadSpoolBytes"];
	if (read > 0)
		printf("parse_s=%.6f read_s=%.6f ratio=%.2f\n", parse, read, parse / read);

	benchmark::Shutdown();
	return 0;
}
