#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <File.h>
#include <Message.h>
#include <Node.h>
#include <PrintJob.h>

#include "AddOnFolders.h"
#include "AddOnImage.h"
#include "Command.h"
#include "FileCopy.h"
#include "InterruptCatcher.h"
#include "JobRequest.h"
#include "JobWatch.h"
#include "PrinterFolder.h"
#include "SpoolCheck.h"
#include "TemporaryFile.h"

namespace {

typedef BMessage* (*take_job_hook)(BFile* spool, BNode* printer, BMessage* job);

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


// Fills the job's spool file, which lies in the printer's folder where the
// print server keeps its spool files: built from the documents, or a copy
// of the given one so that the user's file stays as it was.
ExitStatus
PrepareSpool(const PrinterFolder& printer, const JobRequest& request,
	const std::string& spoolPath, BMessage* settings)
{
	std::string error;
	if (!request.SpoolFile().empty()) {
		if (request.HasDocuments() || request.Options().HasOptions())
			return Fail(ExitStatus::kFailed, "--spool takes neither documents nor job options");
		if (!FileCopy::Copy(request.SpoolFile().c_str(), spoolPath.c_str(), 0644, &error))
			return Fail(ExitStatus::kFailed, error);
		ReadSpoolSettings(spoolPath, settings);
		return ExitStatus::kDone;
	}
	if (!request.HasDocuments()) {
		return Fail(ExitStatus::kFailed,
			"nothing to print: give documents, --test-page or --spool FILE");
	}
	if (!printer.LoadLastSettings(settings))
		JobSettings::SetDefaults(settings);
	request.Options().Apply(settings, printer.Unit());
	int32 pages = 0;
	if (request.Spool(*settings, spoolPath.c_str(), &pages, &error) != B_OK)
		return Fail(ExitStatus::kFailed, error);
	return ExitStatus::kDone;
}


// Loads the installed driver for one call of its take_job.
ExitStatus
TakeJob(BFile* spool, const std::string& printerPath, BMessage* job)
{
	std::string driverPath = AddOnFolders::DriverPath();
	AddOnImage driver(driverPath.c_str());
	if (!driver.IsLoaded()) {
		return Fail(ExitStatus::kFailed, "cannot load the driver " + driverPath
			+ "; run: print-server install");
	}
	take_job_hook takeJob = (take_job_hook)driver.FindFunction("take_job");
	if (takeJob == nullptr)
		return Fail(ExitStatus::kFailed, "the driver " + driverPath + " has no take_job");
	BNode printer(printerPath.c_str());
	delete takeJob(spool, &printer, job);
	return ExitStatus::kDone;
}


// Marks the spool file as the print server does before a job, calls the
// driver while the job's windows are watched, and checks what it left
// behind; *cancelled tells whether Ctrl-C cancelled the job meanwhile.
ExitStatus
Deliver(const std::string& spoolPath, const std::string& printerPath,
	const BMessage& settings, bool* cancelled)
{
	BFile spool(spoolPath.c_str(), B_READ_WRITE);
	const char* processing = BPrintJob::kStatusProcessing;
	if (spool.InitCheck() != B_OK
		|| spool.WriteAttr(BPrintJob::kStatusAttr, B_STRING_TYPE, 0, processing,
			strlen(processing) + 1) < 0
		|| spool.Lock() != B_OK) {
		return Fail(ExitStatus::kFailed, "cannot prepare the spool file " + spoolPath);
	}
	BMessage job(settings);
	job.what = 0;
	ExitStatus called;
	{
		JobWatch watch(spoolPath);
		called = TakeJob(&spool, printerPath, &job);
		*cancelled = watch.Cancelled();
	}
	if (called != ExitStatus::kDone)
		return called;

	bool finished = job.what == BPrintJob::kJobDone;
	bool cleared = StatusCleared(spool);
	spool.Unlock();
	printf("print: %s\n", finished ? "the driver finished the job"
		: "the driver did not finish the job");
	printf("print: \"%s\" %s\n", BPrintJob::kStatusAttr,
		cleared ? "removed" : "still set on the spool file");
	return finished && cleared ? ExitStatus::kDone : ExitStatus::kFailed;
}

} // namespace


// Hands a job to the driver's take_job as the platform's print server does,
// and reports what the driver did with it: done when the spool file was
// complete, the driver finished the job and cleared its status, and the
// model add-on left no reason for a failure on the printer. Ctrl-C cancels
// the job: it is not handed over, or runs out with its windows closed.
ExitStatus
RunPrint(const Arguments& args)
{
	InterruptCatcher interrupt;
	JobRequest request;
	std::string error;
	if (!request.Parse(args, 1, &error))
		return Fail(ExitStatus::kUsage, error);
	if (request.Leading().empty())
		return Fail(ExitStatus::kUsage, "print needs a printer name");
	const std::string& name = request.Leading()[0];
	std::string why;
	if (!PrinterFolder::IsValidName(name.c_str(), &why))
		return Fail(ExitStatus::kUsage, "invalid printer name: " + why);
	PrinterFolder printer(name.c_str());
	if (!printer.Exists())
		return Fail(ExitStatus::kFailed, "unknown printer \"" + name + "\" (see list-printers)");
	if (access(AddOnFolders::DriverPath().c_str(), R_OK) != 0)
		return Fail(ExitStatus::kFailed, "the driver is not installed; run: print-server install");
	// The driver prints nothing, and still reports the job done, for a
	// printer whose model add-on is missing: say so instead.
	std::string model = printer.ModelPath();
	if (model.empty() || access(model.c_str(), R_OK) != 0) {
		return Fail(ExitStatus::kFailed, model.empty()
			? "printer \"" + name + "\" has no model add-on (add it with --model)"
			: "the model add-on " + model + " is not installed; run: print-server install");
	}
	TemporaryFile spool(printer.Path(), "job-");
	if (spool.Path().empty())
		return Fail(ExitStatus::kFailed, "cannot create a spool file in " + printer.Path());
	BMessage settings;
	if (PrepareSpool(printer, request, spool.Path(), &settings) != ExitStatus::kDone)
		return ExitStatus::kFailed;
	SpoolCheck check(spool.Path());
	// A reason an earlier job left is not this job's.
	printer.TakeJobError();
	if (InterruptCatcher::Caught())
		return Fail(ExitStatus::kCancelled, "the job was cancelled");
	bool cancelled = false;
	ExitStatus status = Deliver(spool.Path(), printer.Path(), settings, &cancelled);
	printf("print: spool: %s\n", check.Describe().c_str());
	if (!check.Complete())
		status = ExitStatus::kFailed;
	// The driver ends every job as done; the model add-on says otherwise.
	std::string failure = printer.TakeJobError();
	if (cancelled)
		return Fail(ExitStatus::kCancelled, "the job was cancelled");
	if (!failure.empty())
		status = Fail(ExitStatus::kFailed, "the job failed: " + failure);
	if (status == ExitStatus::kDone && request.SpoolFile().empty())
		printer.SaveLastSettings(settings);
	return status;
}
