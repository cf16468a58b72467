/*
 * Opens a printer's page setup dialog through the installed driver, then saves and prints what the
 * user chose. RunPageSetup checks the name, the printer, the driver and the model add-on in turn,
 * so that each failure gets its own message before a dialog appears. It then passes the last
 * settings to ConfigPage and owns the message that comes back. The Write functions only report;
 * numbers outside the add-on's tables are caught before they are used as an index.
 */
#include <stdio.h>
#include <unistd.h>

#include <JobSettingsSpace.h>
#include <Message.h>
#include <Node.h>
#include <PaperGeometry.h>
#include <PrinterAddon.h>
#include <PrinterRecordSpace.h>
#include <QualityTables.h>

#include "AddOnFolders.h"
#include "Command.h"
#include "DriverHook.h"
#include "ModelCheck.h"
#include "PrinterFolder.h"

namespace {

using namespace JobSettingsSpace;

// The hook is found by name and cast to this type, so the compiler cannot check it against the
// driver's function; the two must be kept in step by hand.
typedef BMessage* (*config_page_hook)(BNode* printer, BMessage* settings);

// The name of the row at position in a model add-on's list, or "none".
const char*
ListName(const ModelListRow* list, int32 position)
{
	// A negative id ends the list. The match is on the row's place, not its id, so a negative
	// position, one past the end or a null list gives "none".
	for (int32 i = 0; list != nullptr && list[i].id >= 0; i++) {
		if (i == position)
			return list[i].name;
	}
	return "none";
}

// A setting that is absent reads as "no".
const char*
YesNo(const BMessage& settings, const JobSettingsKey& key)
{
	bool value = false;
	settings.FindBool(key.name, &value);
	return value ? "yes" : "no";
}

// The lookup's status is not passed on, so callers that index a table with the result must check
// its range first.
int32
Int32(const BMessage& settings, const JobSettingsKey& key)
{
	int32 value = -1;
	settings.FindInt32(key.name, &value);
	return value;
}

void
WritePaperSize(const BMessage& settings, uint8 unit)
{
	bool cm = unit == PrinterRecordSpace::kUnitCentimetre;
	int32 id = Int32(settings, kPaperSize);
	// An id outside the table is replaced by the key's default, so the lookup below stays in
	// bounds.
	if (id < 0 || id >= PaperGeometrySpace::kPageInfoCount)
		id = (int32)kPaperSize.value;
	const PageInfo& info = g_support_page_info[id];
	printf("paper size: %s", cm ? info.cmName : info.inchName);
	// Only the user-defined paper carries its own size. The numbers are printed without
	// conversion, so they are taken to be in the printer's unit already.
	if (id == PaperGeometrySpace::kUserDefinedPaper) {
		float width = 0;
		float height = 0;
		settings.FindFloat(kUserPaperWidth.name, &width);
		settings.FindFloat(kUserPaperHeight.name, &height);
		printf(" %.2f x %.2f %s", width, height, cm ? "cm" : "inch");
	}
	printf("\n");
}

// The quality as the dialog's slider shows it, with its resolution.
void
WriteQuality(const BMessage& settings, const PrinterAddon& addon)
{
	bool colour = true;
	settings.FindBool(kPrintingColor.name, &colour);
	int32 medium = Int32(settings, kPaperKind);
	int32 quality = Int32(settings, kQuality);
	// The tables depend on colour or monochrome, so one quality number can stand for different
	// resolutions in the two modes.
	QualityTables tables(addon, colour);
	// The medium is checked first because the quality limit comes from that medium's row. When
	// either is out of range, the bare number is printed without a resolution.
	if (medium < 0 || medium >= QualityTables::CountMedia(addon) || quality < 0
		|| quality >= tables.IndexRow(medium).count) {
		printf("quality: %d\n", (int)quality);
		return;
	}
	const ModelQualityRow& row = tables.Row(medium, quality);
	// Qualities count from 0, so a medium with 3 of them shows "0-2".
	printf("quality: %d of 0-%d (%d x %d dpi)\n", (int)quality,
		(int)tables.IndexRow(medium).count - 1, (int)row.xres, (int)row.yres);
}

// What the dialog chose, one setting a line, with the add-on's names for
// its feeder and medium.
void
WriteChoices(const BMessage& settings, const PrinterAddon& addon, uint8 unit)
{
	WritePaperSize(settings, unit);
	// Any value other than 0 counts as landscape.
	printf("orientation: %s\n", Int32(settings, kOrientation) == 0 ? "portrait" : "landscape");
	printf("rotate 180 degree: %s\n", YesNo(settings, kRotate180));
	bool standard = true;
	settings.FindBool(kPrintableStyle.name, &standard);
	printf("printable area: %s\n", standard ? "standard" : "centered");
	printf("paper feed: %s\n", ListName(addon.PaperFeeder(), Int32(settings, kPaperFeeder)));
	printf("copies: %d\n", (int)Int32(settings, kCopies));
	printf("collate copies: %s\n", YesNo(settings, kCollateOrder));
	printf("reverse order: %s\n", YesNo(settings, kReverseOrder));
	// An add-on may have no media list; medium 0 is then plain paper and any other number has no
	// name.
	int32 medium = Int32(settings, kPaperKind);
	printf("paper type: %s\n",
		addon.SupportPaperMedia() != nullptr ? ListName(addon.SupportPaperMedia(), medium)
			: medium == 0                    ? "Plain paper"
											 : "none");
	bool colour = true;
	settings.FindBool(kPrintingColor.name, &colour);
	printf("color: %s\n", colour ? "color" : "monochrome");
	WriteQuality(settings, addon);
}

// Calls the installed driver's config_page on the printer; *chosen is what
// it returned (null when the user discarded), owned by the caller.
ExitStatus
ConfigPage(const PrinterFolder& printer, BMessage* settings, BMessage** chosen)
{
	// Lives until the function returns, so the hook object is still there while the dialog runs.
	DriverHook hook("config_page");
	config_page_hook configPage = (config_page_hook)hook.Function();
	if (configPage == nullptr)
		return Fail(ExitStatus::kFailed, hook.Error());
	BNode node(printer.Path().c_str());
	*chosen = configPage(&node, settings);
	// Done means only that the driver was called. A discarded dialog ends here too, and the caller
	// tells it apart by the null in *chosen.
	return ExitStatus::kDone;
}

} // namespace


// Shows the printer's page setup dialog through its driver, on the
// printer's last settings; what the user saves becomes them.
ExitStatus
RunPageSetup(const Arguments& args)
{
	// A lone "-" passes as a name here and is left to the name check below.
	if (args.size() != 1 || (args[0].size() > 1 && args[0][0] == '-'))
		return Fail(ExitStatus::kUsage, "page-setup takes one printer name");
	const std::string& name = args[0];
	std::string error;
	if (!PrinterFolder::IsValidName(name.c_str(), &error))
		return Fail(ExitStatus::kUsage, "invalid printer name: " + error);
	PrinterFolder printer(name.c_str());
	if (!printer.Exists())
		return Fail(ExitStatus::kFailed, "unknown printer \"" + name + "\" (see list-printers)");
	if (access(AddOnFolders::DriverPath().c_str(), R_OK) != 0)
		return Fail(ExitStatus::kFailed, "the driver is not installed; run: print-server install");
	// The driver refuses such an add-on without a word; say why here.
	PrinterAddon addon;
	std::string model;
	// The add-on is needed again after the dialog, when WriteChoices takes the feeder and medium
	// names from it.
	if (!LoadPrinterModel(printer, &addon, &model, &error))
		return Fail(ExitStatus::kFailed, error);
	if (!HasSetupDialogs(addon, model, "no page setup", &error))
		return Fail(ExitStatus::kFailed, error);

	BMessage settings;
	std::string why;
	// Failing to load does not stop the command. A failure without a reason passes silently, and
	// the dialog opens either way.
	if (!printer.LoadLastSettings(&settings, &why) && !why.empty())
		fprintf(stderr, "print-server: %s; starting from the dialog's defaults\n", why.c_str());
	BMessage* chosen = nullptr;
	ExitStatus status = ConfigPage(printer, &settings, &chosen);
	if (status != ExitStatus::kDone)
		return status;
	if (chosen == nullptr) {
		printf("page-setup: discarded; the settings of \"%s\" stay as they were\n", name.c_str());
		return ExitStatus::kDone;
	}
	// The result is kept rather than returned on at once, so that the message is deleted on both
	// paths. The choices are printed only once they are saved, and before the delete, as they are
	// read from that message.
	status_t saved = printer.SaveLastSettings(*chosen);
	if (saved == B_OK) {
		printf("page-setup: saved the settings of \"%s\"\n", name.c_str());
		WriteChoices(*chosen, addon, printer.Unit());
	}
	delete chosen;
	if (saved != B_OK)
		return Fail(ExitStatus::kFailed, "cannot save the settings in " + printer.Path());
	return ExitStatus::kDone;
}
