#pragma once

// The driver's handle on one loaded model add-on: loads the image, checks
// the required symbols, keeps the values and addresses found and forwards
// calls. Belongs to one hook call; destroying it unloads the image, and the
// table and function pointers it hands out are valid only while loaded.

#include <string>

#include <image.h>

#include <ModelAddon.h>

class PrinterAddon {
public:
	PrinterAddon() = default;
	~PrinterAddon();

	// B_OK when the image loaded and has every required symbol; -1
	// otherwise, and then the object is unloaded. A required data symbol
	// smaller than its type, a list without its end mark or an Author
	// without its NUL within the symbol's object counts as missing.
	status_t LoadAddon(const char* path);
	void UnloadAddon();
	status_t InitCheck() const { return fImage >= 0 ? B_OK : B_ERROR; }
	// The required symbol the last LoadAddon refused the image for; null
	// when the image loaded, or when it could not be loaded as an image.
	const char* RefusedSymbol() const { return fRefusedSymbol; }

	int32 MinPageWidth() const { return fMinPageWidth; }
	int32 MinPageHeight() const { return fMinPageHeight; }
	int32 MaxPageWidth() const { return fMaxPageWidth; }
	int32 MaxPageHeight() const { return fMaxPageHeight; }
	uint8 NumberOfInks() const { return fNumberOfInks; }
	bool SupportColorPrint() const { return fColorPrint != 0; }
	const char* Author() const { return fAuthor.c_str(); }

	const ModelListRow* PaperFeeder() const { return fPaperFeeder; }
	const ModelListRow* SupportPaperMedia() const { return fPaperMedia; }
	const ModelQualityRow* SupportQualityColor() const { return fQualityColor; }
	const ModelQualityIndexRow* SupportQualityIndexColor() const { return fQualityIndexColor; }
	const ModelQualityRow* SupportQualityMono() const { return fQualityMono; }
	const ModelQualityIndexRow* SupportQualityIndexMono() const { return fQualityIndexMono; }
	// The whole rows each quality table's symbol holds, 0 for a table the
	// add-on lacks: what the setup dialogs check the index rows against,
	// so that no row is read outside its table.
	int32 CountQualityColor() const { return fQualityColorRows; }
	int32 CountQualityIndexColor() const { return fQualityIndexColorRows; }
	int32 CountQualityMono() const { return fQualityMonoRows; }
	int32 CountQualityIndexMono() const { return fQualityIndexMonoRows; }

	bool SupportNozzleCheck() const { return fNozzleCheck != nullptr; }
	bool SupportHeadClean() const { return fHeadClean != nullptr; }
	bool SupportChangeCartridge() const { return fChangeCartridge != nullptr; }
	bool SupportInkLevel() const { return fInkInfo != nullptr; }
	// Whether the add-on can print at all: it has printdoc.
	bool SupportPrintDocument() const { return fPrintDocument != nullptr; }

	// Returns printdoc's status (negative when the job failed), or 4 when
	// the add-on has none.
	int32 PrintDocument(PrinterInfo* printer, SpoolFile* spool);
	// True when the add-on has no inkinfo.
	bool InkInfo(PrinterInfo* printer, InkLevelGroup* group);
	// 1 (printer cannot be reached) when the add-on has no inklevel.
	int32 InkLevel(PrinterInfo* printer, InkLevelGroup* group);
	// B_ERROR when the add-on lacks the function.
	int32 NozzleCheck(PrinterInfo* printer);
	int32 HeadClean(PrinterInfo* printer);
	int32 ChangeCartridge(PrinterInfo* printer);

private:
	PrinterAddon(const PrinterAddon&) = delete;
	PrinterAddon& operator=(const PrinterAddon&) = delete;

	bool Verify();
	bool FindRequired();
	bool Refuse(const char* symbol);
	void FindOptional();
	// *size, when not null, is the symbol's size.
	void* FindData(const char* name, size_t* size) const;
	// The data symbol when it holds at least size bytes, else null.
	const void* FindValue(const char* name, size_t size) const;
	// The list when its end mark lies within the symbol, else null.
	const ModelListRow* FindList(const char* name) const;
	// The table and, in *rows, the whole rows of rowSize its symbol holds.
	const void* FindTable(const char* name, size_t rowSize, int32* rows) const;
	void* FindText(const char* name) const;
	void Reset();

	image_id fImage = -1;
	int32 fMinPageWidth = 0;
	int32 fMinPageHeight = 0;
	int32 fMaxPageWidth = 0;
	int32 fMaxPageHeight = 0;
	uint8 fNumberOfInks = 0;
	const ModelListRow* fPaperFeeder = nullptr;
	std::string fAuthor;
	uint8 fColorPrint = 0;
	const ModelListRow* fPaperMedia = nullptr;
	const ModelQualityRow* fQualityColor = nullptr;
	const ModelQualityIndexRow* fQualityIndexColor = nullptr;
	const ModelQualityRow* fQualityMono = nullptr;
	const ModelQualityIndexRow* fQualityIndexMono = nullptr;
	int32 fQualityColorRows = 0;
	int32 fQualityIndexColorRows = 0;
	int32 fQualityMonoRows = 0;
	int32 fQualityIndexMonoRows = 0;
	model_utility_func fNozzleCheck = nullptr;
	model_utility_func fHeadClean = nullptr;
	model_utility_func fChangeCartridge = nullptr;
	model_inkinfo_func fInkInfo = nullptr;
	model_inklevel_func fInkLevel = nullptr;
	model_printdoc_func fPrintDocument = nullptr;
	const char* fRefusedSymbol = nullptr;
};
