/*
 * Keeps the text in a BString that DrawItem paints and Update measures; after SetText the row's
 * size stays as it was until Update runs.
 */
#pragma once

// A list row that shows one line of text.

#include <ListItem.h>
#include <String.h>

class _EXPORT BStringItem : public BListItem {
public:
	BStringItem(const char* text, uint32 outlineLevel = 0, bool expanded = true);
	~BStringItem() override;

	virtual void SetText(const char* text);
	const char* Text() const { return fText.String(); }

	void DrawItem(BView* owner, BRect frame, bool complete = false) override;
	void Update(BView* owner, const BFont* font) override;

private:
	BString fText;
};
