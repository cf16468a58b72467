#pragma once

// Which pages a job sends, in which order, and how many copies of the whole
// document the printer makes itself. Reverse order reverses the document.
// Copies the printer does not make are sent as pages: collated as whole
// runs of the document, uncollated as each page repeated.

#include <vector>

#include <SupportDefs.h>

struct PagePlan {
	// Page numbers from 1, in the order they are sent.
	std::vector<int32> pages;
	int32 printerCopies = 1;

	static PagePlan Make(
		int32 pageCount, int32 copies, bool collate, bool reverse, bool printerMakesCopies);
};
