/*
 * Maps job page numbers to documents, opening a document only when a count or a page needs it.
 * CountUpTo and Find both go through Open, which replaces the one open document and appends its
 * page count the first time. The counts stay, so a later lookup passes over earlier documents
 * without reading them again.
 */
#include "JobPages.h"

#include "Document.h"
#include "DocumentLoader.h"
#include "TestPageDocument.h"

JobPages::JobPages(const std::vector<Source>& sources, BRect printable) :
	fSources(sources),
	fPrintable(printable)
{
}


JobPages::~JobPages()
{
	delete fDocument;
}


status_t
JobPages::CountUpTo(int32 count, int32* known, std::string* error)
{
	while (fCounts.size() < fSources.size() && FirstPageOf(fCounts.size()) <= count) {
		status_t status = Open(fCounts.size(), error);
		if (status != B_OK)
			return status;
	}
	*known = FirstPageOf(fCounts.size()) - 1;
	return B_OK;
}


status_t
JobPages::Find(int32 page, Document** document, int32* index, std::string* error)
{
	*document = nullptr;
	int32 first = 1;
	for (size_t source = 0; source < fSources.size(); source++) {
		if (source == fCounts.size()) {
			status_t status = Open(source, error);
			if (status != B_OK)
				return status;
		}
		// With counts 3 and 2, page 5 is not below 4, so first becomes 4; 5 is below 6, which
		// gives index 1 in the second document.
		if (page < first + fCounts[source]) {
			status_t status = fDocument != nullptr && fOpen == source ? B_OK : Open(source, error);
			*document = fDocument;
			*index = page - first;
			return status;
		}
		first += fCounts[source];
	}
	return B_OK;
}


status_t
JobPages::Open(size_t source, std::string* error)
{
	delete fDocument;
	// If loading fails below, null tells Find that nothing is open, although fOpen still names the
	// old source.
	fDocument = nullptr;
	const Source& item = fSources[source];
	if (item.testPage) {
		// The test page shows its place in the job.
		fDocument = new TestPageDocument(FirstPageOf(source));
	} else {
		std::string why;
		fDocument = DocumentLoader::Open(item.path.c_str(), fPrintable, &why);
		if (fDocument == nullptr) {
			*error = item.path + ": " + why;
			return B_BAD_VALUE;
		}
	}
	fOpen = source;
	if (source == fCounts.size())
		fCounts.push_back(fDocument->CountPages());
	return B_OK;
}


// The job's number of the first page of source, which must be at most the
// number of documents counted.
int32
JobPages::FirstPageOf(size_t source) const
{
	int64 first = 1;
	for (size_t i = 0; i < source; i++)
		first += fCounts[i];
	return first > INT32_MAX ? INT32_MAX : (int32)first;
}
