#include "PrinterAddon.h"

#include <string.h>

namespace {

// PrintDocument's result when the add-on cannot print.
const int32 kNoPrintDocument = 4;
// InkLevel's result when the add-on has no inklevel: "cannot be reached".
const int32 kInkLevelUnreachable = 1;

template<typename T>
T
ValueAt(void* address)
{
	T value;
	memcpy(&value, address, sizeof(value));
	return value;
}

}	// namespace

PrinterAddon::~PrinterAddon()
{
	UnloadAddon();
}

status_t
PrinterAddon::LoadAddon(const char* path)
{
	UnloadAddon();
	if (path == nullptr || path[0] == '\0')
		return B_ERROR;
	image_id image = load_add_on(path);
	if (image < 0) {
		fImage = image;
		return B_ERROR;
	}
	fImage = image;
	if (!Verify()) {
		UnloadAddon();
		return B_ERROR;
	}
	return B_OK;
}

void
PrinterAddon::UnloadAddon()
{
	if (fImage >= 0)
		unload_add_on(fImage);
	Reset();
}

void
PrinterAddon::Reset()
{
	fImage = -1;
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
PrinterAddon::FindData(const char* name) const
{
	void* address = nullptr;
	if (get_image_symbol(fImage, name, B_SYMBOL_TYPE_DATA, &address) != B_OK)
		return nullptr;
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

bool
PrinterAddon::FindRequired()
{
	// Looked up in this order, stopping at the first one missing.
	int32* limits[] = {&fMinPageWidth, &fMinPageHeight, &fMaxPageWidth,
		&fMaxPageHeight};
	const char* limitNames[] = {ModelAddonSpace::kMinimumPageWidth,
		ModelAddonSpace::kMinimumPageHeight, ModelAddonSpace::kMaximumPageWidth,
		ModelAddonSpace::kMaximumPageHeight};
	for (size_t i = 0; i < 4; i++) {
		void* address = FindData(limitNames[i]);
		if (address == nullptr)
			return false;
		*limits[i] = ValueAt<int32>(address);
	}

	void* address = FindData(ModelAddonSpace::kNumberOfInks);
	if (address == nullptr)
		return false;
	fNumberOfInks = ValueAt<uint8>(address);

	fPaperFeeder = static_cast<const ModelListRow*>(
		FindData(ModelAddonSpace::kPaperFeeder));
	if (fPaperFeeder == nullptr)
		return false;

	address = FindData(ModelAddonSpace::kAuthor);
	if (address == nullptr)
		return false;
	fAuthor = static_cast<const char*>(address);

	address = FindData(ModelAddonSpace::kSupportColorPrint);
	if (address == nullptr)
		return false;
	fColorPrint = ValueAt<uint8>(address);
	return true;
}

void
PrinterAddon::FindOptional()
{
	fPaperMedia = static_cast<const ModelListRow*>(
		FindData(ModelAddonSpace::kPaperMedia));
	fQualityColor = static_cast<const ModelQualityRow*>(
		FindData(ModelAddonSpace::kQualityColor));
	fQualityIndexColor = static_cast<const ModelQualityIndexRow*>(
		FindData(ModelAddonSpace::kQualityIndexColor));
	fQualityMono = static_cast<const ModelQualityRow*>(
		FindData(ModelAddonSpace::kQualityMono));
	fQualityIndexMono = static_cast<const ModelQualityIndexRow*>(
		FindData(ModelAddonSpace::kQualityIndexMono));

	fNozzleCheck = reinterpret_cast<model_utility_func>(
		FindText(ModelAddonSpace::kNozzleCheck));
	fHeadClean = reinterpret_cast<model_utility_func>(
		FindText(ModelAddonSpace::kHeadClean));
	fChangeCartridge = reinterpret_cast<model_utility_func>(
		FindText(ModelAddonSpace::kChangeCartridge));
	fInkInfo = reinterpret_cast<model_inkinfo_func>(
		FindText(ModelAddonSpace::kInkInfo));
	fInkLevel = reinterpret_cast<model_inklevel_func>(
		FindText(ModelAddonSpace::kInkLevel));
	fPrintDocument = reinterpret_cast<model_printdoc_func>(
		FindText(ModelAddonSpace::kPrintDocument));
}

int32
PrinterAddon::PrintDocument(PrinterInfo* printer, SpoolFile* spool)
{
	if (fPrintDocument == nullptr)
		return kNoPrintDocument;
	return fPrintDocument(printer, spool);
}

bool
PrinterAddon::InkInfo(PrinterInfo* printer, InkLevelGroup* group)
{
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
