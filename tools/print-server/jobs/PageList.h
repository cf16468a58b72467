#pragma once

// The pages a job prints, as --pages gives them: pages and ranges separated
// by commas ("1-3,5,8-"), a range with no end reaching the last page. The
// pages print in the order given, each once, where it is first named. Page
// numbers count the pages of all the job's documents together, from 1.

#include <string>
#include <vector>

#include <SupportDefs.h>

class PageList {
public:
	// Reads text into *list; false with *error saying what is malformed.
	static bool Parse(const std::string& text, PageList* list, std::string* error);
	// The pages first to last, 1 <= first <= last, as the job setup dialog
	// chooses them: a last page past the documents' end stands for their
	// end, as an application prints up to its last page.
	static PageList Span(int32 first, int32 last);

	bool IsEmpty() const { return fRanges.empty(); }
	// The span of the list, as "first_page" and "last_page" hold it: its
	// lowest page and its highest, INT32_MAX when a range has no end.
	int32 First() const;
	int32 Last() const;

	// The pages of the list in print order for documents of count pages;
	// false with *error naming the first page past their end.
	bool Resolve(int32 count, std::vector<int32>* pages, std::string* error) const;

private:
	struct Range {
		int32 first;
		int32 last; // INT32_MAX: to the end
		// Whether a last page past the documents' end stands for it.
		bool cut;
	};

	std::vector<Range> fRanges;
	// What chose the pages, as an error names it.
	std::string fName;
};
