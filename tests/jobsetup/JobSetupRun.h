#pragma once

// config_job as the print server calls it, on a printer named "Desk" whose
// record names a model add-on, answered by the scripted user on the
// headless display (the page setup tests' SetupRun plays the script), and
// where the job setup window's views are in its snapshots.

#include <string.h>

#include <memory>
#include <string>

#include <Message.h>
#include <Node.h>
#include <PrinterRecordSpace.h>

#include "DriverHooks.h"
#include "SetupRun.h"

// The window's title: the printer's name.
inline constexpr const char* kPrinterName = "Desk";

// Runs config_job on given (null for none) while script plays; the result,
// owned, null when config_job returned none. The run must pass.
inline std::unique_ptr<BMessage>
ConfigJob(SetupRun& run, const char* model, BMessage* given, const std::string& script)
{
	TestPrinter printer(model, 0);
	const PrinterAttribute& name = PrinterRecordSpace::kPrinterName;
	EXPECT_GT(
		printer.Node()->WriteAttr(name.name, name.type, 0, kPrinterName, strlen(kPrinterName) + 1),
		0);
	BMessage* result = nullptr;
	ScriptOutcome outcome = run.Play(script, [&] { result = config_job(printer.Node(), given); });
	EXPECT_EQ(outcome.status, B_OK) << outcome.message.String();
	return std::unique_ptr<BMessage>(result);
}

// Whether two messages have the same what and fields: the same flattened
// bytes.
inline bool
SameMessage(const BMessage& a, const BMessage& b)
{
	ssize_t size = a.FlattenedSize();
	if (size != b.FlattenedSize())
		return false;
	std::string bytesA(size, '\0');
	std::string bytesB(size, '\0');
	return a.Flatten(&bytesA[0], size) == B_OK && b.Flatten(&bytesB[0], size) == B_OK
		&& bytesA == bytesB;
}

// Where the job setup window's views are, in window coordinates.
struct JobSetupFrames {
	// "Print" tab.
	static BRect PrintStyle();
	static BRect PageOrder();
	// "Options" tab.
	static BRect Mode();
	static BRect Quality();
	// "Utilities" tab: the ink view of an add-on with inks inks.
	static BRect InkView(int inks);
};
