#include "DriverHooks.h"

#include <File.h>
#include <Message.h>
#include <Node.h>
#include <PrintJob.h>

#include <PrinterNode.h>
#include <PrinterRecordSpace.h>
#include <SpoolFile.h>

#include "JobSetupWindow.h"
#include "PageSetupWindow.h"
#include "PreviewWindow.h"
#include "PrinterAddon.h"
#include "PrinterInfo.h"
#include "PrinterSetupWindow.h"
#include "QualityTables.h"

namespace {

// Shows the preview of a parsed job; true when the user chose to print.
// The window closes itself.
bool
AcceptPreview(SpoolFile& spool, bool inches)
{
	PreviewWindow* window = new PreviewWindow(&spool);
	return window->Go(inches);
}

// Hands the job to the printer's model add-on, loaded only once printing is
// decided so that a cancelled preview never loads it. False when printdoc
// reports, with a negative status, that the job failed.
bool
PrintWithModel(PrinterInfo& info, PrinterAddon& addon, SpoolFile& spool)
{
	if (addon.LoadAddon(info.PrinterModel()) != B_OK)
		return true;
	return addon.PrintDocument(&info, &spool) >= B_OK;
}

// Tells the print server the job is finished, whatever happened to it,
// unless the model add-on failed it: a job that did not print must not pass
// for a finished one. Its status is cleared either way.
void
FinishJob(BFile* spool, BMessage* job, bool failed)
{
	if (job != nullptr && !failed)
		job->what = BPrintJob::kJobDone;
	if (spool == nullptr)
		return;
	spool->RemoveAttr(BPrintJob::kStatusAttr);
	spool->Sync();
	spool->Unlock();
}

// The setup hooks' common frame: the printer's record and model add-on
// are loaded for the dialog, which runDialog shows on a copy of the
// settings, so that the given ones stay as they are; the copy when the user
// confirmed it, else null. An add-on whose quality tables do not serve
// every medium is refused like one that does not load: no dialog.
template <typename RunDialog>
BMessage*
EditSettings(BNode* printer, BMessage* settings, RunDialog runDialog)
{
	PrinterInfo info;
	PrinterAddon addon;
	info.Read(printer);
	if (addon.LoadAddon(info.PrinterModel()) != B_OK || !QualityTables::Usable(addon))
		return nullptr;
	BMessage* edited = settings != nullptr ? new BMessage(*settings) : new BMessage;
	runDialog(info, addon, edited);
	if (edited->what == BPrintJob::kJobDone)
		return edited;
	delete edited;
	return nullptr;
}

// Writes the record onto the printer's node, locked meanwhile. False when
// the node cannot be opened or written: the printer is then not set up.
bool
WriteRecord(const char* printerName, const PrinterInfo& info)
{
	PrinterNode printer;
	if (!printer.SetTo(printerName) || printer.Node().Lock() != B_OK)
		return false;
	status_t status = info.Write(&printer.Node());
	printer.Node().Unlock();
	return status == B_OK;
}

} // namespace

BMessage*
take_job(BFile* spoolFile, BNode* printer, BMessage* job)
{
	PrinterInfo info;
	PrinterAddon addon;
	info.Read(printer);

	SpoolFile* spool = new SpoolFile;
	bool failed = false;
	if (spool->SetTo(spoolFile)) {
		bool print = true;
		if (spool->Preview())
			print = AcceptPreview(*spool, info.Unit() == PrinterRecordSpace::kUnitInch);
		if (print)
			failed = !PrintWithModel(info, addon, *spool);
	}
	delete spool;

	FinishJob(spoolFile, job, failed);
	return nullptr;
}

BMessage*
config_page(BNode* printer, BMessage* settings)
{
	return EditSettings(
		printer, settings, [](PrinterInfo& info, PrinterAddon& addon, BMessage* edited) {
			(new PageSetupWindow(&addon, info.Unit()))->Go(edited);
		});
}

BMessage*
config_job(BNode* printer, BMessage* settings)
{
	return EditSettings(
		printer, settings, [](PrinterInfo& info, PrinterAddon& addon, BMessage* edited) {
			(new JobSetupWindow(info.PrinterName(), &addon, &info, edited))->Go();
		});
}

char*
add_printer(char* printerName)
{
	if (!PrinterNode::IsSafeName(printerName))
		return nullptr;
	PrinterInfo info;
	PrinterSetupWindow* window = new PrinterSetupWindow(printerName);
	if (window->Go(&info) != 0)
		return nullptr;
	return WriteRecord(printerName, info) ? printerName : nullptr;
}
