#pragma once

// The one painter of the platform's look: bevels, frames, buttons, labels,
// the focus mark, scroll bar parts, check and radio marks, boxes, tabs,
// slider parts, text fields and alert icons, in the palette of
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
	enum class Bevel {
		kRaised,
		kSunken
	};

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
		// A check box or radio button that is on; the tab in front.
		kOn = 1u << 6,
	};

	enum class Arrow {
		kUp,
		kDown,
		kLeft,
		kRight
	};
	enum class Icon {
		kNone,
		kInfo,
		kIdea,
		kWarning,
		kStop
	};

	// One pixel of bevel inside frame: light above and left, shadow below
	// and right when raised, the other way round when sunken.
	static void DrawBevel(BView* view, BRect frame, Bevel bevel);
	// The border of a box or a scroll view: an etched groove (fancy), one
	// shadow line (plain) or nothing; BorderSize() pixels wide.
	static void DrawBorder(BView* view, BRect frame, border_style border);
	static float BorderSize(border_style border);

	// A push button filling frame, its label centred.
	static void DrawButton(BView* view, BRect frame, const char* label, uint32 state);
	// The pixels a button needs across and down for its label.
	static void ButtonSize(const BView* view, const char* label, float* width, float* height);

	// Text in frame, vertically centred, aligned as told; disabled text is
	// greyed. Returns where the text starts (its baseline's left end).
	static BPoint DrawLabel(
		BView* view, const char* text, BRect frame, alignment align, uint32 state);
	// The keyboard focus: a blue line under text that starts at baseline.
	static void DrawFocusMark(BView* view, BPoint baseline, float width);

	// Scroll bars: the trough, the thumb (raised, with a grip, outlined in
	// the focus colour when focused) and the two arrow buttons, each
	// filling its rectangle.
	static void DrawScrollTrough(BView* view, BRect frame);
	static void DrawScrollThumb(BView* view, BRect frame, orientation posture, uint32 state);
	static void DrawScrollArrow(BView* view, BRect frame, Arrow arrow, uint32 state);

	// Check boxes and radio buttons: the mark at the left of frame, the
	// label after it, the focus mark under the label.
	static void DrawCheckBox(BView* view, BRect frame, const char* label, uint32 state);
	static void DrawRadioButton(BView* view, BRect frame, const char* label, uint32 state);
	// The frame a check box or a radio button needs for its mark and label,
	// as its width and height (a pixel less than it covers); either pointer
	// may be null.
	static void ChoiceSize(const BView* view, const char* label, float* width, float* height);

	// A box: its border round frame, broken at the top by the label (in the
	// bold font) when there is one; the label alone without a border.
	static void DrawBox(BView* view, BRect frame, border_style border, const char* label);

	// Tab views: a row of TabHeight() pixels of tabs above the frame that
	// holds the contents. A tab is TabWidth() wide for its label, at least
	// kUsualTabWidth as usual; the tab in front (kOn) stands taller and
	// opens into the frame.
	static float TabHeight(const BView* view);
	static float TabWidth(const BView* view, const char* label);
	static constexpr float kUsualTabWidth = 90;
	static void DrawTab(BView* view, BRect frame, const char* label, uint32 state);
	// The frame round the contents; front is the frame of the tab in front
	// (invalid when there is none), where the frame stays open.
	static void DrawTabFrame(BView* view, BRect frame, BRect front);

	// Sliders: what a slider shows, laid out from the top of its bounds: the
	// label, the bar with the thumb and the hash marks, the limit labels.
	enum class Thumb {
		kBlock,
		kTriangle
	};
	struct SliderLook {
		BRect bounds;
		const char* label = nullptr;
		const char* minLabel = nullptr;
		const char* maxLabel = nullptr;
		Thumb thumb = Thumb::kBlock;
		bool hashesAbove = false;
		bool hashesBelow = false;
		int32 hashCount = 0;
		// Where the thumb is along the bar, 0 to 1.
		float position = 0;
		rgb_color barColor;
		// The colour of the bar left of the thumb, or null for none.
		const rgb_color* fillColor = nullptr;
	};
	static void DrawSlider(BView* view, const SliderLook& slider, uint32 state);
	// The bar, whose left and right ends are where the thumb's centre is at
	// positions 0 and 1.
	static BRect SliderBar(const BView* view, const SliderLook& slider);
	static BRect SliderThumb(const BView* view, const SliderLook& slider);
	// The height (bottom - top) a slider needs to show all it has.
	static float SliderHeight(const BView* view, const SliderLook& slider);
	static float SliderWidth(const BView* view, const SliderLook& slider);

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
	static void DrawMenuFieldBox(BView* view, BRect frame, const char* label, uint32 state);
	static float MenuFieldBoxHeight(const BView* view);
	// How wide a box must be to show label whole.
	static float MenuFieldBoxWidth(const BView* view, const char* label);
	// The frame of an open menu: MenuFrameSize() pixels around its items.
	static void DrawMenuFrame(BView* view, BRect frame);
	static float MenuFrameSize();
	// An item of an open menu filling frame: the mark left of the label,
	// the byte at trigger underlined (none when it is negative).
	static void DrawMenuItem(
		BView* view, BRect frame, const char* label, int32 trigger, uint32 state);
	static void MenuItemSize(const BView* view, const char* label, float* width, float* height);
	static void DrawMenuSeparator(BView* view, BRect frame);
	static float MenuSeparatorHeight();
	// A row of a list filling frame, on the selection colour when selected;
	// the focus of a list is a line around its chosen row.
	static void DrawListRow(BView* view, BRect frame, const char* text, uint32 state);
	static void ListRowSize(const BView* view, const char* text, float* width, float* height);
	static void DrawListFocus(BView* view, BRect frame);

	// An alert's icon, 32 by 32 pixels from leftTop.
	static void DrawIcon(BView* view, Icon icon, BPoint leftTop);
	static constexpr float kIconSize = 32;
};
