/*
 * Turns job options into keys of a settings message and checks that the result can be rasterized.
 * Consume matches an option and Remember queues its key and value, while page choices are kept
 * apart in fPages. Nothing reaches a message until Apply, which writes the page range, replays the
 * queue in order, fills gaps through Complete and recomputes the rectangles if the geometry
 * changed. FitsBands reads a finished message, one that already has its rectangles and resolution.
 */
#include "JobSettings.h"

#include <string.h>
#include <strings.h>

#include <math.h>
#include <stdio.h>

#include <Bitmap.h>
#include <JobSettingsSpace.h>
#include <Message.h>
#include <PaperGeometry.h>
#include <PrinterRecordSpace.h>

#include "OptionText.h"

namespace {

using namespace JobSettingsSpace;

// Sets a key to value, replacing whatever the key held (the dialogs add a
// missing key and replace a present one).
void
SetKey(BMessage* settings, const JobSettingsKey& key, double value)
{
	settings->RemoveName(key.name);
	// A double holds every int32 exactly, so one parameter serves all four types. A key of another
	// type would stay removed, as no case adds it back.
	switch (key.type) {
		case B_BOOL_TYPE:
			settings->AddBool(key.name, value != 0);
			break;
		case B_INT32_TYPE:
			settings->AddInt32(key.name, (int32)value);
			break;
		case B_INT64_TYPE:
			settings->AddInt64(key.name, (int64)value);
			break;
		case B_FLOAT_TYPE:
			settings->AddFloat(key.name, (float)value);
			break;
	}
}

// Whether name is the table name, or the part of it before the parenthesis.
bool
NameMatches(const char* tableName, const char* name)
{
	if (strcasecmp(tableName, name) == 0)
		return true;
	// For "Letter(8.5x11in)" the part before the parenthesis is "Letter", so "letter" matches too;
	// a table name without a parenthesis matches only in full.
	const char* parenthesis = strchr(tableName, '(');
	if (parenthesis == nullptr)
		return false;
	std::string shortName = Trimmed(std::string(tableName, parenthesis - tableName));
	return strcasecmp(shortName.c_str(), name) == 0;
}

// Options without a value and the key each sets.
struct Flag {
	const char* option;
	const JobSettingsKey* key;
	int64 value;
};

// Opposite flags share a key, so the later one wins when Apply replays them: --landscape and then
// --portrait leaves orientation 0.
const Flag kFlags[] = {
	{"--landscape", &kOrientation, 1},
	{"--portrait", &kOrientation, 0},
	{"--rotate-180", &kRotate180, 1},
	{"--centered", &kPrintableStyle, 0},
	{"--standard", &kPrintableStyle, 1},
	{"--collate", &kCollateOrder, 1},
	{"--reverse", &kReverseOrder, 1},
	{"--mono", &kPrintingColor, 0},
	{"--color", &kPrintingColor, 1},
	{"--preview", &kPreview, 1},
};

// Each name here needs a branch in ParseValue, which would otherwise accept the option and
// silently drop its value.
const char* const kValueOptions[] = {
	"--paper",
	"--copies",
	"--pages",
	"--media",
	"--quality",
	"--resolution",
};

} // namespace


void
JobSettings::SetDefaults(BMessage* settings)
{
	settings->MakeEmpty();
	Complete(settings);
}


void
JobSettings::Complete(BMessage* settings)
{
	for (const JobSettingsKey* key : kKeys) {
		if (key->hostDefault == JobSettingsKey::kValue && !Has(*settings, *key))
			SetKey(settings, *key, key->value);
	}
	// The rectangles come last because they derive from size, orientation and style keys that the
	// loop may just have filled. If either is missing both are recomputed, so that the two agree.
	if (!Has(*settings, kPaperRect) || !Has(*settings, kPrintableRect))
		UpdateRects(settings, PrinterRecordSpace::kUnitInch);
}


int32
JobSettings::PaperId(const char* name, std::string* error)
{
	int64 number;
	// A number in this range is settled here and not tried as a name: "0" parses but is refused,
	// and the name searches below skip id 0 as well.
	if (ParseInteger(name, 0, INT32_MAX, &number)) {
		if (number >= 1 && number < PaperGeometrySpace::kPageInfoCount)
			return (int32)number;
		*error = "paper size number must be 1-20, not " + std::string(name);
		return -1;
	}
	// Full names go first, so an exact name wins even when its short form fits several sizes.
	for (int32 id = 1; id < PaperGeometrySpace::kPageInfoCount; id++) {
		const PageInfo& info = g_support_page_info[id];
		if (strcasecmp(info.inchName, name) == 0 || strcasecmp(info.cmName, name) == 0)
			return id;
	}
	int32 found = -1;
	for (int32 id = 1; id < PaperGeometrySpace::kPageInfoCount; id++) {
		const PageInfo& info = g_support_page_info[id];
		if (!NameMatches(info.inchName, name) && !NameMatches(info.cmName, name))
			continue;
		// An entry that matches by both its inch and its centimetre name counts once; only a
		// second entry makes the name ambiguous.
		if (found >= 0) {
			*error = std::string("paper size \"") + name + "\" is ambiguous; give its number";
			return -1;
		}
		found = id;
	}
	if (found < 0)
		*error = std::string("unknown paper size \"") + name + "\"";
	return found;
}


Consumed
JobSettings::Consume(const std::vector<std::string>& args, size_t* index, std::string* error)
{
	const std::string& option = args[*index];
	for (const Flag& flag : kFlags) {
		if (option == flag.option) {
			Remember(*flag.key, flag.value);
			(*index)++;
			return Consumed::kConsumed;
		}
	}
	for (const char* name : kValueOptions) {
		if (option != name)
			continue;
		if (*index + 1 >= args.size()) {
			*error = option + " needs a value";
			return Consumed::kBadOption;
		}
		// The index moves only after the value passes, so after a bad one it still points at the
		// option.
		if (!ParseValue(option, args[*index + 1], error))
			return Consumed::kBadOption;
		*index += 2;
		return Consumed::kConsumed;
	}
	return Consumed::kNotAnOption;
}


bool
JobSettings::ParseValue(const std::string& option, const std::string& value, std::string* error)
{
	int64 number = 0;
	if (option == "--paper") {
		int32 id = PaperId(value.c_str(), error);
		if (id < 0)
			return false;
		Remember(kPaperSize, id);
	} else if (option == "--copies") {
		if (!ParseInteger(value, 1, 99, &number)) {
			*error = "--copies must be a number from 1 to 99, not \"" + value + "\"";
			return false;
		}
		Remember(kCopies, number);
	} else if (option == "--media" || option == "--quality") {
		if (!ParseInteger(value, 0, 255, &number)) {
			*error = option + " must be a number from 0 to 255, not \"" + value + "\"";
			return false;
		}
		Remember(option == "--media" ? kPaperKind : kQuality, number);
	} else if (option == "--pages") {
		if (!PageList::Parse(value, &fPages, error))
			return false;
	} else if (option == "--resolution") {
		// "360x720" splits at index 3 into 360 and 720. Both halves must pass before either is
		// remembered, so a bad value leaves no half-set resolution.
		size_t x = value.find_first_of("xX");
		int64 xres = 0;
		int64 yres = 0;
		if (x == std::string::npos || !ParseInteger(value.substr(0, x), 1, 9600, &xres)
			|| !ParseInteger(value.substr(x + 1), 1, 9600, &yres)) {
			*error = "--resolution must be XxY in dpi (1-9600), not \"" + value + "\"";
			return false;
		}
		Remember(kXRes, xres);
		Remember(kYRes, yres);
	}
	return true;
}


void
JobSettings::Remember(const JobSettingsKey& key, int64 value)
{
	fChanges.push_back({&key, value});
}


bool
JobSettings::Sets(const JobSettingsKey& key) const
{
	for (const Change& change : fChanges) {
		// Compares addresses, so key must be the table's own object, not a copy of it.
		if (change.key == &key)
			return true;
	}
	return false;
}


void
JobSettings::Apply(BMessage* settings, uint8 unit) const
{
	// The page range is the job's own: without a list, every page prints.
	SetKey(settings, kFirstPage, fPages.First());
	SetKey(settings, kLastPage, fPages.Last());
	bool geometryChanged = false;
	for (const Change& change : fChanges) {
		SetKey(settings, *change.key, (double)change.value);
		geometryChanged |= change.key == &kPaperSize || change.key == &kOrientation
			|| change.key == &kPrintableStyle;
	}
	// Runs before UpdateRects so that geometry keys the options left out are filled in first.
	// Rectangles that Complete adds are in inches; a geometry change redoes them in the printer's
	// unit.
	Complete(settings);
	if (geometryChanged)
		UpdateRects(settings, unit);
}


void
JobSettings::UpdateRects(BMessage* settings, uint8 unit)
{
	int32 id = (int32)kPaperSize.value;
	int32 orientation = (int32)kOrientation.value;
	bool standard = kPrintableStyle.value != 0;
	float width = 0;
	float height = 0;
	settings->FindInt32(kPaperSize.name, &id);
	settings->FindInt32(kOrientation.name, &orientation);
	settings->FindBool(kPrintableStyle.name, &standard);
	settings->FindFloat(kUserPaperWidth.name, &width);
	settings->FindFloat(kUserPaperHeight.name, &height);
	if (id < 0 || id >= PaperGeometrySpace::kPageInfoCount) {
		// Storing the default size as well keeps the key in step with the rectangles computed from
		// it.
		id = (int32)kPaperSize.value;
		SetKey(settings, kPaperSize, id);
	}
	// The dialogs read orientations above 1 as portrait.
	bool portrait = orientation != 1;
	int cm = unit == PrinterRecordSpace::kUnitCentimetre ? 1 : 0;
	settings->RemoveName(kPaperRect.name);
	settings->AddRect(kPaperRect.name, GetPaperRect(cm, id, width, height, standard, portrait));
	settings->RemoveName(kPrintableRect.name);
	settings->AddRect(kPrintableRect.name, GetPrintRect(cm, id, width, height, standard, portrait));
}


bool
JobSettings::FitsBands(const BMessage& settings, std::string* why)
{
	BRect printable;
	int64 xres = 0;
	int64 yres = 0;
	int32 orientation = 0;
	// The negated comparisons also refuse NaN, which would slip through a plain "less than 1"
	// test.
	if (settings.FindRect(kPrintableRect.name, &printable) != B_OK || !printable.IsValid()
		|| !(printable.Width() >= 1) || !(printable.Height() >= 1)) {
		*why = "the job settings have no usable printable area";
		return false;
	}
	if (settings.FindInt64(kXRes.name, &xres) != B_OK
		|| settings.FindInt64(kYRes.name, &yres) != B_OK || xres < 1 || yres < 1) {
		*why = "the job settings have no usable resolution";
		return false;
	}
	settings.FindInt32(kOrientation.name, &orientation);
	double across = orientation != 0 ? printable.Height() : printable.Width();
	// A point is 1/72 inch: 576 points at 360x720 dpi take the larger 720 and give 5760 pixels.
	double pixels = ceil(across * (double)(xres > yres ? xres : yres) / 72.0);
	// Far beyond any bitmap; also keeps the probe's bounds finite and exact.
	bool fits = pixels < (double)(1 << 24);
	if (fits) {
		// A band as the rasterizer draws it in page orientation, then turns:
		// one row of the width, and one column of it as the height.
		float extent = (float)pixels;
		// The bitmaps are only probes and nothing is drawn in them, so clearing their bits would
		// be wasted work.
		const uint32 flags = B_BITMAP_ACCEPTS_VIEWS | B_BITMAP_UNINITIALIZED_BITS;
		BBitmap row(BRect(0, 0, extent, 0), flags, B_RGBA32);
		BBitmap column(BRect(0, 0, 0, extent), flags, B_RGBA32);
		fits = row.InitCheck() == B_OK && column.InitCheck() == B_OK;
	}
	if (!fits) {
		// Bitmap bounds include both edges, so an extent of 5760 is 5761 pixels wide; hence the
		// pixels + 1 in the text.
		char text[200];
		snprintf(text, sizeof(text),
			"at %lldx%lld dpi a band across the %g-point printable %s "
			"would be %.0f pixels wide, more than a bitmap can hold",
			(long long)xres, (long long)yres, across, orientation != 0 ? "height" : "width",
			pixels + 1);
		*why = text;
	}
	return fits;
}
