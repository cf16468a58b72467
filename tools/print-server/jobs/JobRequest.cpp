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
	if (settings.FindRect(JobSettingsSpace::kPrintableRect.name, &printable) != B_OK
		|| !printable.IsValid() || printable.Width() < 1 || printable.Height() < 1) {
		*error = "the job settings have no usable printable area";
		return B_BAD_VALUE;
	}
	BRect area = printable.OffsetToCopy(0, 0);
	JobSpooler spooler(settings);
	for (const Item& item : fItems) {
		if (item.testPage) {
			spooler.AddDocument(new TestPageDocument(spooler.CountPages() + 1));
			continue;
		}
		std::string why;
		Document* document = DocumentLoader::Open(item.path.c_str(), area, &why);
		if (document == nullptr) {
			*error = item.path + ": " + why;
			return B_BAD_VALUE;
		}
		spooler.AddDocument(document);
	}
	*pages = spooler.CountPages();
	if (*pages == 0) {
		*error = "nothing to print: the documents have no pages";
		return B_BAD_VALUE;
	}
	return spooler.Spool(path, error);
}
