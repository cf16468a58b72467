/*
 * Collects print options from an argument list and merges them into a settings message. Consume
 * checks one option at a time and stores it in fChanges; Apply later writes the changes in the
 * order given, lets Complete fill in what is missing, and has UpdateRects recompute the paper and
 * printable rectangles when an option affects them. PaperId turns a number or a name into an index
 * of g_support_page_info.
 */
#include "JobSettings.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include <Message.h>
#include <PaperGeometry.h>

#include "SettingsKeys.h"

namespace {

const int32 kDefaultPaper = 5;

// Parses a whole decimal number within [minimum, maximum].
bool
ParseInteger(const std::string& text, int64 minimum, int64 maximum, int64* value)
{
	// Eighteen digits fit in an int64, so strtoll cannot overflow. Signs and spaces fail the digit
	// check below.
	if (text.empty() || text.size() > 18)
		return false;
	for (char c : text) {
		if (!isdigit((unsigned char)c))
			return false;
	}
	int64 parsed = strtoll(text.c_str(), nullptr, 10);
	if (parsed < minimum || parsed > maximum)
		return false;
	*value = parsed;
	return true;
}

std::string
Trimmed(const char* text, size_t length)
{
	while (length > 0 && isspace((unsigned char)text[length - 1]))
		length--;
	size_t start = 0;
	while (start < length && isspace((unsigned char)text[start]))
		start++;
	return std::string(text + start, length - start);
}

// Whether name is the table name, or the part of it before the parenthesis.
bool
NameMatches(const char* tableName, const char* name)
{
	if (strcasecmp(tableName, name) == 0)
		return true;
	const char* parenthesis = strchr(tableName, '(');
	if (parenthesis == nullptr)
		return false;
	// Trimming drops the blank before the parenthesis, so a table name of the form "Foo (bar)"
	// also answers to "foo".
	std::string shortName = Trimmed(tableName, parenthesis - tableName);
	return strcasecmp(shortName.c_str(), name) == 0;
}

// Options without a value and the key each sets.
struct Flag {
	const char* option;
	const char* key;
	type_code type;
	// Booleans are held as 0 or 1, so that one table serves both types.
	int64 value;
};

const Flag kFlags[] = {
	{"--landscape", kKeyOrientation, B_INT32_TYPE, 1},
	{"--portrait", kKeyOrientation, B_INT32_TYPE, 0},
	{"--rotate-180", kKeyRotate180, B_BOOL_TYPE, 1},
	{"--centered", kKeyPrintableStyle, B_BOOL_TYPE, 0},
	{"--standard", kKeyPrintableStyle, B_BOOL_TYPE, 1},
	{"--collate", kKeyCollate, B_BOOL_TYPE, 1},
	{"--reverse", kKeyReverse, B_BOOL_TYPE, 1},
	{"--mono", kKeyColor, B_BOOL_TYPE, 0},
	{"--color", kKeyColor, B_BOOL_TYPE, 1},
	{"--preview", kKeyPreview, B_BOOL_TYPE, 1},
};

const char* const kValueOptions[] = {
	"--paper", "--copies", "--pages", "--media", "--quality", "--resolution",
};

} // namespace


void
JobSettings::SetDefaults(BMessage* settings)
{
	settings->MakeEmpty();
	Complete(settings);
}


// Sets no default for kKeyQuality, which stays absent unless the message or an option supplies it.
void
JobSettings::Complete(BMessage* settings)
{
	SetIfMissing(settings, kKeyPaperSize, B_INT32_TYPE, kDefaultPaper);
	SetIfMissing(settings, kKeyOrientation, B_INT32_TYPE, 0);
	SetIfMissing(settings, kKeyPrintableStyle, B_BOOL_TYPE, 1);
	SetIfMissing(settings, kKeyCopies, B_INT32_TYPE, 1);
	SetIfMissing(settings, kKeyCollate, B_BOOL_TYPE, 0);
	SetIfMissing(settings, kKeyReverse, B_BOOL_TYPE, 0);
	SetIfMissing(settings, kKeyRotate180, B_BOOL_TYPE, 0);
	SetIfMissing(settings, kKeyColor, B_BOOL_TYPE, 1);
	SetIfMissing(settings, kKeyPreview, B_BOOL_TYPE, 0);
	SetIfMissing(settings, kKeyFirstPage, B_INT32_TYPE, 1);
	SetIfMissing(settings, kKeyLastPage, B_INT32_TYPE, INT32_MAX);
	SetIfMissing(settings, kKeyXRes, B_INT64_TYPE, 360);
	SetIfMissing(settings, kKeyYRes, B_INT64_TYPE, 360);
	SetIfMissing(settings, kKeyMedia, B_INT32_TYPE, 0);
	SetIfMissing(settings, kKeyFeeder, B_INT32_TYPE, 0);
	float scaling;
	if (settings->FindFloat(kKeyScaling, &scaling) != B_OK)
		SetFloat(settings, kKeyScaling, 100);
	if (settings->FindFloat(kKeyInternalScaling, &scaling) != B_OK)
		SetFloat(settings, kKeyInternalScaling, 100);
	BRect rect;
	// One missing rectangle causes both to be recomputed. This comes last because UpdateRects
	// reads the paper size, orientation and style completed above.
	if (settings->FindRect(kKeyPaperRect, &rect) != B_OK
		|| settings->FindRect(kKeyPrintableRect, &rect) != B_OK)
		UpdateRects(settings, 0);
}


int32
JobSettings::PaperId(const char* name, std::string* error)
{
	int64 number;
	// A number in int32 range is final: 0 or one past the table is an error, not a name to look
	// up. Text that does not parse, such as "-1", goes on to the name search.
	if (ParseInteger(name, 0, INT32_MAX, &number)) {
		if (number >= 1 && number < PaperGeometrySpace::kPageInfoCount)
			return (int32)number;
		*error = "paper size number must be 1-20, not " + std::string(name);
		return -1;
	}
	// Full names are tried before short ones, so a full name still selects its entry when several
	// entries share the part before the parenthesis.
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
		// An entry that matches by both its inch and its cm name counts once; only a second entry
		// makes the name ambiguous.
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


// Moves *index past what it took, by one for a flag and by two for an option with a value. On
// kBadOption and kNotAnOption the index stays where it was, and *error is set only for kBadOption.
JobSettings::Consumed
JobSettings::Consume(const std::vector<std::string>& args, size_t* index, std::string* error)
{
	const std::string& option = args[*index];
	for (const Flag& flag : kFlags) {
		if (option == flag.option) {
			Remember(flag.key, flag.type, flag.value);
			(*index)++;
			return kConsumed;
		}
	}
	for (const char* name : kValueOptions) {
		if (option != name)
			continue;
		if (*index + 1 >= args.size()) {
			*error = option + " needs a value";
			return kBadOption;
		}
		if (!ParseValue(option, args[*index + 1], error))
			return kBadOption;
		*index += 2;
		return kConsumed;
	}
	return kNotAnOption;
}


// Remembers a change only after the whole value has passed its checks, so a bad value leaves
// fChanges as it was. An option without a branch here would be accepted and dropped, so each name
// in kValueOptions needs one.
bool
JobSettings::ParseValue(const std::string& option, const std::string& value, std::string* error)
{
	int64 number = 0;
	if (option == "--paper") {
		int32 id = PaperId(value.c_str(), error);
		if (id < 0)
			return false;
		Remember(kKeyPaperSize, B_INT32_TYPE, id);
	} else if (option == "--copies") {
		if (!ParseInteger(value, 1, 99, &number)) {
			*error = "--copies must be a number from 1 to 99, not \"" + value + "\"";
			return false;
		}
		Remember(kKeyCopies, B_INT32_TYPE, number);
	} else if (option == "--media" || option == "--quality") {
		if (!ParseInteger(value, 0, 255, &number)) {
			*error = option + " must be a number from 0 to 255, not \"" + value + "\"";
			return false;
		}
		Remember(option == "--media" ? kKeyMedia : kKeyQuality, B_INT32_TYPE, number);
	} else if (option == "--pages") {
		size_t dash = value.find('-');
		std::string first = value.substr(0, dash);
		// Without a dash, first is the whole value, so "5" means 5 to 5. For "3-" last is empty
		// and to keeps INT32_MAX; "2-7" gives 2 and 7.
		std::string last = dash == std::string::npos ? first : value.substr(dash + 1);
		int64 from = 0;
		int64 to = INT32_MAX;
		// The order is compared after both parses have filled from and to, which refuses "7-2";
		// "-5" fails earlier on its empty first part.
		if (!ParseInteger(first, 1, INT32_MAX, &from)
			|| (!last.empty() && !ParseInteger(last, 1, INT32_MAX, &to)) || to < from) {
			*error = "--pages must be A-B with 1 <= A <= B (or A, or A-), not \"" + value + "\"";
			return false;
		}
		Remember(kKeyFirstPage, B_INT32_TYPE, from);
		Remember(kKeyLastPage, B_INT32_TYPE, to);
	} else if (option == "--resolution") {
		size_t x = value.find_first_of("xX");
		int64 xres = 0;
		int64 yres = 0;
		// Splits at the first x, so "360x720" gives 360 and 720; a second x would land in the
		// right part and fail as a non-digit.
		if (x == std::string::npos || !ParseInteger(value.substr(0, x), 1, 9600, &xres)
			|| !ParseInteger(value.substr(x + 1), 1, 9600, &yres)) {
			*error = "--resolution must be XxY in dpi (1-9600), not \"" + value + "\"";
			return false;
		}
		Remember(kKeyXRes, B_INT64_TYPE, xres);
		Remember(kKeyYRes, B_INT64_TYPE, yres);
	}
	return true;
}


void
JobSettings::Remember(const char* key, type_code type, int64 value)
{
	fChanges.push_back({key, type, value});
}


void
JobSettings::Apply(BMessage* settings, uint8 unit) const
{
	bool geometryChanged = false;
	for (const Change& change : fChanges) {
		SetKey(settings, change.key, change.type, change.integer);
		geometryChanged |= change.key == kKeyPaperSize || change.key == kKeyOrientation
			|| change.key == kKeyPrintableStyle;
	}
	Complete(settings);
	// Complete keeps rectangles that are already there, so new paper, orientation or style would
	// leave them stale without this call, which also uses the caller's unit.
	if (geometryChanged)
		UpdateRects(settings, unit);
}


void
JobSettings::UpdateRects(BMessage* settings, uint8 unit)
{
	int32 id = kDefaultPaper;
	int32 orientation = 0;
	bool standard = true;
	float width = 0;
	float height = 0;
	settings->FindInt32(kKeyPaperSize, &id);
	settings->FindInt32(kKeyOrientation, &orientation);
	settings->FindBool(kKeyPrintableStyle, &standard);
	settings->FindFloat(kKeyUserWidth, &width);
	settings->FindFloat(kKeyUserHeight, &height);
	// The id indexes the paper table, so one out of range falls back to 5 and is written back to
	// keep the message in step with its rectangles. Id 0 passes here, though PaperId never returns
	// it.
	if (id < 0 || id >= PaperGeometrySpace::kPageInfoCount) {
		id = kDefaultPaper;
		SetKey(settings, kKeyPaperSize, B_INT32_TYPE, id);
	}
	// The dialogs read orientations above 1 as portrait.
	bool portrait = orientation != 1;
	// Any unit other than 1 is treated as 0.
	int cm = unit == 1 ? 1 : 0;
	// AddRect appends to the values under a name, so the old rectangle has to go first or FindRect
	// would keep returning it.
	settings->RemoveName(kKeyPaperRect);
	settings->AddRect(kKeyPaperRect, GetPaperRect(cm, id, width, height, standard, portrait));
	settings->RemoveName(kKeyPrintableRect);
	settings->AddRect(kKeyPrintableRect, GetPrintRect(cm, id, width, height, standard, portrait));
}
