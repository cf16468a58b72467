#pragma once

// The one painter of the platform's look: bevels, frames, buttons, labels,
// the focus mark, scroll bar parts and alert icons, in the palette of
// LookColors.h. Controls call it from Draw with themselves as the view, so
// that every control shares one look and a change of look is made here;
// what a click does stays in the control. Each call leaves the view's
// drawing state as it found it.
//
// A control that needs a new part (a check mark, a slider thumb) adds a
// function here next to the others, drawing from the same palette.

#include <GraphicsDefs.h>
#include <InterfaceDefs.h>
#include <Rect.h>

class BView;

class LookPainter {
public:
	enum class Bevel { kRaised, kSunken };

	// What a control looks like now, combined as flags.
	enum {
		kEnabled = 1u << 0,
		kPressed = 1u << 1,
		kDefault = 1u << 2,
		kFocused = 1u << 3,
		// A menu item that carries the mark.
		kMarked = 1u << 4,
		// A menu item under the pointer or the keyboard, a list's chosen row.
		kSelected = 1u << 5,
	};

	enum class Arrow { kUp, kDown, kLeft, kRight };
	enum class Icon { kNone, kInfo, kIdea, kWarning, kStop };

	// One pixel of bevel inside frame: light above and left, shadow below
	// and right when raised, the other way round when sunken.
	static void DrawBevel(BView* view, BRect frame, Bevel bevel);
	// The border of a box or a scroll view: an etched groove (fancy), one
	// shadow line (plain) or nothing; BorderSize() pixels wide.
	static void DrawBorder(BView* view, BRect frame, border_style border);
	static float BorderSize(border_style border);

	// A push button filling frame, its label centred.
	static void DrawButton(BView* view, BRect frame, const char* label, uint32 state);
	// Room a button needs around its label.
	static void ButtonSize(const BView* view, const char* label, float* width,
		float* height);

	// Text in frame, vertically centred, aligned as told; disabled text is
	// greyed. Returns where the text starts (its baseline's left end).
	static BPoint DrawLabel(BView* view, const char* text, BRect frame,
		alignment align, uint32 state);
	// The keyboard focus: a blue line under text that starts at baseline.
	static void DrawFocusMark(BView* view, BPoint baseline, float width);

	// Scroll bars: the trough, the thumb (raised, with a grip) and the two
	// arrow buttons, each filling its rectangle.
	static void DrawScrollTrough(BView* view, BRect frame);
	static void DrawScrollThumb(BView* view, BRect frame, orientation posture,
		uint32 state);
	static void DrawScrollArrow(BView* view, BRect frame, Arrow arrow, uint32 state);

	// A text field: a frame sunken kTextFieldFrame pixels around the typing
	// area, whose inner ring turns the focus colour while the field has
	// the keyboard. The selection's background and the caret are drawn
	// behind and over the text (LookTextField.cpp).
	static void DrawTextFieldFrame(BView* view, BRect frame, uint32 state);
	static void DrawTextSelection(BView* view, BRect rect);
	static void DrawCaret(BView* view, float x, float top, float bottom);
	static constexpr float kTextFieldFrame = 2;

	// Menus and lists (LookMenus.cpp). A menu field's box: raised like a
	// button (sunken while its menu is open), the label at its left and a
	// pop-up arrow at its right; the focus mark under the label.
	static void DrawMenuFieldBox(BView* view, BRect frame, const char* label,
		uint32 state);
	static float MenuFieldBoxHeight(const BView* view);
	// The frame of an open menu: MenuFrameSize() pixels around its items.
	static void DrawMenuFrame(BView* view, BRect frame);
	static float MenuFrameSize();
	// An item of an open menu filling frame: the mark left of the label,
	// the byte at trigger underlined (none when it is negative).
	static void DrawMenuItem(BView* view, BRect frame, const char* label, int32 trigger,
		uint32 state);
	static void MenuItemSize(const BView* view, const char* label, float* width,
		float* height);
	static void DrawMenuSeparator(BView* view, BRect frame);
	static float MenuSeparatorHeight();
	// A row of a list filling frame, on the selection colour when selected;
	// the focus of a list is a line around its chosen row.
	static void DrawListRow(BView* view, BRect frame, const char* text, uint32 state);
	static void ListRowSize(const BView* view, const char* text, float* width,
		float* height);
	static void DrawListFocus(BView* view, BRect frame);

	// An alert's icon, 32 by 32 pixels from leftTop.
	static void DrawIcon(BView* view, Icon icon, BPoint leftTop);
	static constexpr float kIconSize = 32;
};
