/*
 * Checks BList's order, bounds and return values using pointers into one static array. Contents()
 * turns the stored pointers back into array indices, so that a test can compare the whole list
 * with a row of numbers after a run of edits. The list is edited in place, so each expectation
 * depends on the edits before it.
 */
#include <List.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

int gItems[8] = {0, 1, 2, 3, 4, 5, 6, 7};

void*
Item(int index)
{
	return &gItems[index];
}

// The list's items as indices into gItems, for readable comparisons.
std::vector<int>
Contents(const BList& list)
{
	std::vector<int> result;
	for (int32 i = 0; i < list.CountItems(); i++)
		result.push_back(static_cast<int*>(list.ItemAt(i)) - gItems);
	return result;
}

// The comparator gets the addresses of two list slots, not the items, hence the double
// dereference. The subtraction cannot overflow with values from 0 to 7.
int
CompareDescending(const void* a, const void* b)
{
	int left = **static_cast<int* const*>(a);
	int right = **static_cast<int* const*>(b);
	return right - left;
}

}

TEST(ListTest, InsertsAtEndAndAtIndex)
{
	BList list(2);
	EXPECT_TRUE(list.IsEmpty());
	EXPECT_TRUE(list.AddItem(Item(1)));
	EXPECT_TRUE(list.AddItem(Item(3)));
	EXPECT_TRUE(list.AddItem(Item(0), 0));
	EXPECT_TRUE(list.AddItem(Item(2), 2));
	// An index equal to the count appends; with five items, 6 would leave a gap and is refused.
	EXPECT_TRUE(list.AddItem(Item(4), 4));
	EXPECT_FALSE(list.AddItem(Item(5), 6));
	EXPECT_FALSE(list.AddItem(Item(5), -1));
	EXPECT_EQ(Contents(list), (std::vector<int>{0, 1, 2, 3, 4}));
	EXPECT_EQ(list.FirstItem(), Item(0));
	EXPECT_EQ(list.LastItem(), Item(4));
	EXPECT_EQ(list.Items()[3], Item(3));
}

TEST(ListTest, ItemAtOutsideIsNull)
{
	BList list;
	EXPECT_EQ(list.ItemAt(0), nullptr);
	EXPECT_EQ(list.FirstItem(), nullptr);
	EXPECT_EQ(list.LastItem(), nullptr);
	list.AddItem(Item(0));
	for (int32 index : {-1, 1, 1000, INT32_MIN, INT32_MAX})
		EXPECT_EQ(list.ItemAt(index), nullptr) << index;
}

TEST(ListTest, RemovesByIndexPointerAndRange)
{
	BList list;
	for (int i = 0; i < 8; i++)
		list.AddItem(Item(i));
	// The int32 cast selects removal by index, which returns the item; a pointer argument selects
	// removal by value, which returns a bool.
	EXPECT_EQ(list.RemoveItem(int32(2)), Item(2));
	EXPECT_EQ(list.RemoveItem(int32(7)), nullptr);
	EXPECT_TRUE(list.RemoveItem(Item(5)));
	EXPECT_FALSE(list.RemoveItem(Item(5)));
	// The list is 0, 1, 3, 4, 6, 7 here, so two items from index 1 are 1 and 3.
	EXPECT_TRUE(list.RemoveItems(1, 2));
	EXPECT_EQ(Contents(list), (std::vector<int>{0, 4, 6, 7}));
	// A range running past the end stops at the end.
	EXPECT_TRUE(list.RemoveItems(2, 100));
	// Only two items are left, so index 2 is already past the last one.
	EXPECT_FALSE(list.RemoveItems(2, 1));
	EXPECT_EQ(Contents(list), (std::vector<int>{0, 4}));
	EXPECT_TRUE(list.HasItem(Item(4)));
	EXPECT_EQ(list.IndexOf(Item(4)), 1);
	EXPECT_EQ(list.IndexOf(Item(3)), -1);
	list.MakeEmpty();
	EXPECT_EQ(list.CountItems(), 0);
	EXPECT_TRUE(list.AddItem(Item(1)));
}

TEST(ListTest, AddListAtIndexIncludingItself)
{
	BList list, other;
	list.AddItem(Item(0));
	list.AddItem(Item(3));
	other.AddItem(Item(1));
	other.AddItem(Item(2));
	EXPECT_TRUE(list.AddList(&other, 1));
	EXPECT_EQ(Contents(list), (std::vector<int>{0, 1, 2, 3}));
	// Source and target are the same list: {1, 2} put at index 1 must give {1, 1, 2, 2}, so the
	// items copied must be the ones from before the insertion.
	EXPECT_TRUE(other.AddList(&other, 1));
	EXPECT_EQ(Contents(other), (std::vector<int>{1, 1, 2, 2}));
	EXPECT_FALSE(list.AddList(&other, 9));
	EXPECT_FALSE(list.AddList(nullptr));

	BList copy(list);
	EXPECT_TRUE(copy == list);
	copy = other;
	EXPECT_EQ(Contents(copy), Contents(other));
}

TEST(ListTest, SortItemsPassesSlotsLikeQsort)
{
	BList list;
	for (int i : {3, 0, 7, 5, 1})
		list.AddItem(Item(i));
	list.SortItems(CompareDescending);
	EXPECT_EQ(Contents(list), (std::vector<int>{7, 5, 3, 1, 0}));
}

TEST(ListTest, DoForEachStopsWhenFunctionReturnsTrue)
{
	BList list;
	for (int i = 0; i < 6; i++)
		list.AddItem(Item(i));
	std::vector<int> seen;
	list.DoForEach(
		[](void* item, void* argument) {
			int value = *static_cast<int*>(item);
			static_cast<std::vector<int>*>(argument)->push_back(value);
			return value == 3;
		},
		&seen);
	EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));

	// The counter is static because a lambda that captures would not convert to a plain function
	// pointer.
	static int sCount = 0;
	list.DoForEach([](void*) {
		sCount++;
		return false;
	});
	EXPECT_EQ(sCount, 6);
}

TEST(ListTest, SwapAndMoveKeepOtherItems)
{
	BList list;
	for (int i = 0; i < 5; i++)
		list.AddItem(Item(i));
	EXPECT_TRUE(list.SwapItems(0, 4));
	// The swap gives 4, 1, 2, 3, 0. Moving 1 to 3 gives 4, 2, 3, 1, 0, and moving 3 to 0 gives 1,
	// 4, 2, 3, 0.
	EXPECT_TRUE(list.MoveItem(1, 3));
	EXPECT_TRUE(list.MoveItem(3, 0));
	EXPECT_FALSE(list.MoveItem(0, 5));
	EXPECT_TRUE(list.ReplaceItem(4, Item(7)));
	EXPECT_EQ(Contents(list), (std::vector<int>{1, 4, 2, 3, 7}));
}

TEST(ListTest, GrowsPastManyBlocksAndShrinks)
{
	BList list(3);
	// Inserting at i / 2 lands in the middle, so the tail has to move while the storage grows.
	for (int i = 0; i < 1000; i++)
		ASSERT_TRUE(list.AddItem(Item(i % 8), i / 2));
	EXPECT_EQ(list.CountItems(), 1000);
	EXPECT_TRUE(list.RemoveItems(0, 990));
	EXPECT_EQ(list.CountItems(), 10);
	EXPECT_NE(list.LastItem(), nullptr);
}
