/*
 * Ties the life of one model add-on image to one object and puts checked accessors in front of its
 * symbols. LoadAddon drops the previous image, loads the new one and runs Verify, which looks up
 * the required symbols first and the optional ones only when none was refused. Data symbols pass
 * through FindData, whose size result is compared with what will be read; functions pass through
 * FindText. The calls are then forwarded, with a fixed result where the add-on lacks the function.
 * Since the lookups and pointers depend on fImage, Reset clears them all together.
 */
#include "PrinterAddon.h"

#include <string.h>

#include <algorithm>

namespace {

// PrintDocument's result when the add-on cannot print.
const int32 kNoPrintDocument = 4;
// InkLevel's result when the add-on has no inklevel: "cannot be reached".
const int32 kInkLevelUnreachable = 1;

// Whether a list of rows has its end mark within the size bytes it
// occupies.
bool
ListEndsWithin(const void* address, size_t size)
{
	const ModelListRow* rows = static_cast<const ModelListRow*>(address);
	// The division rounds down, so an incomplete row at the end is not read; an object smaller
	// than one row has no end mark.
	for (size_t i = 0; i < size / sizeof(ModelListRow); i++) {
		if (rows[i].id < 0)
			return true;
	}
	return false;
}

// Whether a text has its NUL within the size bytes it occupies.
bool
TextEndsWithin(const void* address, size_t size)
{
	return memchr(address, '\0', size) != nullptr;
}

} // namespace

PrinterAddon::~PrinterAddon()
{
	UnloadAddon();
}

status_t
PrinterAddon::LoadAddon(const char* path)
{
	// Lets one object load again and again, and clears the refused symbol of the previous attempt.
	UnloadAddon();
	// PrinterInfo::PrinterModel gives null for a printer without a model, which ends here.
	if (path == nullptr || path[0] == '\0')
		return B_ERROR;
	image_id image = load_add_on(path);
	if (image < 0) {
		// The negative load error stays in fImage; InitCheck and UnloadAddon take any negative
		// value as "no image".
		fImage = image;
		return B_ERROR;
	}
	// Must be set before Verify, whose lookups go through fImage.
	fImage = image;
	if (!Verify()) {
		// UnloadAddon resets fRefusedSymbol, so it is carried across. It points to a name from
		// ModelAddonSpace, not into the image, and so outlives the unload.
		const char* refused = fRefusedSymbol;
		UnloadAddon();
		fRefusedSymbol = refused;
		return B_ERROR;
	}
	return B_OK;
}

void
PrinterAddon::UnloadAddon()
{
	// The image has to go before Reset, which overwrites its id.
	if (fImage >= 0)
		unload_add_on(fImage);
	Reset();
}

void
PrinterAddon::Reset()
{
	fImage = -1;
	fRefusedSymbol = nullptr;
	fMinPageWidth = fMinPageHeight = fMaxPageWidth = fMaxPageHeight = 0;
	fNumberOfInks = 0;
	fPaperFeeder = nullptr;
	fAuthor.clear();
	fColorPrint = 0;
	fPaperMedia = nullptr;
	fQualityColor = nullptr;
	fQualityIndexColor = nullptr;
	fQualityMono = nullptr;
	fQualityIndexMono = nullptr;
	fQualityColorRows = fQualityIndexColorRows = fQualityMonoRows = fQualityIndexMonoRows = 0;
	fNozzleCheck = fHeadClean = fChangeCartridge = nullptr;
	fInkInfo = nullptr;
	fInkLevel = nullptr;
	fPrintDocument = nullptr;
}

bool
PrinterAddon::Verify()
{
	if (!FindRequired())
		return false;
	FindOptional();
	return true;
}

void*
PrinterAddon::FindData(const char* name, size_t* size) const
{
	void* address = nullptr;
	size_t found = 0;
	if (get_image_symbol_etc(fImage, name, B_SYMBOL_TYPE_DATA, &address, &found) != B_OK)
		return nullptr;
	// Written only when the symbol was found; callers start their size at 0.
	if (size != nullptr)
		*size = found;
	return address;
}

const void*
PrinterAddon::FindValue(const char* name, size_t valueSize) const
{
	size_t size = 0;
	const void* address = FindData(name, &size);
	// A larger object passes: for an int32, 2 bytes are refused, while of 8 bytes the first 4 are
	// used.
	return address != nullptr && size >= valueSize ? address : nullptr;
}

const ModelListRow*
PrinterAddon::FindList(const char* name) const
{
	size_t size = 0;
	const void* address = FindData(name, &size);
	if (address == nullptr || !ListEndsWithin(address, size))
		return nullptr;
	return static_cast<const ModelListRow*>(address);
}

const void*
PrinterAddon::FindTable(const char* name, size_t rowSize, int32* rows) const
{
	// With rows of 12 bytes, a symbol of 40 bytes counts as 3 rows and the last 4 bytes are
	// ignored. A missing table gives null and 0 rows.
	size_t size = 0;
	const void* address = FindData(name, &size);
	*rows = address != nullptr ? (int32)std::min<size_t>(size / rowSize, INT32_MAX) : 0;
	return address;
}

void*
PrinterAddon::FindText(const char* name) const
{
	void* address = nullptr;
	if (get_image_symbol(fImage, name, B_SYMBOL_TYPE_TEXT, &address) != B_OK)
		return nullptr;
	return address;
}

// A symbol that is missing, or too small for what is read from it, fails
// alike: its value is never read past its object.
bool
PrinterAddon::FindRequired()
{
	// Looked up in this order, stopping at the first one refused.
	struct Value {
		const char* name;
		void* field;
		size_t size;
	};
	const Value values[] = {
		{ModelAddonSpace::kMinimumPageWidth, &fMinPageWidth, sizeof(fMinPageWidth)},
		{ModelAddonSpace::kMinimumPageHeight, &fMinPageHeight, sizeof(fMinPageHeight)},
		{ModelAddonSpace::kMaximumPageWidth, &fMaxPageWidth, sizeof(fMaxPageWidth)},
		{ModelAddonSpace::kMaximumPageHeight, &fMaxPageHeight, sizeof(fMaxPageHeight)},
		{ModelAddonSpace::kNumberOfInks, &fNumberOfInks, sizeof(fNumberOfInks)},
	};
	for (const Value& value : values) {
		const void* address = FindValue(value.name, value.size);
		if (address == nullptr)
			return Refuse(value.name);
		// The size is that of the field, so the copy fits both sides. Fields filled before a later
		// refusal are cleared again by LoadAddon's unload.
		memcpy(value.field, address, value.size);
	}

	fPaperFeeder = FindList(ModelAddonSpace::kPaperFeeder);
	if (fPaperFeeder == nullptr)
		return Refuse(ModelAddonSpace::kPaperFeeder);

	size_t size = 0;
	const void* address = FindData(ModelAddonSpace::kAuthor, &size);
	// The NUL must be found first, because the string assignment below reads up to it.
	if (address == nullptr || !TextEndsWithin(address, size))
		return Refuse(ModelAddonSpace::kAuthor);
	fAuthor = static_cast<const char*>(address);

	// One byte is enough here; any value but 0 means colour.
	address = FindValue(ModelAddonSpace::kSupportColorPrint, sizeof(fColorPrint));
	if (address == nullptr)
		return Refuse(ModelAddonSpace::kSupportColorPrint);
	memcpy(&fColorPrint, address, sizeof(fColorPrint));
	return true;
}

bool
PrinterAddon::Refuse(const char* symbol)
{
	// Returns false so that FindRequired can record the symbol and give up in one statement.
	fRefusedSymbol = symbol;
	return false;
}

void
PrinterAddon::FindOptional()
{
	// A lookup that fails here refuses nothing: the pointer stays null, which the Support methods
	// report. A media list without its end mark is treated as missing too.
	fPaperMedia = FindList(ModelAddonSpace::kPaperMedia);
	fQualityColor = static_cast<const ModelQualityRow*>(
		FindTable(ModelAddonSpace::kQualityColor, sizeof(ModelQualityRow), &fQualityColorRows));
	fQualityIndexColor =
		static_cast<const ModelQualityIndexRow*>(FindTable(ModelAddonSpace::kQualityIndexColor,
			sizeof(ModelQualityIndexRow), &fQualityIndexColorRows));
	fQualityMono = static_cast<const ModelQualityRow*>(
		FindTable(ModelAddonSpace::kQualityMono, sizeof(ModelQualityRow), &fQualityMonoRows));
	fQualityIndexMono = static_cast<const ModelQualityIndexRow*>(FindTable(
		ModelAddonSpace::kQualityIndexMono, sizeof(ModelQualityIndexRow), &fQualityIndexMonoRows));

	// Lookup goes by name alone, so the add-on's functions must have exactly the signatures these
	// casts name.
	fNozzleCheck = reinterpret_cast<model_utility_func>(FindText(ModelAddonSpace::kNozzleCheck));
	fHeadClean = reinterpret_cast<model_utility_func>(FindText(ModelAddonSpace::kHeadClean));
	fChangeCartridge =
		reinterpret_cast<model_utility_func>(FindText(ModelAddonSpace::kChangeCartridge));
	fInkInfo = reinterpret_cast<model_inkinfo_func>(FindText(ModelAddonSpace::kInkInfo));
	fInkLevel = reinterpret_cast<model_inklevel_func>(FindText(ModelAddonSpace::kInkLevel));
	fPrintDocument =
		reinterpret_cast<model_printdoc_func>(FindText(ModelAddonSpace::kPrintDocument));
}

int32
PrinterAddon::PrintDocument(PrinterInfo* printer, SpoolFile* spool)
{
	// The result 4 is not negative, so PrintWithModel in the hooks does not count the job as
	// failed.
	if (fPrintDocument == nullptr)
		return kNoPrintDocument;
	return fPrintDocument(printer, spool);
}

bool
PrinterAddon::InkInfo(PrinterInfo* printer, InkLevelGroup* group)
{
	// The group is left untouched; SupportInkLevel tests this same pointer.
	if (fInkInfo == nullptr)
		return true;
	return fInkInfo(printer, group);
}

int32
PrinterAddon::InkLevel(PrinterInfo* printer, InkLevelGroup* group)
{
	if (fInkLevel == nullptr)
		return kInkLevelUnreachable;
	return fInkLevel(printer, group);
}

int32
PrinterAddon::NozzleCheck(PrinterInfo* printer)
{
	return fNozzleCheck != nullptr ? fNozzleCheck(printer) : B_ERROR;
}

int32
PrinterAddon::HeadClean(PrinterInfo* printer)
{
	return fHeadClean != nullptr ? fHeadClean(printer) : B_ERROR;
}

int32
PrinterAddon::ChangeCartridge(PrinterInfo* printer)
{
	return fChangeCartridge != nullptr ? fChangeCartridge(printer) : B_ERROR;
}
