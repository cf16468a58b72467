#pragma once

// Breaks plain text into printed pages of fixed-width lines: tabs expanded
// to the next multiple of eight columns, lines longer than the page wrapped,
// invalid UTF-8 and stray control characters shown as U+FFFD, form feeds
// starting a new page. Kept apart from fonts so that the rules can be tested
// on their own.

#include <string>
#include <vector>

#include <SupportDefs.h>

class TextLayout {
public:
	typedef std::vector<std::string> Page;

	// columns and linesPerPage are clamped to at least 1.
	TextLayout(int32 columns, int32 linesPerPage);

	// Lays out size bytes of text; an empty text has no pages, and a form
	// feed at the very end adds no blank page.
	void SetText(const char* text, size_t size);

	int32 CountPages() const { return (int32)fPages.size(); }
	// The lines of a page (from 0), UTF-8 without line ends.
	const Page& PageAt(int32 index) const { return fPages[index]; }

private:
	void AddCharacter(uint32 codePoint, const char* bytes, size_t length);
	void EndLine();
	void EndPage();

	int32 fColumns = 1;
	int32 fLinesPerPage = 1;
	std::vector<Page> fPages;
	std::string fLine;
	int32 fColumn = 0;
	bool fPageOpen = false;
};
