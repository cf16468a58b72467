#pragma once

// The documents of a job as one run of pages, numbered from 1 across the
// documents in their order. A document is read when one of its pages is
// first needed and kept until a page of another one is, so that one
// document at a time is in memory however the pages are asked for.

#include <string>
#include <vector>

#include <Rect.h>
#include <SupportDefs.h>

class Document;

class JobPages {
public:
	// A document of the job: the built-in test page, or a file.
	struct Source {
		bool testPage;
		std::string path;
	};

	// Text is laid out for printable.
	JobPages(const std::vector<Source>& sources, BRect printable);
	~JobPages();

	// Reads documents until at least count pages are known or every
	// document is read; *known is then the number of pages known.
	status_t CountUpTo(int32 count, int32* known, std::string* error);
	// The document that holds the job's page (from 1) and the page's index
	// in it; *document is null past the last page. The document stays valid
	// until the next call.
	status_t Find(int32 page, Document** document, int32* index, std::string* error);

private:
	JobPages(const JobPages&) = delete;
	JobPages& operator=(const JobPages&) = delete;

	// Makes source the open document, learning its page count.
	status_t Open(size_t source, std::string* error);
	int32 FirstPageOf(size_t source) const;

	std::vector<Source> fSources;
	BRect fPrintable;
	// The page counts of the documents read so far, in order.
	std::vector<int32> fCounts;
	Document* fDocument = nullptr;
	size_t fOpen = 0;
};
