/*
 * Lists the pages in nested loops, whole runs outside and repeats of one page inside.
 */
#include "PagePlan.h"


PagePlan
PagePlan::Make(int32 pageCount, int32 copies, bool collate, bool reverse, bool printerMakesCopies)
{
	PagePlan plan;
	if (copies < 1)
		copies = 1;
	if (printerMakesCopies) {
		plan.printerCopies = copies;
		copies = 1;
	}
	// Two pages twice: collated 1 2 1 2, uncollated 1 1 2 2.
	int32 runs = collate ? copies : 1;
	int32 repeats = collate ? 1 : copies;
	for (int32 run = 0; run < runs; run++) {
		for (int32 i = 0; i < pageCount; i++) {
			int32 page = reverse ? pageCount - i : i + 1;
			plan.pages.insert(plan.pages.end(), repeats, page);
		}
	}
	return plan;
}
