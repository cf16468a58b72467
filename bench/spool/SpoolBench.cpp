// Parsing a 1,000-page text spool compared with reading the same bytes
// from the file. Prints parse_s, read_s and their ratio after the runs, and
// check_s: checking every page's picture alone, its bytes already in
// memory, the part of parsing that is not reading.

#include <stdio.h>
#include <string.h>

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <File.h>
#include <Font.h>
#include <Picture.h>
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

// Where each page record's picture lies in the file's bytes: after the
// header's offset of the first record, each record is 60 platform bytes,
// the 16-byte frame and the picture.
std::vector<std::pair<size_t, size_t>>
FindPictures(const std::vector<uint8>& bytes)
{
	const size_t kRecordPrefix = 60 + 16;
	std::vector<std::pair<size_t, size_t>> pictures;
	int64 first;
	memcpy(&first, bytes.data() + 8, sizeof(first));
	size_t place = (size_t)first + kRecordPrefix;
	size_t size;
	while (place + BPicture::_FlattenedHeaderSize() <= bytes.size()
		&& BPicture::_FlattenedSize(bytes.data() + place, &size) == B_OK
		&& size <= bytes.size() - place) {
		pictures.push_back({place, size});
		place += size + kRecordPrefix;
	}
	return pictures;
}

void
BM_CheckSpoolPictures(benchmark::State& state)
{
	std::vector<uint8> bytes;
	BFile file(sSpoolPath.c_str(), B_READ_ONLY);
	off_t size;
	if (file.GetSize(&size) == B_OK) {
		bytes.resize((size_t)size);
		if (file.ReadAt(0, bytes.data(), bytes.size()) != (ssize_t)size)
			bytes.clear();
	}
	std::vector<std::pair<size_t, size_t>> pictures = FindPictures(bytes);
	if (pictures.size() != (size_t)kPages) {
		state.SkipWithError("pictures not found");
		return;
	}
	for (auto _ : state) {
		for (const auto& [place, length] : pictures) {
			if (BPicture::_CheckFlattened(bytes.data() + place, length) != B_OK) {
				state.SkipWithError("picture did not check");
				return;
			}
		}
	}
}

BENCHMARK(BM_ParseSpool)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSpoolBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckSpoolPictures)->Unit(benchmark::kMillisecond);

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
	double check = reporter.fSeconds["BM_CheckSpoolPictures"];
	if (read > 0)
		printf(
			"parse_s=%.6f read_s=%.6f ratio=%.2f check_s=%.6f\n", parse, read, parse / read, check);

	benchmark::Shutdown();
	return 0;
}
