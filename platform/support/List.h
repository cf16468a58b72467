#pragma once

// An ordered list of untyped pointers. The list never owns what the items
// point to; classes built on it (ink groups, spool page lists) delete their
// items themselves. Allocation failures are reported as false, never thrown.

#include "SupportDefs.h"

class _EXPORT BList {
public:
	BList(int32 blockSize = 20);
	BList(const BList& other);
	virtual ~BList();

	BList& operator=(const BList& other);
	bool operator==(const BList& other) const;
	bool operator!=(const BList& other) const;

	bool AddItem(void* item);
	bool AddItem(void* item, int32 index);
	bool AddList(const BList* list);
	bool AddList(const BList* list, int32 index);

	bool RemoveItem(void* item);
	void* RemoveItem(int32 index);
	bool RemoveItems(int32 index, int32 count);
	bool ReplaceItem(int32 index, void* item);
	bool SwapItems(int32 indexA, int32 indexB);
	bool MoveItem(int32 fromIndex, int32 toIndex);
	void MakeEmpty();

	// The comparison receives pointers to two slots of the list, as qsort
	// passes them: cast each to `T* const*` to reach the item.
	void SortItems(int (*compare)(const void*, const void*));

	// Null outside the list.
	void* ItemAt(int32 index) const;
	void* FirstItem() const;
	void* LastItem() const;
	void** Items() const;

	bool HasItem(const void* item) const;
	int32 IndexOf(const void* item) const;
	int32 CountItems() const;
	bool IsEmpty() const;

	// Calls the function on each item in order until it returns true.
	void DoForEach(bool (*function)(void* item));
	void DoForEach(bool (*function)(void* item, void* argument), void* argument);

private:
	bool _Reserve(int32 count);
	void _ShrinkIfSparse();

	int32 fBlockSize = 20;
	int32 fCount = 0;
	int32 fCapacity = 0;
	void** fItems = nullptr;
};
