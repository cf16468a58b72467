#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <File.h>
#include <Message.h>
#include <Node.h>
#include <PrintJob.h>
#include <image.h>

#include "AddOnFolders.h"
#include "Command.h"
#include "FileCopy.h"
#include "JobRequest.h"
#include "PrinterFolder.h"
#include "SpoolCheck.h"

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


// Puts the job's spool file into the printer's folder, where the print
// server keeps its spool files: built from the documents, or a copy of the
// given one so that the user's file stays as it was.
bool
PrepareSpool(const std::string& printer, const std::string& folder,
	const JobRequest& request, std::string* spoolPath, BMessage* settings)
{
	std::string error;
	*spoolPath = FileCopy::MakeTemp(folder, "job-");
	if (spoolPath->empty()) {
		Fail(ExitStatus::kFailed, "cannot create a spool file in " + folder);
		return false;
	}
	if (!request.SpoolFile().empty()) {
		if (request.HasDocuments() || request.Options().HasOptions()) {
			Fail(ExitStatus::kFailed, "--spool takes neither documents nor job options");
		} else if (FileCopy::Copy(request.SpoolFile().c_str(), spoolPath->c_str(), 0644,
				&error)) {
			ReadSpoolSettings(*spoolPath, settings);
			return true;
		} else {
			Fail(ExitStatus::kFailed, error);
		}
		unlink(spoolPath->c_str());
		return false;
	}
	if (!request.HasDocuments()) {
		Fail(ExitStatus::kFailed, "nothing to print: give documents, --test-page or --spool FILE");
		unlink(spoolPath->c_str());
		return false;
	}
	PrinterFolder printerFolder(printer.c_str());
	if (!printerFolder.LoadLastSettings(settings))
		JobSettings::SetDefaults(settings);
	request.Options().Apply(settings, printerFolder.Unit());
	int32 pages = 0;
	if (request.Spool(*settings, spoolPath->c_str(), &pages, &error) != B_OK) {
		Fail(ExitStatus::kFailed, error);
		unlink(spoolPath->c_str());
		return false;
	}
	return true;
}


// Marks the spool file as the print server does before a job, calls the
// driver, and checks what it left behind.
ExitStatus
Deliver(const std::string& spoolPath, const std::string& printerPath,
	const BMessage& settings)
{
	BFile spool(spoolPath.c_str(), B_READ_WRITE);
	const char* processing = BPrintJob::kStatusProcessing;
	if (spool.InitCheck() != B_OK
		|| spool.WriteAttr(BPrintJob::kStatusAttr, B_STRING_TYPE, 0, processing,
			strlen(processing) + 1) < 0
		|| spool.Lock() != B_OK) {
		return Fail(ExitStatus::kFailed, "cannot prepare the spool file " + spoolPath);
	}
	std::string driverPath = AddOnFolders::DriverPath();
	image_id driver = load_add_on(driverPath.c_str());
	void* symbol = nullptr;
	if (driver < 0) {
		return Fail(ExitStatus::kFailed, "cannot load the driver " + driverPath
			+ "; run: print-server install");
	}
	if (get_image_symbol(driver, "take_job", B_SYMBOL_TYPE_TEXT, &symbol) != B_OK) {
		unload_add_on(driver);
		return Fail(ExitStatus::kFailed, "the driver " + driverPath + " has no take_job");
	}
	BNode printer(printerPath.c_str());
	BMessage job(settings);
	job.what = 0;
	BMessage* result = ((take_job_hook)symbol)(&spool, &printer, &job);
	delete result;
	unload_add_on(driver);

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
// complete and the driver finished the job and cleared its status.
ExitStatus
RunPrint(const Arguments& args)
{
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
	std::string spoolPath;
	BMessage settings;
	if (!PrepareSpool(name, printer.Path(), request, &spoolPath, &settings))
		return ExitStatus::kFailed;
	SpoolCheck check(spoolPath);
	ExitStatus status = Deliver(spoolPath, printer.Path(), settings);
	unlink(spoolPath.c_str());
	printf("print: spool: %s\n", check.Describe().c_str());
	if (!check.Complete())
		status = ExitStatus::kFailed;
	if (status == ExitStatus::kDone && request.SpoolFile().empty())
		printer.SaveLastSettings(settings);
	return status;
}
