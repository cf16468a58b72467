#pragma once

// The job settings the host puts into a spool file, with the keys, types
// and defaults of the shared job settings table: defaults for a printer that
// has none, and the command line's job options on top of them.

#include <string>
#include <vector>

#include <SupportDefs.h>

#include "OptionText.h"
#include "PageList.h"

class BMessage;
struct JobSettingsKey;

class JobSettings {
public:
	// A4, portrait, Standard area, colour, medium 0, feeder 0, one copy, all
	// pages, 360 x 360 dpi, scaling 100.
	static void SetDefaults(BMessage* settings);

	// Fills in every key the driver requires that settings lack, from the
	// defaults; keys present are kept.
	static void Complete(BMessage* settings);

	// Looks at args[*index]: a job option (with its value) is checked,
	// remembered and skipped; anything else is left to the caller. On a bad
	// value *error names the option and the problem.
	Consumed Consume(const std::vector<std::string>& args, size_t* index, std::string* error);

	bool HasOptions() const { return !fChanges.empty() || !fPages.IsEmpty(); }
	// The pages --pages chose; empty for every page.
	const PageList& Pages() const { return fPages; }
	// The pages to print in their place, as the job setup dialog chose them.
	void SetPages(const PageList& pages) { fPages = pages; }
	// Whether an option sets key.
	bool Sets(const JobSettingsKey& key) const;

	// Writes the remembered options into settings and recomputes the paper
	// and printable rectangles; unit is the printer's (PrinterRecordSpace).
	// The page range is always the one of the options, every page without
	// --pages, since the host spools the pages it names.
	void Apply(BMessage* settings, uint8 unit) const;

	// The paper-size table identifier for a name ("A4", "letter",
	// "Letter(8.5x11in)") or a number 1-20; -1 when unknown or ambiguous.
	static int32 PaperId(const char* name, std::string* error);

	// Recomputes "paper_rect" and "printable_rect" from the size,
	// orientation and style keys.
	static void UpdateRects(BMessage* settings, uint8 unit);

	// Whether the settings' printable area and resolution can be rasterized:
	// a valid area and a band across it, one row high, that a bitmap can
	// hold. The band rasterizer draws square pixels at the larger of the two
	// resolutions, across the printable width (its height in landscape). A
	// job that fails here would print no band at all; *why says why.
	static bool FitsBands(const BMessage& settings, std::string* why);

private:
	struct Change {
		const JobSettingsKey* key;
		int64 value;
	};

	bool ParseValue(const std::string& option, const std::string& value, std::string* error);
	void Remember(const JobSettingsKey& key, int64 value);

	std::vector<Change> fChanges;
	PageList fPages;
};
