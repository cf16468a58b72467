/*
 * Turns the text of --pages, or a span from the job setup dialog, into ranges, and later turns
 * those into page numbers once the documents' page count is known. An end of INT32_MAX stands for
 * an open range until Resolve puts the count in its place. An empty list resolves to no pages,
 * although First and Last then give 1 and INT32_MAX.
 */
#include "PageList.h"

#include <set>

#include "OptionText.h"

bool
PageList::Parse(const std::string& text, PageList* list, std::string* error)
{
	list->fRanges.clear();
	list->fName = "--pages " + text;
	size_t start = 0;
	for (;;) {
		size_t comma = text.find(',', start);
		std::string item = Trimmed(
			text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
		size_t dash = item.find('-');
		int64 first = 0;
		int64 last = 0;
		// Without a dash, npos makes substr take the whole item. An item such as "-5" has an empty
		// first number and is refused.
		bool good = ParseInteger(item.substr(0, dash), 1, INT32_MAX, &first);
		if (dash == std::string::npos)
			last = first;
		else if (dash + 1 == item.size())
			last = INT32_MAX;
		else
			good = good && ParseInteger(item.substr(dash + 1), first, INT32_MAX, &last);
		if (!good) {
			*error = "--pages takes pages and ranges A-B (1 <= A <= B, or A- to the end) "
					 "separated by commas, e.g. 1-3,5,8-, not \""
				+ text + "\"";
			// Drops the ranges read before the bad item, so that a failed list is empty.
			list->fRanges.clear();
			return false;
		}
		list->fRanges.push_back({(int32)first, (int32)last, false});
		if (comma == std::string::npos)
			return true;
		start = comma + 1;
	}
}


PageList
PageList::Span(int32 first, int32 last)
{
	PageList list;
	list.fRanges.push_back({first, last, true});
	list.fName = "the pages " + std::to_string(first) + " to "
		+ (last == INT32_MAX ? std::string("the end") : std::to_string(last))
		+ " of the job setup dialog";
	return list;
}


int32
PageList::First() const
{
	int32 first = INT32_MAX;
	for (const Range& range : fRanges)
		first = range.first < first ? range.first : first;
	return fRanges.empty() ? 1 : first;
}


int32
PageList::Last() const
{
	int32 last = fRanges.empty() ? INT32_MAX : 1;
	for (const Range& range : fRanges)
		last = range.last > last ? range.last : last;
	return last;
}


bool
PageList::Resolve(int32 count, std::vector<int32>* pages, std::string* error) const
{
	pages->clear();
	std::set<int32> named;
	for (const Range& range : fRanges) {
		// With 5 pages, "3-" ends at 5 and a dialog span 2 to 9 is cut to 5, but a typed "2-9"
		// keeps 9 and is refused below.
		int32 last =
			range.last == INT32_MAX || (range.cut && range.last > count) ? count : range.last;
		int32 beyond = range.first > count ? range.first : last > count ? last : 0;
		if (beyond > 0) {
			*error = fName + ": page " + std::to_string(beyond)
				+ " is past the end of the documents, which have " + std::to_string(count)
				+ (count == 1 ? " page" : " pages");
			pages->clear();
			return false;
		}
		for (int32 page = range.first; page <= last; page++) {
			// "3,1-4" gives 3, 1, 2, 4.
			if (named.insert(page).second)
				pages->push_back(page);
		}
	}
	return true;
}
