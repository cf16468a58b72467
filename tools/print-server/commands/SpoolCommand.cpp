#include <stdio.h>

#include <Message.h>
#include <PrinterRecordSpace.h>

#include "Command.h"
#include "JobRequest.h"

// Writes the documents as a spool file with the default settings and the
// job options, without printing it.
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
	if (!request.HasDocuments())
		return Fail(ExitStatus::kUsage, "nothing to spool: give documents or --test-page");
	BMessage settings;
	JobSettings::SetDefaults(&settings);
	request.Options().Apply(&settings, PrinterRecordSpace::kUnitInch);
	int32 pages = 0;
	if (request.Spool(settings, request.Output().c_str(), &pages, &error) != B_OK)
		return Fail(ExitStatus::kFailed, error);
	printf("spooled %d page%s to %s\n", (int)pages, pages == 1 ? "" : "s",
		request.Output().c_str());
	return ExitStatus::kDone;
}
