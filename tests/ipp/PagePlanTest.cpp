/*
 * Checks how a job's page count, copies and order become the list of pages to send and the number
 * of copies left to the printer.
 */
#include <gtest/gtest.h>

#include "PagePlan.h"

TEST(PagePlan, CopiesCollationAndOrder)
{
	// When the printer makes the copies, each page is sent once and the count is passed on: 3
	// pages reversed with 4 copies give {3, 2, 1} and 4. Zero copies print as one.
	const struct {
		const char* name;
		int32 pages, copies;
		bool collate, reverse, printerMakesCopies;
		std::vector<int32> sent;
		int32 printerCopies;
	} cases[] = {
		{"one copy", 3, 1, false, false, false, {1, 2, 3}, 1},
		{"reverse", 3, 1, false, true, false, {3, 2, 1}, 1},
		{"collated", 3, 2, true, false, false, {1, 2, 3, 1, 2, 3}, 1},
		{"uncollated", 3, 2, false, false, false, {1, 1, 2, 2, 3, 3}, 1},
		{"collated reverse", 2, 3, true, true, false, {2, 1, 2, 1, 2, 1}, 1},
		{"uncollated reverse", 2, 2, false, true, false, {2, 2, 1, 1}, 1},
		{"printer copies", 3, 4, true, true, true, {3, 2, 1}, 4},
		{"no copies asked", 2, 0, true, false, false, {1, 2}, 1},
		{"no pages", 0, 2, true, false, false, {}, 1},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		PagePlan plan =
			PagePlan::Make(c.pages, c.copies, c.collate, c.reverse, c.printerMakesCopies);
		EXPECT_EQ(plan.pages, c.sent);
		EXPECT_EQ(plan.printerCopies, c.printerCopies);
	}
}
