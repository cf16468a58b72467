#pragma once

// Runs of the page setup dialog as the print server makes them, answered
// by the scripted user through real input on the headless display: a
// printer node whose record names a model add-on and a unit, config_page
// or the window's Go on this thread while a script plays, and what the
// snapshots the script took show.

#include <string>

#include <gtest/gtest.h>

#include <Message.h>
#include <Node.h>
#include <String.h>

#include "SettingPictures.h"
#include "TempFolder.h"

class BBitmap;

// A printer's node: a folder with the driver's printer record.
class TestPrinter {
public:
	TestPrinter(const char* model, uint8 unit);
	BNode* Node() { return &fNode; }

private:
	TempFolder fFolder{"pagesetup-printer"};
	BNode fNode;
};

struct ScriptOutcome {
	status_t status = B_ERROR;
	BString message;
};

// Plays script while run() opens the dialog and waits for its end on this
// thread. Snapshots named without a folder go into the run's folder,
// SnapshotPath() there.
class SetupRun {
public:
	SetupRun();
	std::string SnapshotPath(const char* name) const { return fFolder / name; }

	template <typename Run> ScriptOutcome Play(const std::string& script, Run run)
	{
		Start(script);
		run();
		return Stop();
	}

	// config_page on the printer; the result (null or owned by the caller)
	// in *result.
	ScriptOutcome ConfigPage(const char* model, uint8 unit, BMessage* given,
		const std::string& script, BMessage** result);
	// A page setup window, loaded with model, run by Go on settings.
	ScriptOutcome Window(
		const char* model, uint8 unit, BMessage* settings, const std::string& script);

private:
	void Start(const std::string& script);
	ScriptOutcome Stop();

	TempFolder fFolder{"pagesetup-run"};
};

// A script's snapshot, null (and a failure) when it cannot be read.
BBitmap* ReadSnapshot(const std::string& path);

// Whether the snapshot shows picture in frame (window coordinates): placed
// somewhere with its top-left corner in the frame, every pixel of it that
// lies in the frame as the picture has it, and most of it in the frame.
::testing::AssertionResult ShowsPicture(
	const BBitmap& snapshot, const SettingPicture& picture, BRect frame);

// Where the page setup window's pictures are, in window coordinates.
struct PageSetupFrames {
	static BRect PrintStyle();
	static BRect PageOrder();
	static BRect Mode();
	static BRect Quality();
};

// The sample model add-on's page limits in a unit (0 inches, 1 cm).
struct SampleLimits {
	explicit SampleLimits(uint8 unit);
	float minWidth, minHeight, maxWidth, maxHeight;
};
