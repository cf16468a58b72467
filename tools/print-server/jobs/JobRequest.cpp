/*
 * Turns a command line into a list of documents and options, then writes the chosen pages as a
 * spool file. Parse fills the members, UseDialogPages may then replace the page choice, and Spool
 * works from the result through ChoosePages, JobPages and JobSpooler. Both kinds of page choice
 * end up in fOptions, so fPagesFromDialog records where it came from, which decides the error code
 * for a bad range.
 */
#include "JobRequest.h"

#include <JobSettingsSpace.h>
#include <Message.h>

#include "Document.h"
#include "JobSpooler.h"

bool
JobRequest::Parse(const std::vector<std::string>& args, size_t leading, std::string* error)
{
	size_t i = 0;
	while (i < args.size()) {
		const std::string& arg = args[i];
		Consumed consumed = fOptions.Consume(args, &i, error);
		if (consumed == Consumed::kNotAnOption)
			consumed = fLayout.Consume(args, &i, error);
		if (consumed == Consumed::kBadOption)
			return false;
		// Whoever consumes an option moves i past it, so the i++ at the end of the loop must be
		// skipped.
		if (consumed == Consumed::kConsumed)
			continue;
		if (arg == "--test-page") {
			fItems.push_back({true, ""});
		} else if (arg == "--no-dialog") {
			fNoDialog = true;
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


bool
JobRequest::UseDialogPages(const BMessage& settings, std::string* error)
{
	using namespace JobSettingsSpace;
	int32 first = 1;
	int32 last = INT32_MAX;
	settings.FindInt32(kFirstPage.name, &first);
	settings.FindInt32(kLastPage.name, &last);
	const PageList& pages = fOptions.Pages();
	// Unchanged ends mean the dialog left the range alone, so a --pages list stays as it was given
	// instead of turning into a span.
	if (first == pages.First() && last == pages.Last())
		return true;
	if (first < 1 || last < first) {
		*error = "the job setup dialog chose the pages " + std::to_string(first) + " to "
			+ std::to_string(last) + ", which hold no page";
		return false;
	}
	fOptions.SetPages(PageList::Span(first, last));
	fPagesFromDialog = true;
	return true;
}


status_t
JobRequest::ChoosePages(JobPages& documents, std::vector<int32>* pages, std::string* error) const
{
	const PageList& list = fOptions.Pages();
	// Leaving pages empty tells Spool to print everything, and no document is read ahead just to
	// be counted.
	if (list.IsEmpty())
		return B_OK;
	int32 known = 0;
	status_t status = documents.CountUpTo(list.Last(), &known, error);
	if (status != B_OK)
		return status;
	// Only a list on the command line is a bad argument.
	if (!list.Resolve(known, pages, error))
		return fPagesFromDialog ? B_BAD_VALUE : B_BAD_INDEX;
	return B_OK;
}


status_t
JobRequest::Spool(
	const BMessage& settings, const char* path, int32* pages, std::string* error) const
{
	BRect printable;
	settings.FindRect(JobSettingsSpace::kPrintableRect.name, &printable);
	JobPages documents(fItems, printable.OffsetToCopy(0, 0));
	std::vector<int32> chosen;
	status_t status = ChoosePages(documents, &chosen, error);
	if (status != B_OK)
		return status;
	JobSpooler spooler(settings, fLayout);
	status = spooler.Begin(path, error);
	// Every page in turn until the documents end, or the chosen ones.
	for (size_t i = 0; status == B_OK; i++) {
		// Zero marks the end of the chosen list: Find is skipped, document stays null and the loop
		// stops. A null document from Find ends the loop the same way, past the last page or on an
		// error, which status keeps.
		int32 page = chosen.empty() ? (int32)i + 1 : i < chosen.size() ? chosen[i] : 0;
		Document* document = nullptr;
		int32 index = 0;
		if (page > 0)
			status = documents.Find(page, &document, &index, error);
		if (document == nullptr)
			break;
		status = spooler.Add(document, index, error);
	}
	if (status != B_OK)
		return status;
	*pages = spooler.CountPages();
	// The count is taken before Commit, which spools a part-filled sheet that CountPages already
	// adds.
	if (*pages == 0) {
		*error = "nothing to print: the documents have no pages";
		return B_BAD_VALUE;
	}
	return spooler.Commit(error);
}


ExitStatus
JobRequest::SpoolFailure(status_t status)
{
	return status == B_BAD_INDEX ? ExitStatus::kUsage : ExitStatus::kFailed;
}
