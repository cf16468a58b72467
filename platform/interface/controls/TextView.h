#pragma once

// A line of editable text in a view: the typing area of a text control,
// and of any view that lets the user type a value. It keeps the text
// (UTF-8), a selection whose empty form is the caret, and how far the text
// is scrolled to the left so that the caret stays in sight.
//
// The user places the caret with a click, selects by dragging or with
// Shift and a click, moves with the arrow keys, Home and End (with Shift
// to select), removes with Backspace and Delete, and types over the
// selection. Getting the keyboard selects all of the text. A typed
// character can be refused (DisallowChar: by the first byte of its UTF-8
// form, which for the dialogs' ASCII choices is the character), and so can
// one that would make the text longer than MaxBytes; a refused character
// changes nothing. What the program sets with SetText is taken as it is.
// One line only: Enter types nothing and is left to the owner (a text
// control commits on it). The caret does not blink.

#include <bitset>

#include <String.h>
#include <View.h>

class _EXPORT BTextView : public BView {
public:
	// textRect, in the view's coordinates, is where the text lies.
	BTextView(BRect frame, const char* name, BRect textRect, uint32 resizingMode, uint32 flags);
	~BTextView() override;

	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage) override;
	void MouseUp(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;
	void MakeFocus(bool focus = true) override;

	void SetText(const char* text);
	const char* Text() const { return fText.String(); }
	int32 TextLength() const { return fText.Length(); }

	// Byte offsets, kept within the text.
	void Select(int32 startOffset, int32 endOffset);
	void SelectAll();
	void GetSelection(int32* startOffset, int32* endOffset) const;

	// A text that is not editable takes no typing; one that is not
	// selectable takes no clicks either.
	void MakeEditable(bool editable = true);
	bool IsEditable() const { return fEditable; }
	void MakeSelectable(bool selectable = true);
	bool IsSelectable() const { return fSelectable; }

	void SetMaxBytes(int32 max);
	int32 MaxBytes() const { return fMaxBytes; }
	// Codes 0 to 255; every character is allowed at first.
	void DisallowChar(uint32 character);
	void AllowChar(uint32 character);

	// Where the text lies in its rectangle while it fits there.
	void SetAlignment(alignment align);
	alignment Alignment() const { return fAlignment; }
	void SetTextRect(BRect rect);
	BRect TextRect() const { return fTextRect; }
	// The font (the parts mode names) and the text's colour; either may be
	// null.
	void SetFontAndColor(
		const BFont* font, uint32 mode = B_FONT_ALL, const rgb_color* color = nullptr);
	void GetFontAndColor(BFont* font, rgb_color* color) const;

	// The left top of the character at offset, with the line's height; and
	// the offset between characters nearest point.
	BPoint PointAt(int32 offset, float* height = nullptr) const;
	int32 OffsetAt(BPoint point) const;
	// Scrolls the text the least that brings the caret into sight.
	void ScrollToSelection();

private:
	void _Type(const char* bytes, int32 numBytes);
	void _Replace(int32 from, int32 to, const char* bytes, int32 numBytes);
	// Moves the caret to offset; with extend the selection's other end
	// stays where it was.
	void _MoveCaret(int32 offset, bool extend);
	bool _Refuses(const char* bytes, int32 numBytes) const;
	int32 _Previous(int32 offset) const;
	int32 _Next(int32 offset) const;
	float _TextLeft() const;
	float _Baseline() const;
	// Whether the caret and the selection are shown now.
	bool _ShowsSelection() const;

	BString fText;
	// The selection runs between the anchor, where it was started, and the
	// caret, which keys and drags move.
	int32 fAnchor = 0;
	int32 fCaret = 0;
	BRect fTextRect;
	float fScroll = 0;
	alignment fAlignment = B_ALIGN_LEFT;
	rgb_color fTextColor;
	int32 fMaxBytes = INT32_MAX;
	std::bitset<256> fDisallowed;
	bool fEditable = true;
	bool fSelectable = true;
	bool fTracking = false;
};
