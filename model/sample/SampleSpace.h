#pragma once

#include <Rect.h>
#include <SupportDefs.h>

// Constants of the sample model add-on's print path and utilities: the
// texts of its alerts (each alert's title and text are the same string) and
// where its band windows open.
struct SampleSpace {
	// printdoc rasterizes and shows a page in bands of this many device rows.
	static constexpr int32 kBandHeight = 600;
	static constexpr BRect kBandWindowFrame = BRect(100, 200, 300, 500);

	static constexpr const char* kPrintingDocument = "Printing document";
	// Followed by the page number in decimal.
	static constexpr const char* kScanPage = "Scan Page ";
	static constexpr const char* kEndOfScanPage = "End of scan page ";

	static constexpr const char* kChangeCartridge = "change cartridge";
	static constexpr const char* kHeadClean = "headclean";
	static constexpr const char* kNozzleCheck = "nozzlecheck";

	static constexpr const char* kAlertButton = "OK";
};
