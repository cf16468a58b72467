/*
 * Keeps an ordered array of untyped pointers, which it neither copies nor frees. Insertions make
 * room through _Reserve, which grows the array in whole blocks, and removals end in RemoveItems,
 * which may shrink it again. The first fCount of fCapacity slots are in use. A bad index makes a
 * call return false or null and leaves the list unchanged.
 */
#include "List.h"

#include <stdlib.h>
#include <string.h>

// The block size is a divisor in _Reserve, so it has to be at least 1.
BList::BList(int32 blockSize) :
	fBlockSize(blockSize > 0 ? blockSize : 1)
{
}

BList::BList(const BList& other) :
	fBlockSize(other.fBlockSize)
{
	AddList(&other);
}

BList::~BList()
{
	free(fItems);
}

BList&
BList::operator=(const BList& other)
{
	// Without this test, assigning a list to itself would empty it before copying.
	if (this != &other) {
		MakeEmpty();
		fBlockSize = other.fBlockSize;
		AddList(&other);
	}
	return *this;
}

bool
BList::operator==(const BList& other) const
{
	// Lists are equal when they hold the same pointers in the same order; what these point to and
	// the block size do not count.
	return fCount == other.fCount
		&& (fCount == 0 || memcmp(fItems, other.fItems, fCount * sizeof(void*)) == 0);
}

bool
BList::operator!=(const BList& other) const
{
	return !(*this == other);
}

// Grows the array in whole blocks so that appending stays cheap.
bool
BList::_Reserve(int32 count)
{
	if (count <= fCapacity)
		return true;
	// Rounds up to whole blocks: 21 items in blocks of 20 give (21 + 19) / 20 = 2 blocks, or 40
	// slots. The 64-bit sum cannot overflow, but rounding may pass the int32 range, hence the test
	// below.
	int64 blocks = ((int64)count + fBlockSize - 1) / fBlockSize;
	int64 capacity = blocks * fBlockSize;
	if (capacity > INT32_MAX)
		return false;
	// The result goes into a local first, because a failed realloc leaves the old array valid and
	// it must not be lost.
	void** items = static_cast<void**>(realloc(fItems, capacity * sizeof(void*)));
	if (items == nullptr)
		return false;
	fItems = items;
	fCapacity = (int32)capacity;
	return true;
}

// Gives memory back once the list uses less than half its blocks.
void
BList::_ShrinkIfSparse()
{
	// A single block is kept even when empty. With blocks of 20 and 60 slots, 31 items change
	// nothing, while 30 shrink the array to 40 slots.
	if (fCapacity <= fBlockSize || fCount * 2 > fCapacity)
		return;
	int32 capacity = ((fCount + fBlockSize - 1) / fBlockSize) * fBlockSize;
	// Freed by hand, as what realloc does with size 0 depends on the C library.
	if (capacity == 0) {
		free(fItems);
		fItems = nullptr;
		fCapacity = 0;
		return;
	}
	void** items = static_cast<void**>(realloc(fItems, capacity * sizeof(void*)));
	// If shrinking fails, the larger array simply stays in use.
	if (items != nullptr) {
		fItems = items;
		fCapacity = capacity;
	}
}

bool
BList::AddItem(void* item)
{
	return AddItem(item, fCount);
}

bool
BList::AddItem(void* item, int32 index)
{
	// An index equal to fCount appends. The INT32_MAX test comes before fCount + 1 so that the sum
	// cannot overflow, and _Reserve comes last so that a bad index allocates nothing.
	if (index < 0 || index > fCount || fCount == INT32_MAX || !_Reserve(fCount + 1))
		return false;
	memmove(fItems + index + 1, fItems + index, (fCount - index) * sizeof(void*));
	fItems[index] = item;
	fCount++;
	return true;
}

bool
BList::AddList(const BList* list)
{
	return list != nullptr && AddList(list, fCount);
}

bool
BList::AddList(const BList* list, int32 index)
{
	if (list == nullptr || index < 0 || index > fCount)
		return false;
	if (list == this) {
		// Inserting into itself: take the items from a copy.
		BList copy(*this);
		// The copy constructor cannot report a failed allocation, so the count shows whether the
		// copy is complete. Reading from this list directly would fail, as _Reserve may move the
		// array and memmove shifts its items.
		return copy.fCount == fCount && AddList(&copy, index);
	}
	int32 added = list->fCount;
	if (added == 0)
		return true;
	if (added > INT32_MAX - fCount || !_Reserve(fCount + added))
		return false;
	memmove(fItems + index + added, fItems + index, (fCount - index) * sizeof(void*));
	memcpy(fItems + index, list->fItems, added * sizeof(void*));
	fCount += added;
	return true;
}

bool
BList::RemoveItem(void* item)
{
	// Only the first match is removed; further copies of the pointer stay.
	int32 index = IndexOf(item);
	if (index < 0)
		return false;
	RemoveItem(index);
	return true;
}

void*
BList::RemoveItem(int32 index)
{
	if (index < 0 || index >= fCount)
		return nullptr;
	// Read first, since RemoveItems overwrites the slot and may free the array.
	void* item = fItems[index];
	RemoveItems(index, 1);
	return item;
}

bool
BList::RemoveItems(int32 index, int32 count)
{
	if (index < 0 || index >= fCount || count <= 0)
		return false;
	// A count past the end is cut: with 10 items, index 3 and count 100 remove 7.
	if (count > fCount - index)
		count = fCount - index;
	memmove(fItems + index, fItems + index + count, (fCount - index - count) * sizeof(void*));
	fCount -= count;
	_ShrinkIfSparse();
	return true;
}

bool
BList::ReplaceItem(int32 index, void* item)
{
	if (index < 0 || index >= fCount)
		return false;
	fItems[index] = item;
	return true;
}

bool
BList::SwapItems(int32 indexA, int32 indexB)
{
	if (indexA < 0 || indexA >= fCount || indexB < 0 || indexB >= fCount)
		return false;
	void* item = fItems[indexA];
	fItems[indexA] = fItems[indexB];
	fItems[indexB] = item;
	return true;
}

bool
BList::MoveItem(int32 fromIndex, int32 toIndex)
{
	if (fromIndex < 0 || fromIndex >= fCount || toIndex < 0 || toIndex >= fCount)
		return false;
	void* item = fItems[fromIndex];
	// toIndex is the item's final position. In A B C D, moving 0 to 2 gives B C A D, and moving 3
	// to 1 gives A D B C.
	if (fromIndex < toIndex) {
		memmove(fItems + fromIndex, fItems + fromIndex + 1, (toIndex - fromIndex) * sizeof(void*));
	} else {
		memmove(fItems + toIndex + 1, fItems + toIndex, (fromIndex - toIndex) * sizeof(void*));
	}
	fItems[toIndex] = item;
	return true;
}

void
BList::MakeEmpty()
{
	free(fItems);
	fItems = nullptr;
	fCount = 0;
	fCapacity = 0;
}

void
BList::SortItems(int (*compare)(const void*, const void*))
{
	// compare receives the addresses of two slots, not the items, so it has to dereference once to
	// get each pointer. qsort promises no order for equal items.
	if (compare != nullptr && fCount > 1)
		qsort(fItems, fCount, sizeof(void*), compare);
}

void*
BList::ItemAt(int32 index) const
{
	if (index < 0 || index >= fCount)
		return nullptr;
	// A stored null looks the same as a bad index to the caller.
	return fItems[index];
}

void*
BList::FirstItem() const
{
	return ItemAt(0);
}

void*
BList::LastItem() const
{
	// On an empty list the index is -1, which ItemAt answers with null.
	return ItemAt(fCount - 1);
}

void**
BList::Items() const
{
	// This is the list's own array, so adding or removing items can leave the pointer dangling.
	return fItems;
}

bool
BList::HasItem(const void* item) const
{
	return IndexOf(item) >= 0;
}

int32
BList::IndexOf(const void* item) const
{
	for (int32 i = 0; i < fCount; i++) {
		if (fItems[i] == item)
			return i;
	}
	return -1;
}

int32
BList::CountItems() const
{
	return fCount;
}

bool
BList::IsEmpty() const
{
	return fCount == 0;
}

void
BList::DoForEach(bool (*function)(void* item))
{
	if (function == nullptr)
		return;
	// A function that returns true ends the walk. The count and array are read afresh at each
	// step, so the function may change the list, but removing the current item makes the walk skip
	// the next.
	for (int32 i = 0; i < fCount; i++) {
		if (function(fItems[i]))
			break;
	}
}

void
BList::DoForEach(bool (*function)(void* item, void* argument), void* argument)
{
	if (function == nullptr)
		return;
	for (int32 i = 0; i < fCount; i++) {
		if (function(fItems[i], argument))
			break;
	}
}
