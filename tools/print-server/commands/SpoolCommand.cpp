#include <stdio.h>

#include <Message.h>
#include <PrinterRecordSpace.h>

#include "Command.h"
#include "JobRequest.h"
#include "OutputTarget.h"

// Writes the documents as a spool file with the default settings and the
// job options, without printing it: to the file -o names, or to the
// standard output for "-o -".
ExitStatus
RunSpool(const Arguments& args)
{
	JobRequest request;
	std::string error;
	if (!request.Parse(args, 0, &error))
		return Fail(ExitStatus::kUsage, error);
	if (request.Output().empty())
		return Fail(ExitStatus::kUsage, "spool needs -o FILE");
	if (!request.SpoolFile().empty())
		return Fail(ExitStatus::kUsage, "spool does not take --spool");
	if (!request.ShowsDialog())
		return Fail(ExitStatus::kUsage, "spool shows no dialog; --no-dialog is print's");
	if (!request.HasDocuments())
		return Fail(ExitStatus::kUsage, "nothing to spool: give documents or --test-page");
	BMessage settings;
	JobSettings::SetDefaults(&settings);
	request.Options().Apply(&settings, PrinterRecordSpace::kUnitInch);
	if (!JobSettings::FitsBands(settings, &error))
		return Fail(ExitStatus::kUsage, "the job options cannot print: " + error);
	OutputTarget output(request.Output());
	if (!output.Prepare(&error))
		return Fail(ExitStatus::kFailed, error);
	int32 pages = 0;
	status_t spooled = request.Spool(settings, output.WritePath().c_str(), &pages, &error);
	if (spooled != B_OK)
		return Fail(JobRequest::SpoolFailure(spooled), error);
	if (!output.Commit(&error))
		return Fail(ExitStatus::kFailed, error);
	// The spool file itself may be on the standard output.
	fprintf(output.IsStandardOutput() ? stderr : stdout, "spooled %d page%s to %s\n", (int)pages,
		pages == 1 ? "" : "s",
		output.IsStandardOutput() ? "the standard output" : request.Output().c_str());
	return ExitStatus::kDone;
}
