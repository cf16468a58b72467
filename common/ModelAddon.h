#pragma once

// The interface between the driver and a model add-on: the names of the
// symbols a model add-on exports, the layout of its tables and the
// signatures of its functions. Both images include this header; a model
// add-on defines the symbols with C linkage and default visibility.

#include <SupportDefs.h>

class InkLevelGroup;
class PrinterInfo;
class SpoolFile;

// A row of support_paper_feeder and support_paper_media. The list ends at
// the first negative id; entries are identified by position, never by id.
struct ModelListRow {
	int32 id;
	const char* name;
};

// A row of support_quality_color and support_quality_mono.
struct ModelQualityRow {
	const char* name; // not read by the driver
	int16 xres; // dpi
	int16 yres; // dpi
	uint8 reserved1; // carried unread by the driver
	uint8 reserved2;
};

// A row of support_quality_index_color/_mono, one per medium position:
// the medium offers quality rows first ... first + count - 1.
struct ModelQualityIndexRow {
	int32 first;
	int16 count;
	int16 defaultOffset; // offset from first, less than count
};

extern "C" {
typedef int32 (*model_printdoc_func)(PrinterInfo* printer, SpoolFile* spool);
typedef bool (*model_inkinfo_func)(PrinterInfo* printer, InkLevelGroup* group);
// 0: the levels were filled in; 1: the printer cannot be reached; any other
// value: the printer is busy.
typedef int32 (*model_inklevel_func)(PrinterInfo* printer, InkLevelGroup* group);
typedef int32 (*model_utility_func)(PrinterInfo* printer);
}

// Symbol names, matched exactly ("Minimun"/"Maximun" as published).
struct ModelAddonSpace {
	static constexpr const char* kMinimumPageWidth = "MinimunPageWidth";
	static constexpr const char* kMinimumPageHeight = "MinimunPageHeight";
	static constexpr const char* kMaximumPageWidth = "MaximunPageWidth";
	static constexpr const char* kMaximumPageHeight = "MaximunPageHeight";
	static constexpr const char* kNumberOfInks = "number_of_inks";
	static constexpr const char* kPaperFeeder = "support_paper_feeder";
	static constexpr const char* kAuthor = "Author";
	static constexpr const char* kSupportColorPrint = "SupportColorPrint";
	static constexpr const char* kPaperMedia = "support_paper_media";
	static constexpr const char* kQualityColor = "support_quality_color";
	static constexpr const char* kQualityIndexColor = "support_quality_index_color";
	static constexpr const char* kQualityMono = "support_quality_mono";
	static constexpr const char* kQualityIndexMono = "support_quality_index_mono";
	static constexpr const char* kNozzleCheck = "nozzlecheck";
	static constexpr const char* kHeadClean = "headclean";
	static constexpr const char* kChangeCartridge = "changecartridge";
	static constexpr const char* kInkInfo = "inkinfo";
	static constexpr const char* kInkLevel = "inklevel";
	static constexpr const char* kPrintDocument = "printdoc";

	// The folder of model add-ons inside the common add-ons directory.
	static constexpr const char* kAddonFolder = "Zentrova Addon";
};
