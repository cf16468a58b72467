#include "JobRequest.h"

#include <JobSettingsSpace.h>
#include <Message.h>

#include "Document.h"
#include "DocumentLoader.h"
#include "JobSpooler.h"
#include "TestPageDocument.h"

bool
JobRequest::Parse(const std::vector<std::string>& args, size_t leading, std::string* error)
{
	size_t i = 0;
	while (i < args.size()) {
		const std::string& arg = args[i];
		JobSettings::Consumed consumed = fOptions.Consume(args, &i, error);
		if (consumed == JobSettings::kBadOption)
			return false;
		if (consumed == JobSettings::kConsumed)
			continue;
		if (arg == "--test-page") {
			fItems.push_back({true, ""});
		} else if (arg == "-o" || arg == "--output" || arg == "--spool") {
			if (i + 1 >= args.size() || args[i + 1].empty()) {
				*error = arg + " needs a file name";
				return false;
			}
			(arg == "--spool" ? fSpool : fOutput) = args[++i];
		} else if (arg.size() > 1 && arg[0] == '-') {
			*error = "unknown option " + arg;
			return false;
		} else if (fLeading.size() < leading) {
			fLeading.push_back(arg);
		} else {
			fItems.push_back({false, arg});
		}
		i++;
	}
	return true;
}


status_t
JobRequest::Spool(const BMessage& settings, const char* path, int32* pages,
	std::string* error) const
{
	BRect printable;
	settings.FindRect(JobSettingsSpace::kPrintableRect.name, &printable);
	BRect area = printable.OffsetToCopy(0, 0);
	JobSpooler spooler(settings);
	status_t status = spooler.Begin(path, error);
	// Each document is read only when its turn comes, and gone once spooled.
	for (size_t i = 0; i < fItems.size() && status == B_OK; i++) {
		const Item& item = fItems[i];
		Document* document = nullptr;
		if (item.testPage) {
			document = new TestPageDocument(spooler.CountPages() + 1);
		} else {
			std::string why;
			document = DocumentLoader::Open(item.path.c_str(), area, &why);
			if (document == nullptr) {
				*error = item.path + ": " + why;
				return B_BAD_VALUE;
			}
		}
		status = spooler.Add(document, error);
	}
	if (status != B_OK)
		return status;
	*pages = spooler.CountPages();
	if (*pages == 0) {
		*error = "nothing to print: the documents have no pages";
		return B_BAD_VALUE;
	}
	return spooler.Commit(error);
}
