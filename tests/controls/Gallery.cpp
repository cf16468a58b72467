#include "Gallery.h"

#include <math.h>
#include <string.h>

#include <Box.h>
#include <Button.h>
#include <CheckBox.h>
#include <ListView.h>
#include <MenuField.h>
#include <MenuItem.h>
#include <Message.h>
#include <PopUpMenu.h>
#include <RadioButton.h>
#include <ScrollBar.h>
#include <ScrollView.h>
#include <String.h>
#include <StringItem.h>
#include <StringView.h>
#include <TabView.h>
#include <TextControl.h>
#include <TextView.h>
#include <Window.h>

#include "DialogSliders.h"

namespace {

// One control of a row of a kind: where it goes, its label, view name and
// message code, and whether it is enabled and on.
struct Cell {
	BRect frame;
	const char* label;
	const char* name;
	uint32 what;
	bool enabled = true;
	bool on = false;
};

BBox*
add_box(BView* parent, BRect frame, const char* label, border_style border = B_FANCY_BORDER)
{
	BBox* box = new BBox(frame, nullptr, B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW, border);
	box->SetLabel(label);
	parent->AddChild(box);
	return box;
}


template <class Control>
Control*
add(BView* parent, Control* control, bool enabled = true)
{
	control->SetEnabled(enabled);
	parent->AddChild(control);
	return control;
}


template <class Control>
void
add_row(BView* parent, const std::vector<Cell>& cells)
{
	for (const Cell& c : cells) {
		Control* control = new Control(c.frame, c.name, c.label, new BMessage(c.what));
		if (c.on)
			control->SetValue(B_CONTROL_ON);
		add(parent, control, c.enabled);
	}
}


// The dialogs' buttons are 90 by 18.
void
add_buttons(BView* panel)
{
	BBox* box = add_box(panel, BRect(10, 8, 410, 50), "Buttons");
	add_row<BButton>(box,
		{
			{BRect(10, 17, 100, 35), "Normal", "button normal", 'bnor'},
			{BRect(107, 17, 197, 35), "Focused", "button focused", 'bfoc'},
			{BRect(204, 17, 294, 35), "Disabled", "button disabled", 'bdis', false},
			{BRect(301, 17, 391, 35), "Default", "button default", 'bdef'},
		});
	static_cast<BButton*>(box->ChildAt(3))->MakeDefault(true);
}


// Radio buttons turn each other off within a parent, so the disabled ones
// that are on and off have a box of their own.
void
add_choices(BView* panel)
{
	BBox* checks = add_box(panel, BRect(10, 56, 410, 90), "Check boxes");
	add_row<BCheckBox>(checks,
		{
			{BRect(10, 15, 70, 30), "Normal", "check normal", 'cnor'},
			{BRect(78, 15, 143, 30), "Focused", "check focused", 'cfoc'},
			{BRect(151, 15, 218, 30), "Disabled", "check disabled", 'cdis', false},
			{BRect(226, 15, 266, 30), "On", "check on", 'con ', true, true},
			{BRect(274, 15, 390, 30), "Disabled on", "check disabled on", 'cdon', false, true},
		});
	BBox* radios = add_box(panel, BRect(10, 96, 260, 130), "Radio buttons");
	add_row<BRadioButton>(radios,
		{
			{BRect(10, 15, 80, 30), "Normal", "radio normal", 'rnor'},
			{BRect(88, 15, 158, 30), "Focused", "radio focused", 'rfoc'},
			{BRect(166, 15, 236, 30), "On", "radio on", 'ron ', true, true},
		});
	BBox* disabled = add_box(panel, BRect(270, 96, 410, 130), "Disabled", B_PLAIN_BORDER);
	add_row<BRadioButton>(disabled,
		{
			{BRect(10, 15, 60, 30), "Off", "radio disabled", 'rdis', false},
			{BRect(68, 15, 128, 30), "On", "radio disabled on", 'rdon', false, true},
		});
}


// Fields after labels as wide as they are, and one as the copies field
// (two digits at most), its label and text aligned right.
void
add_text_controls(BView* panel)
{
	BBox* box = add_box(panel, BRect(10, 136, 410, 200), "Text controls");
	const struct {
		BRect frame;
		const char* label;
		const char* name;
		const char* text;
		uint32 what;
		bool enabled;
	} fields[] = {
		{BRect(10, 15, 190, 35), "Normal: ", "text normal", "Letter", 'tnor', true},
		{BRect(200, 15, 390, 35), "Focused: ", "text focused", "A4 210x297", 'tfoc', true},
		{BRect(10, 39, 190, 59), "Disabled: ", "text disabled", "99", 'tdis', false},
		{BRect(200, 39, 390, 59), "Right: ", "text right", "12", 'trig', true},
	};
	for (const auto& f : fields) {
		add(box, new BTextControl(f.frame, f.name, f.label, f.text, new BMessage(f.what)),
			f.enabled);
	}
	BTextControl* right = static_cast<BTextControl*>(box->ChildAt(3));
	right->SetAlignment(B_ALIGN_RIGHT, B_ALIGN_RIGHT);
	right->SetDivider(100);
	right->TextView()->SetMaxBytes(2);
	for (uint32 c = 0; c < 256; c++) {
		if (c < '0' || c > '9')
			right->TextView()->DisallowChar(c);
	}
}


// The paper menu: A4 marked, A5 disabled, every item sending what.
BPopUpMenu*
paper_menu(uint32 what)
{
	BPopUpMenu* menu = new BPopUpMenu("<select>");
	for (const char* label : {"Letter", "Legal", "A4", "A5", "B5"})
		menu->AddItem(new BMenuItem(label, new BMessage(what)));
	menu->ItemAt(2)->SetMarked(true);
	menu->ItemAt(3)->SetEnabled(false);
	return menu;
}


void
add_menu_fields(BView* panel)
{
	BBox* box = add_box(panel, BRect(10, 206, 410, 270), "Menu fields");
	const struct {
		BRect frame;
		const char* label;
		const char* name;
		uint32 what;
		bool enabled;
	} fields[] = {
		{BRect(10, 15, 190, 37), "Normal: ", "menu normal", 'mnor', true},
		{BRect(200, 15, 390, 37), "Focused: ", "menu focused", 'mfoc', true},
		{BRect(10, 39, 190, 61), "Disabled: ", "menu disabled", 'mdis', false},
		{BRect(200, 39, 390, 61), nullptr, "menu unlabelled", 'munl', true},
	};
	for (const auto& f : fields) {
		BMenuField* field = new BMenuField(f.frame, f.name, f.label, paper_menu(f.what));
		field->SetDivider(f.label != nullptr ? 60 : 0);
		add(box, field, f.enabled);
	}
}


// As the preview's zoom slider (a block thumb) and the dialogs' quality
// slider (a triangle thumb, the bar filled).
void
add_sliders(BView* panel)
{
	BBox* box = add_box(panel, BRect(10, 276, 410, 396), "Sliders");
	const struct {
		const char* label;
		const char* state;
	} states[] = {
		{"Normal", "normal"},
		{"Focused", "focused"},
		{"Disabled", "disabled"},
	};
	for (int32 i = 0; i < 3; i++) {
		float left = 10 + 135 * i;
		BSlider* block = NewZoomSlider(BRect(left, 17, left + 114, 37), states[i].label);
		block->SetName((BString("block ") << states[i].state).String());
		block->SetMessage(new BMessage('bsl0' + i));
		add(box, block, i != 2);
	}
	for (int32 i = 0; i < 3; i++) {
		float left = 10 + 135 * i;
		BSlider* triangle =
			NewQualitySlider(BRect(left, 67, left + 114, 112), states[i].label, 5, 2);
		triangle->SetName((BString("triangle ") << states[i].state).String());
		triangle->SetMessage(new BMessage('tsl0' + i));
		add(box, triangle, i != 2);
	}
}


// A tab's contents: a borderless box the size of the container.
BBox*
tab_contents(BTabView* tabs, const char* label)
{
	BRect frame = tabs->ContainerView()->Bounds();
	BBox* contents = new BBox(frame, nullptr, B_FOLLOW_ALL, B_WILL_DRAW, B_NO_BORDER);
	BTab* tab = new BTab;
	tabs->AddTab(contents, tab);
	tab->SetLabel(label);
	return contents;
}


// The setup dialogs' two tabs, the first holding string views of each
// alignment, one of them cut off by its frame.
void
add_string_tabs(BView* panel)
{
	BTabView* tabs = new BTabView(BRect(420, 8, 770, 160), "tabs focused");
	panel->AddChild(tabs);
	BBox* format = tab_contents(tabs, "Page Format");
	BBox* option = tab_contents(tabs, "Option");
	BBox* strings = add_box(format, format->Bounds().InsetByCopy(8, 6), "String views");
	const struct {
		const char* text;
		alignment align;
	} lines[] = {
		{"Left", B_ALIGN_LEFT},
		{"Centred", B_ALIGN_CENTER},
		{"Right", B_ALIGN_RIGHT},
		{"Use this utility when you want to change the ink cartridges of the printer",
			B_ALIGN_LEFT},
	};
	float right = strings->Bounds().right - 10;
	for (int32 i = 0; i < 4; i++) {
		BStringView* line = new BStringView(BRect(10, 18 + 22 * i, right, 35 + 22 * i),
			i == 3 ? "clipped" : nullptr, lines[i].text);
		line->SetAlignment(lines[i].align);
		strings->AddChild(line);
	}
	add(option,
		new BCheckBox(BRect(10, 10, 200, 28), "rotate", "Rotate 180 degree", new BMessage('rota')));
}


// Tabs as wide as their labels, one disabled, the one in front holding
// boxes of each border.
void
add_box_tabs(BView* panel)
{
	BTabView* tabs = new BTabView(BRect(420, 166, 770, 318), "tabs normal", B_WIDTH_FROM_LABEL);
	panel->AddChild(tabs);
	BBox* print = tab_contents(tabs, "Print");
	BBox* options = tab_contents(tabs, "Options");
	tab_contents(tabs, "Off");
	tabs->TabAt(2)->SetEnabled(false);
	tabs->Select(1);
	add(print,
		new BCheckBox(BRect(10, 10, 200, 28), "collate", "Collate copies", new BMessage('coll')));
	BRect room = options->Bounds().InsetByCopy(8, 6);
	float middle = floorf((room.left + room.right) / 2);
	BBox* plain = add_box(
		options, BRect(room.left, room.top, middle - 5, room.top + 50), "Plain", B_PLAIN_BORDER);
	add(plain,
		new BCheckBox(BRect(10, 20, 140, 38), "in plain", "In a plain box", new BMessage('plai')))
		->SetValue(B_CONTROL_ON);
	BBox* bare = add_box(
		options, BRect(middle + 5, room.top, room.right, room.top + 50), "No border", B_NO_BORDER);
	add(bare,
		new BRadioButton(
			BRect(10, 20, 150, 38), "in bare", "Under a bare label", new BMessage('bare')))
		->SetValue(B_CONTROL_ON);
	BBox* unlabelled =
		add_box(options, BRect(room.left, room.top + 58, room.right, room.bottom), nullptr);
	add(unlabelled,
		new BRadioButton(BRect(10, 14, 300, 32), "in unlabelled", "In a box without a label",
			new BMessage('unla')));
}


// As the printer setup's model list: more rows than it shows, one chosen,
// in a scroll view with a vertical bar; and a short one with a disabled
// row.
void
add_lists(BView* panel)
{
	static const char* const kModels[] = {
		"Tanager T7", "Kestrel K2", "Heron H5", "Plover P1", "Wren W3", "Finch F8", "Dunlin D4"};
	BListView* focused = new BListView(BRect(422, 326, 600, 396), "list focused");
	for (const char* model : kModels)
		focused->AddItem(new BStringItem(model));
	focused->Select(1);
	focused->SetSelectionMessage(new BMessage('lfoc'));
	panel->AddChild(new BScrollView("list focused scroll", focused, B_FOLLOW_LEFT | B_FOLLOW_TOP, 0,
		false, true, B_FANCY_BORDER));

	BListView* other = new BListView(BRect(630, 326, 752, 396), "list normal");
	for (int32 i = 0; i < 3; i++)
		other->AddItem(new BStringItem(kModels[i]));
	other->ItemAt(1)->SetEnabled(false);
	other->Select(2);
	other->SetSelectionMessage(new BMessage('lnor'));
	panel->AddChild(new BScrollView(
		"list normal scroll", other, B_FOLLOW_LEFT | B_FOLLOW_TOP, 0, false, true, B_FANCY_BORDER));
}


// Bars without a target: two with a range, one showing it all.
void
add_scroll_bars(BView* panel)
{
	const struct {
		float left;
		const char* name;
		float max;
	} bars[] = {
		{420, "bar normal", 100},
		{540, "bar focused", 100},
		{660, "bar disabled", 0},
	};
	for (const auto& b : bars) {
		BScrollBar* bar =
			new BScrollBar(BRect(b.left, 404, b.left + 109, 403 + B_H_SCROLL_BAR_HEIGHT), b.name,
				nullptr, 0, b.max, B_HORIZONTAL);
		bar->SetProportion(0.4f);
		bar->SetSteps(5, 20);
		bar->SetValue(b.max / 4);
		panel->AddChild(bar);
	}
}


// Whether the view is one the gallery's tests look at: a control, a tab
// view, a list, a scroll bar, a string view or a box.
bool
is_shown_part(BView* view)
{
	return dynamic_cast<BControl*>(view) != nullptr || dynamic_cast<BTabView*>(view) != nullptr
		|| dynamic_cast<BListView*>(view) != nullptr || dynamic_cast<BScrollBar*>(view) != nullptr
		|| dynamic_cast<BStringView*>(view) != nullptr || dynamic_cast<BBox*>(view) != nullptr;
}


void
collect(BView* view, std::vector<BView*>* views)
{
	if (is_shown_part(view))
		views->push_back(view);
	for (int32 i = 0; i < view->CountChildren(); i++)
		collect(view->ChildAt(i), views);
}

} // namespace


BRect
GalleryFrame()
{
	return BRect(40, 40, 819, 467);
}


void
AddGallery(BWindow* window)
{
	// A background box, as the dialogs put under their controls.
	BBox* panel = new BBox(
		window->Bounds().InsetByCopy(-1, -1), "panel", B_FOLLOW_ALL, B_WILL_DRAW, B_NO_BORDER);
	window->AddChild(panel);
	add_buttons(panel);
	add_choices(panel);
	add_text_controls(panel);
	add_menu_fields(panel);
	add_sliders(panel);
	add_string_tabs(panel);
	add_box_tabs(panel);
	add_lists(panel);
	add_scroll_bars(panel);
}


std::vector<BView*>
GalleryViews(BWindow* window)
{
	std::vector<BView*> views;
	for (int32 i = 0; i < window->CountChildren(); i++)
		collect(window->ChildAt(i), &views);
	return views;
}


std::vector<BView*>
GalleryFocused(BWindow* window)
{
	std::vector<BView*> focused;
	for (BView* view : GalleryViews(window)) {
		const char* name = view->Name();
		size_t length = name != nullptr ? strlen(name) : 0;
		if (length >= 8 && strcmp(name + length - 8, " focused") == 0)
			focused.push_back(view);
	}
	return focused;
}
