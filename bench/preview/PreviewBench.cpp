// The print preview on a two-page Letter test page job. page_change: each
// iteration changes the page, so that its pictures are decoded, drawn at
// one pixel per point, turned and greyed as the job says; page_change_shown
// adds the page view's update and the window's redraw. Portrait, landscape
// and both turned by 180 degrees, colour and mono. zoom_change: the view of
// the preview window's size goes to the next zoom of the preview's list
// (10% to 300%, then 500%) and the window redraws it; zoom_change_to_500
// goes from 100% to 500% and back, the largest page there is.
// zoom_change_window and page_change_window do the same through the print
// preview window itself, shown by its Go() as take_job shows it: a preset
// chosen in its zoom menu, or its ">" and "<" pressed, each until the window
// has drawn the result. The goal is well under 50 ms for a page change and
// for a zoom change.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <Bitmap.h>
#include <File.h>
#include <Menu.h>
#include <MenuField.h>
#include <MenuItem.h>
#include <Messenger.h>
#include <ScrollView.h>
#include <Window.h>
#include <WindowServer.h>

#include <PreviewSpoolBitmap.h>
#include <PreviewView.h>
#include <PreviewWindow.h>
#include <PreviewWindowSpace.h>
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

const bigtime_t kWait = 20 * 1000000;

TempFolder* sFolder = nullptr;

// A parsed two-page test page job and its preview bitmap.
class PreviewJob {
public:
	bool Open(const PreviewCase& c)
	{
		BenchCase job;
		job.landscape = c.landscape;
		job.rotate180 = c.rotate180;
		job.color = c.color;
		job.pages = 2;
		std::string path = *sFolder / (std::string("job-") + std::to_string(fCount++));
		if (!WriteBenchSpool(job, path.c_str()))
			return false;
		fFile.SetTo(path.c_str(), B_READ_ONLY);
		if (!fSpool.SetTo(&fFile) || fSpool.CountPictures() != 2)
			return false;
		fPage = std::make_unique<PreviewSpoolBitmap>(&fSpool);
		return fPage->Bitmap() != nullptr;
	}

	// Shows the other page.
	void Turn()
	{
		fNumber = 3 - fNumber;
		fSpool.ReadPreviewPage(fNumber, fPage.get());
	}

	BBitmap* Bitmap() const { return fPage->Bitmap(); }
	SpoolFile* Spool() { return &fSpool; }

private:
	static int fCount;
	BFile fFile;
	SpoolFile fSpool;
	std::unique_ptr<PreviewSpoolBitmap> fPage;
	int32 fNumber = 2;
};

int PreviewJob::fCount = 0;

// The preview window's page area on a 1024 x 768 screen: the window is 600
// x 738, the view (0, 86, 586, 724) in a scroll view with both bars.
class PreviewShow {
public:
	explicit PreviewShow(BBitmap* bitmap)
	{
		fWindow = new BWindow(BRect(0, 0, 600, 738), "Print Preview", B_DOCUMENT_WINDOW, 0);
		fView = new PreviewView(BRect(0, 86, 586, 724), bitmap, 1.0f);
		fWindow->AddChild(new BScrollView(
			"ImageScroll", fView, B_FOLLOW_ALL_SIDES, B_WILL_DRAW, true, true, B_FANCY_BORDER));
		fWindow->Show();
		fMessenger = BMessenger(fWindow);
		BWindowServer::WaitUntilIdle(fMessenger, kWait);
	}

	~PreviewShow()
	{
		fWindow->Lock();
		fWindow->Quit();
		BWindowServer::WaitUntilGone(fMessenger, kWait);
	}

	// Runs change with the window locked, updates the view and waits until
	// the window has drawn it.
	template <class Change> bool Show(Change change)
	{
		fWindow->Lock();
		change(fView);
		fView->Update();
		fWindow->Unlock();
		return BWindowServer::WaitUntilIdle(fMessenger, kWait) == B_OK;
	}

private:
	BWindow* fWindow = nullptr;
	PreviewView* fView = nullptr;
	BMessenger fMessenger;
};

// The print preview window of a job, run by Go() on a thread of its own
// as take_job runs it, and worked by the messages of its controls.
class PreviewWindowShow {
public:
	explicit PreviewWindowShow(SpoolFile* spool)
	{
		PreviewWindow* window = new PreviewWindow(spool);
		fMessenger = BMessenger(window);
		fGo = std::thread([window] { window->Go(true); });
		fShown = BWindowServer::WaitForWindow(PreviewWindowSpace::kWindowTitle, kWait, &fMessenger)
				== B_OK
			&& BWindowServer::WaitUntilIdle(fMessenger, kWait) == B_OK;
	}

	~PreviewWindowShow()
	{
		fMessenger.SendMessage(PreviewWindowSpace::kMsgCancel);
		fGo.join();
	}

	bool Shown() const { return fShown; }

	// Chooses the zoom menu's preset at index, as the menu does: the item
	// marked, then its message.
	bool ChooseZoom(int32 index)
	{
		BLooper* looper = nullptr;
		if (!fMessenger.LockTarget())
			return false;
		fMessenger.Target(&looper);
		BMenu* menu = ZoomMenu(static_cast<BWindow*>(looper));
		if (menu != nullptr)
			menu->ItemAt(index)->SetMarked(true);
		looper->Unlock();
		return menu != nullptr && Send(PreviewWindowSpace::kMsgMenuZoom);
	}

	// Sends what a control sends and waits until the window has drawn
	// the result.
	bool Send(uint32 what)
	{
		return fMessenger.SendMessage(what) == B_OK
			&& BWindowServer::WaitUntilIdle(fMessenger, kWait) == B_OK;
	}

private:
	static BMenu* ZoomMenu(BView* view)
	{
		if (BMenuField* field = dynamic_cast<BMenuField*>(view))
			return field->Menu();
		for (int32 i = 0; i < view->CountChildren(); i++) {
			if (BMenu* menu = ZoomMenu(view->ChildAt(i)))
				return menu;
		}
		return nullptr;
	}

	static BMenu* ZoomMenu(BWindow* window)
	{
		for (int32 i = 0; i < window->CountChildren(); i++) {
			if (BMenu* menu = ZoomMenu(window->ChildAt(i)))
				return menu;
		}
		return nullptr;
	}

	BMessenger fMessenger;
	std::thread fGo;
	bool fShown = false;
};

void
BM_PageChange(benchmark::State& state, PreviewCase c)
{
	PreviewJob job;
	if (!job.Open(c)) {
		state.SkipWithError("cannot spool or parse the job");
		return;
	}
	for (auto _ : state) {
		job.Turn();
		benchmark::DoNotOptimize(job.Bitmap()->Bits());
	}
}

void
BM_PageChangeShown(benchmark::State& state, PreviewCase c)
{
	PreviewJob job;
	if (!job.Open(c)) {
		state.SkipWithError("cannot spool or parse the job");
		return;
	}
	PreviewShow show(job.Bitmap());
	for (auto _ : state) {
		if (!show.Show([&](PreviewView*) { job.Turn(); })) {
			state.SkipWithError("the window did not draw");
			break;
		}
	}
}

void
BM_ZoomChange(benchmark::State& state, std::vector<float> zooms)
{
	PreviewJob job;
	if (!job.Open(kCases[0])) {
		state.SkipWithError("cannot spool or parse the job");
		return;
	}
	job.Turn();
	PreviewShow show(job.Bitmap());
	size_t next = 0;
	for (auto _ : state) {
		float zoom = zooms[next];
		next = (next + 1) % zooms.size();
		if (!show.Show([&](PreviewView* view) { view->SetZoomScale(zoom); })) {
			state.SkipWithError("the window did not draw");
			break;
		}
	}
}

// Runs change(show, n) as the n-th iteration on the preview window of a
// job of case c.
template <class Change>
void
RunPreviewWindow(benchmark::State& state, const PreviewCase& c, Change change)
{
	PreviewJob job;
	if (!job.Open(c)) {
		state.SkipWithError("cannot spool or parse the job");
		return;
	}
	PreviewWindowShow show(job.Spool());
	if (!show.Shown()) {
		state.SkipWithError("the preview window did not show");
		return;
	}
	int32 n = 0;
	for (auto _ : state) {
		if (!change(show, n++)) {
			state.SkipWithError("the window did not draw");
			break;
		}
	}
}

void
BM_ZoomChangeWindow(benchmark::State& state)
{
	RunPreviewWindow(state, kCases[0], [](PreviewWindowShow& show, int32 n) {
		return show.ChooseZoom(n % PreviewWindowSpace::kZoomCount);
	});
}

void
BM_PageChangeWindow(benchmark::State& state, PreviewCase c)
{
	RunPreviewWindow(state, c, [](PreviewWindowShow& show, int32 n) {
		return show.Send(
			n % 2 == 0 ? PreviewWindowSpace::kMsgNextPage : PreviewWindowSpace::kMsgPreviousPage);
	});
}

} // namespace

int
main(int argc, char** argv)
{
	TempFolder folder("preview-bench");
	sFolder = &folder;
	const std::string job = "/letter-test-page/";
	for (const PreviewCase& c : kCases) {
		benchmark::RegisterBenchmark(("page_change" + job + c.name).c_str(), BM_PageChange, c)
			->Unit(benchmark::kMillisecond);
	}
	for (const PreviewCase& c : kCases) {
		benchmark::RegisterBenchmark(
			("page_change_shown" + job + c.name).c_str(), BM_PageChangeShown, c)
			->Unit(benchmark::kMillisecond)
			->UseRealTime();
	}
	benchmark::RegisterBenchmark("zoom_change/letter-test-page", BM_ZoomChange,
		std::vector<float>{0.1f, 0.25f, 0.5f, 1, 2, 3, 5})
		->Unit(benchmark::kMillisecond)
		->UseRealTime();
	benchmark::RegisterBenchmark(
		"zoom_change_to_500/letter-test-page", BM_ZoomChange, std::vector<float>{1, 5})
		->Unit(benchmark::kMillisecond)
		->UseRealTime();
	for (const PreviewCase& c : kCases) {
		benchmark::RegisterBenchmark(
			("page_change_window" + job + c.name).c_str(), BM_PageChangeWindow, c)
			->Unit(benchmark::kMillisecond)
			->UseRealTime();
	}
	benchmark::RegisterBenchmark("zoom_change_window/letter-test-page", BM_ZoomChangeWindow)
		->Unit(benchmark::kMillisecond)
		->UseRealTime();
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
