#pragma once

// A row of a list view: its height and width, whether it is selected and
// whether it can be. A kind of row draws itself in DrawItem and measures
// itself in Update, which the list calls when it takes the row in.

#include <Rect.h>
#include <SupportDefs.h>

class BFont;
class BView;

class _EXPORT BListItem {
public:
	BListItem(uint32 outlineLevel = 0, bool expanded = true);
	virtual ~BListItem();

	float Height() const { return fHeight; }
	float Width() const { return fWidth; }
	void SetHeight(float height) { fHeight = height; }
	void SetWidth(float width) { fWidth = width; }
	bool IsSelected() const { return fSelected; }
	void Select() { fSelected = true; }
	void Deselect() { fSelected = false; }
	// A disabled row cannot be selected.
	virtual void SetEnabled(bool enabled) { fEnabled = enabled; }
	bool IsEnabled() const { return fEnabled; }
	uint32 OutlineLevel() const { return fOutlineLevel; }
	bool IsExpanded() const { return fExpanded; }

	// Draws the row into owner, filling frame.
	virtual void DrawItem(BView* owner, BRect frame, bool complete = false) = 0;
	// Takes the owner's width and a row's height in font.
	virtual void Update(BView* owner, const BFont* font);

private:
	float fHeight = 0;
	float fWidth = 0;
	uint32 fOutlineLevel;
	bool fExpanded;
	bool fSelected = false;
	bool fEnabled = true;
};

// The row of text, declared with the row as programs expect.
#include <StringItem.h>
