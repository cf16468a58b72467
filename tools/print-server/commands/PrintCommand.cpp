#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <File.h>
#include <JobSettingsSpace.h>
#include <Message.h>
#include <Node.h>
#include <PrintJob.h>

#include <PrinterAddon.h>

#include "AddOnFolders.h"
#include "Command.h"
#include "DisplaySession.h"
#include "DriverHook.h"
#include "FileCopy.h"
#include "InterruptCatcher.h"
#include "JobRequest.h"
#include "JobWatch.h"
#include "ModelCheck.h"
#include "PrinterFolder.h"
#include "SpoolCheck.h"
#include "TemporaryFile.h"

namespace {

typedef BMessage* (*take_job_hook)(BFile* spool, BNode* printer, BMessage* job);
typedef BMessage* (*config_job_hook)(BNode* printer, BMessage* settings);

// Spool files given with --spool are copied whole into the printer folder.
const off_t kMaxSpoolFileSize = 2LL * 1024 * 1024 * 1024;

// The settings a spool file carries, read as the driver reads them; an
// empty message when they cannot be read.
void
ReadSpoolSettings(const std::string& path, BMessage* settings)
{
	settings->MakeEmpty();
	BFile file(path.c_str(), B_READ_ONLY);
	if (file.InitCheck() != B_OK || file.Seek(BPrintJob::kHeaderSize, SEEK_SET) < 0)
		return;
	if (settings->Unflatten(&file) != B_OK)
		settings->MakeEmpty();
}

bool
StatusCleared(BFile& spool)
{
	attr_info info;
	return spool.GetAttrInfo(BPrintJob::kStatusAttr, &info) != B_OK;
}


// Checks the printer's model add-on with the driver's own loading rules, so
// that a job the driver would print nothing of is refused before it starts,
// and, for a job that goes through the job setup dialog, one that the
// driver would show no dialog for.
ExitStatus
CheckModel(const PrinterFolder& printer, bool dialog, std::string* error)
{
	PrinterAddon addon;
	std::string model;
	if (!LoadPrinterModel(printer, &addon, &model, error))
		return ExitStatus::kFailed;
	if (!addon.SupportPrintDocument()) {
		*error = "the model add-on " + model + " cannot print (it has no printdoc)";
		return ExitStatus::kFailed;
	}
	if (dialog
		&& !HasSetupDialogs(addon, model, "no job setup dialog (print with --no-dialog)", error))
		return ExitStatus::kFailed;
	return ExitStatus::kDone;
}


// The settings a job built from documents starts from: the printer's last
// settings, when they can print, else the defaults; then the job options.
void
JobSettingsFor(const PrinterFolder& printer, const JobRequest& request, BMessage* settings)
{
	std::string why;
	if (!printer.LoadLastSettings(settings, &why)) {
		if (!why.empty())
			fprintf(stderr, "print-server: %s; using the defaults\n", why.c_str());
		JobSettings::SetDefaults(settings);
	}
	request.Options().Apply(settings, printer.Unit());
}


// Shows the printer's job setup dialog on settings, as an application's
// print command does before it spools the job. Under the unattended policy
// "Print" is pressed, or "Preview" for --preview; the policy answers what
// follows. The job goes on, with
// the settings the dialog returned in place of settings, only when the
// user printed or previewed.
ExitStatus
ConfigJob(const PrinterFolder& printer, bool preview, BMessage* settings)
{
	DriverHook hook("config_job");
	config_job_hook configJob = (config_job_hook)hook.Function();
	if (configJob == nullptr)
		return Fail(ExitStatus::kFailed, hook.Error());
	std::string error;
	if (preview && IsUnattended()
		&& !StartAnswer("wait " + ScriptWord(printer.Name()) + "\nclick Preview\n", &error))
		return Fail(ExitStatus::kFailed, error);
	BNode node(printer.Path().c_str());
	BMessage* chosen = configJob(&node, settings);
	if (chosen == nullptr) {
		return Fail(ExitStatus::kFailed,
			"the job was discarded in the job setup dialog; nothing was printed");
	}
	*settings = *chosen;
	delete chosen;
	return ExitStatus::kDone;
}


// Fills the job's spool file, which lies in the printer's folder where the
// print server keeps its spool files: built from the documents with the
// settings the job setup dialog returned (or, with --no-dialog, those the
// job starts from), which must leave bands that can be made; or a copy of
// the given one, printed as it is, so that the user's file stays as it
// was. The file is written in place, so that the lock its TemporaryFile
// holds covers it.
ExitStatus
PrepareSpool(const PrinterFolder& printer, JobRequest& request, const TemporaryFile& spool,
	BMessage* settings)
{
	std::string error;
	if (!request.SpoolFile().empty()) {
		if (!FileCopy::CopyInto(
				request.SpoolFile().c_str(), spool.FD(), kMaxSpoolFileSize, &error)) {
			return Fail(ExitStatus::kFailed, error);
		}
		ReadSpoolSettings(spool.Path(), settings);
		return ExitStatus::kDone;
	}
	JobSettingsFor(printer, request, settings);
	if (request.ShowsDialog()) {
		bool preview = request.Options().Sets(JobSettingsSpace::kPreview);
		ExitStatus status = ConfigJob(printer, preview, settings);
		if (status != ExitStatus::kDone)
			return status;
		if (!request.UseDialogPages(*settings, &error))
			return Fail(ExitStatus::kFailed, error);
	}
	if (!JobSettings::FitsBands(*settings, &error))
		return Fail(ExitStatus::kUsage, "the job settings cannot print: " + error);
	int32 pages = 0;
	status_t spooled = request.Spool(*settings, spool.Path().c_str(), &pages, &error);
	if (spooled != B_OK)
		return Fail(JobRequest::SpoolFailure(spooled), error);
	return ExitStatus::kDone;
}


// Loads the installed driver for one call of its take_job.
ExitStatus
TakeJob(BFile* spool, const std::string& printerPath, BMessage* job)
{
	DriverHook hook("take_job");
	take_job_hook takeJob = (take_job_hook)hook.Function();
	if (takeJob == nullptr)
		return Fail(ExitStatus::kFailed, hook.Error());
	BNode printer(printerPath.c_str());
	delete takeJob(spool, &printer, job);
	return ExitStatus::kDone;
}


// Marks the spool file as the print server does before a job, calls the
// driver while the job's windows are watched, and checks what it left
// behind: *problem says what, when the job did not end as a printed one,
// and *cancelled whether Ctrl-C cancelled it meanwhile.
ExitStatus
Deliver(const std::string& spoolPath, const std::string& printerPath, const BMessage& settings,
	std::string* problem, bool* cancelled)
{
	BFile spool(spoolPath.c_str(), B_READ_WRITE);
	const char* processing = BPrintJob::kStatusProcessing;
	if (spool.InitCheck() != B_OK
		|| spool.WriteAttr(
			   BPrintJob::kStatusAttr, B_STRING_TYPE, 0, processing, strlen(processing) + 1)
			< 0
		|| spool.Lock() != B_OK) {
		return Fail(ExitStatus::kFailed, "cannot prepare the spool file " + spoolPath);
	}
	BMessage job(settings);
	job.what = 0;
	ExitStatus called;
	{
		// While the driver prints, Ctrl-C cancels the job instead of ending
		// the host.
		InterruptCatcher interrupt;
		JobWatch watch(spoolPath);
		called = TakeJob(&spool, printerPath, &job);
		*cancelled = watch.Cancelled();
	}
	if (called != ExitStatus::kDone) {
		spool.RemoveAttr(BPrintJob::kStatusAttr);
		return called;
	}

	bool finished = job.what == BPrintJob::kJobDone;
	bool cleared = StatusCleared(spool);
	spool.Unlock();
	printf("print: %s\n",
		finished ? "the driver finished the job" : "the driver did not finish the job");
	printf("print: \"%s\" %s\n", BPrintJob::kStatusAttr,
		cleared ? "removed" : "still set on the spool file");
	if (!finished)
		*problem = "the job did not print: the driver did not finish it";
	else if (!cleared)
		*problem =
			std::string("the driver left \"") + BPrintJob::kStatusAttr + "\" set on the spool file";
	return problem->empty() ? ExitStatus::kDone : ExitStatus::kFailed;
}

} // namespace


// Hands a job to the driver's take_job as the platform's print server does,
// and reports what the driver did with it: done only when the printer can
// print, the spool file is complete, the driver finished the job and
// cleared its status, and the model add-on left no reason for a failure on
// the printer. Ctrl-C while the driver prints cancels the job: its windows
// are closed as they appear, and the job runs out.
ExitStatus
RunPrint(const Arguments& args)
{
	JobRequest request;
	std::string error;
	if (!request.Parse(args, 1, &error))
		return Fail(ExitStatus::kUsage, error);
	if (request.Leading().empty())
		return Fail(ExitStatus::kUsage, "print needs a printer name");
	if (!request.SpoolFile().empty() && (request.HasDocuments() || request.HasJobOptions()))
		return Fail(ExitStatus::kUsage, "--spool takes neither documents nor job options");
	if (request.SpoolFile().empty() && !request.HasDocuments()) {
		return Fail(
			ExitStatus::kUsage, "nothing to print: give documents, --test-page or --spool FILE");
	}
	const std::string& name = request.Leading()[0];
	std::string why;
	if (!PrinterFolder::IsValidName(name.c_str(), &why))
		return Fail(ExitStatus::kUsage, "invalid printer name: " + why);
	PrinterFolder printer(name.c_str());
	if (!printer.Exists())
		return Fail(ExitStatus::kFailed, "unknown printer \"" + name + "\" (see list-printers)");
	printer.RemoveStaleFiles();
	if (access(AddOnFolders::DriverPath().c_str(), R_OK) != 0)
		return Fail(ExitStatus::kFailed, "the driver is not installed; run: print-server install");
	bool dialog = request.ShowsDialog() && request.SpoolFile().empty();
	if (dialog && request.Options().Sets(JobSettingsSpace::kXRes)) {
		return Fail(ExitStatus::kUsage,
			"--resolution needs --no-dialog: the job setup dialog "
			"sets the resolution of the quality it shows (choose it with --quality)");
	}
	ExitStatus status = CheckModel(printer, dialog, &error);
	if (status != ExitStatus::kDone)
		return Fail(status, error);

	TemporaryFile spool(printer.Path(), PrinterFolder::JobPrefix(), 0644);
	if (spool.Path().empty())
		return Fail(ExitStatus::kFailed, "cannot create a spool file in " + printer.Path());
	BMessage settings;
	status = PrepareSpool(printer, request, spool, &settings);
	if (status != ExitStatus::kDone)
		return status;
	SpoolCheck check(spool.Path());
	if (!check.Complete())
		return Fail(ExitStatus::kFailed, check.Describe());
	// What an earlier job left is not this job's.
	printer.TakeJobError();
	printer.TakeJobOutput();
	std::string problem;
	bool cancelled = false;
	status = Deliver(spool.Path(), printer.Path(), settings, &problem, &cancelled);
	printf("print: spool: %s\n", check.Describe().c_str());
	std::string output = printer.TakeJobOutput();
	if (!output.empty())
		printf("print: written to %s\n", output.c_str());
	// The model add-on's own reason says best why a job failed.
	std::string failure = printer.TakeJobError();
	if (cancelled)
		return Fail(ExitStatus::kCancelled, "the job was cancelled");
	if (!failure.empty())
		problem = "the job failed: " + failure;
	if (!problem.empty())
		status = Fail(ExitStatus::kFailed, problem);
	if (status == ExitStatus::kDone && request.SpoolFile().empty())
		printer.SaveLastSettings(settings);
	return status;
}
