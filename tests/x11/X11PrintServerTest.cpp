// print-server on the X display: the driver's and the sample's windows
// open there, look as they are drawn and are answered with the real
// pointer and keyboard, as a person at the screen answers them; a display
// that cannot be reached is a clear error.

#include <stdlib.h>

#include <memory>
#include <set>

#include <gtest/gtest.h>

#include <Bitmap.h>
#include <Node.h>
#include <PngCodec.h>

#include <PrinterRecordSpace.h>

#include "HostFixture.h"
#include "Process.h"
#include "ScreenComparison.h"
#include "X11TestSupport.h"
#include "XDesktop.h"

namespace {

// A job of the sample shows its windows one after the other, each waiting
// for an answer.
constexpr bigtime_t kWindowWait = 2 * 1000000;

const char* const kBandWindow = "PartialPreview";

class X11PrintServerTest : public HostTest {
protected:
	void Install()
	{
		RunResult install = Run({"--display", "headless", "install"});
		ASSERT_EQ(install.status, 0) << install.err;
	}

	// The add-ons installed and a printer of the sample model.
	void AddSamplePrinter()
	{
		Install();
		RunResult add =
			Run({"--display", "headless", "add-printer", "Desk", "--model", "Tanager T7"});
		ASSERT_EQ(add.status, 0) << add.err;
	}
};


// The job setup dialog and every alert of the job are answered with Enter,
// every band window closed with the window manager's close box; the job goes on after each and
// ends as printed.
TEST_F(X11PrintServerTest, SampleBandWindowsCloseWithTheCloseBox)
{
	AddSamplePrinter();
	Process host;
	ASSERT_TRUE(host.Start(
		{PRINT_SERVER_PATH, "--root", Root(), "--display", "x11", "print", "Desk", "--test-page"},
		Work("out"), Work("err")));
	XDesktop desktop;
	std::set<unsigned long> seen;
	std::vector<std::string> titles;
	bigtime_t deadline = system_time() + 10 * kXWait;
	while (host.Running() && !HasFatalFailure() && system_time() < deadline) {
		std::string title;
		unsigned long id = desktop.WaitForNewWindow(seen, &title, kWindowWait);
		if (id == 0)
			continue;
		seen.insert(id);
		titles.push_back(title);
		if (title == kBandWindow) {
			BPoint closeBox = desktop.CloseBox(id);
			ASSERT_TRUE(XDesktop::Xdotool({"mousemove", std::to_string((int)closeBox.x),
				std::to_string((int)closeBox.y), "click", "1"}));
		} else {
			ASSERT_TRUE(XDesktop::Xdotool(
				{"windowactivate", "--sync", std::to_string(id), "key", "Return"}));
		}
	}
	ASSERT_FALSE(host.Running()) << "the job still waits after " << titles.size() << " windows";
	EXPECT_EQ(host.Wait(), 0) << ReadFile(Work("err"));
	std::string output = ReadFile(Work("out"));
	EXPECT_NE(output.find("the driver finished the job"), std::string::npos) << output;
	// The bands of the page, each shown after the one before was closed,
	// between the page's first and last alert.
	// The job setup dialog came first, Enter pressing its "Print".
	ASSERT_GE(titles.size(), 6u);
	EXPECT_EQ(titles[0], "Desk");
	EXPECT_EQ(titles[1], "Printing document");
	EXPECT_EQ(titles[2], "Scan Page 1");
	EXPECT_EQ(titles[3], kBandWindow);
	EXPECT_EQ(titles[4], kBandWindow);
	EXPECT_EQ(titles.back(), "End of scan page 1");
}


// The printer setup dialog of add-printer, answered by the person at the
// screen: it shows there what the headless display draws of it, and the
// real pointer turns "cm" on and presses "Save".
TEST_F(X11PrintServerTest, PrinterSetupAnsweredWithThePointer)
{
	Install();
	// Nobody answers the dialog on the headless display, so no printer is
	// added there; its snapshot is the dialog as it opens.
	RunResult headless =
		Run({"--display", "headless", "--snapshots", Work("shots"), "add-printer", "Desk"});
	ASSERT_EQ(headless.status, 1) << headless.err;
	std::string error;
	std::unique_ptr<BBitmap> drawn(
		BPngCodec::Read(Work("shots/001-Desk.png").c_str(), BPngCodec::kMaxPixels, &error));
	ASSERT_NE(drawn, nullptr) << error;

	Process host;
	ASSERT_TRUE(
		host.Start({PRINT_SERVER_PATH, "--root", Root(), "--display", "x11", "add-printer", "Desk"},
			Work("out"), Work("err")));
	XDesktop desktop;
	unsigned long id = desktop.WaitForWindow("Desk");
	ASSERT_NE(id, 0u);
	ExpectScreenShows(desktop, id, *drawn, "printer-setup");
	// The middles of the "cm" radio button and of "Save", from their frames
	// in the printer setup window's layout: (10, 45, 60, 60) in the "Units"
	// box at (15, 130) and (227, 215, 308, 235), in the background box at
	// (-1, -1).
	for (BPoint where : {BPoint(49, 181), BPoint(266, 224)})
		ASSERT_TRUE(XDesktop::Click(id, where));
	ASSERT_TRUE(WaitFor([&] { return !host.Running(); })) << "the dialog is still open";
	EXPECT_EQ(host.Wait(), 0) << ReadFile(Work("err"));

	using namespace PrinterRecordSpace;
	BNode printer((Root() + "/settings/printers/Desk").c_str());
	uint8 unit = 9;
	EXPECT_EQ(printer.ReadAttr(kUnit.name, kUnit.type, 0, &unit, 1), 1);
	EXPECT_EQ((int)unit, (int)kUnitCentimetre);
}


TEST_F(X11PrintServerTest, UnreachableDisplayIsAnError)
{
	std::string display = getenv("DISPLAY");
	setenv("DISPLAY", ":9999", 1);
	RunResult result = Run({"--display", "x11", "list-printers"});
	setenv("DISPLAY", display.c_str(), 1);
	EXPECT_EQ(result.status, 2);
	EXPECT_NE(result.err.find("the X display \":9999\" does not answer"), std::string::npos)
		<< result.err;
}

} // namespace
