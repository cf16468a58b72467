// Preview pages of a two-page Letter test page job: each iteration changes
// the page, so that the page's pictures are decoded, drawn at one pixel per
// point, turned and greyed as the job says. Portrait, landscape and both
// turned by 180 degrees, colour and mono; the goal is well under 50 ms per
// page change.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <Bitmap.h>
#include <File.h>

#include <PreviewSpoolBitmap.h>
#include <SpoolFile.h>

#include "BenchJob.h"
#include "TempFolder.h"

namespace {

struct PreviewCase {
	const char* name;
	bool landscape;
	bool rotate180;
	bool color;
};

const PreviewCase kCases[] = {
	{"portrait/colour", false, false, true},
	{"portrait/mono", false, false, false},
	{"portrait180/colour", false, true, true},
	{"portrait180/mono", false, true, false},
	{"landscape/colour", true, false, true},
	{"landscape/mono", true, false, false},
	{"landscape180/colour", true, true, true},
	{"landscape180/mono", true, true, false},
};

TempFolder* sFolder = nullptr;

void
BM_PageChange(benchmark::State& state, PreviewCase c)
{
	BenchCase job;
	job.landscape = c.landscape;
	job.rotate180 = c.rotate180;
	job.color = c.color;
	job.pages = 2;
	std::string path = *sFolder / (std::string("job-") + std::to_string(state.thread_index()));
	if (!WriteBenchSpool(job, path.c_str())) {
		state.SkipWithError("cannot write the spool file");
		return;
	}
	BFile file(path.c_str(), B_READ_ONLY);
	SpoolFile spool;
	if (!spool.SetTo(&file) || spool.CountPictures() != 2) {
		state.SkipWithError("spool did not parse");
		return;
	}
	PreviewSpoolBitmap page(&spool);
	if (page.Bitmap() == nullptr) {
		state.SkipWithError("no page bitmap");
		return;
	}
	int32 number = 1;
	for (auto _ : state) {
		spool.ReadPreviewPage(number, &page);
		benchmark::DoNotOptimize(page.Bitmap()->Bits());
		number = 3 - number;
	}
}

}	// namespace

int
main(int argc, char** argv)
{
	TempFolder folder("preview-bench");
	sFolder = &folder;
	for (const PreviewCase& c : kCases) {
		benchmark::RegisterBenchmark((std::string("page_change/letter-test-page/") + c.name).c_str(),
			BM_PageChange, c)->Unit(benchmark::kMillisecond);
	}
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
