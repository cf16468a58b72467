#include "Gallery.h"

#include <Box.h>
#include <CheckBox.h>
#include <Message.h>
#include <RadioButton.h>
#include <StringView.h>
#include <TabView.h>
#include <Window.h>

#include "DialogSliders.h"

namespace {

BWindow*
gallery_window(float height, const char* title)
{
	return new BWindow(BRect(40, 40, 459, 40 + height), title, B_TITLED_WINDOW,
		B_NOT_RESIZABLE);
}

// A background box, as the dialogs put under their controls.
BBox*
background(BWindow* window)
{
	BBox* box = new BBox(window->Bounds().InsetByCopy(-1, -1), nullptr, B_FOLLOW_ALL,
		B_WILL_DRAW, B_NO_BORDER);
	window->AddChild(box);
	return box;
}

template<class Control>
Control*
add(BView* parent, Control* control, bool enabled = true, bool on = false)
{
	control->SetEnabled(enabled);
	if (on)
		control->SetValue(B_CONTROL_ON);
	parent->AddChild(control);
	return control;
}

BWindow*
check_boxes()
{
	BWindow* window = gallery_window(39, "Check boxes");
	BView* panel = background(window);
	const struct {
		BRect frame;
		const char* label;
		bool enabled;
		bool on;
	} boxes[] = {
		{ BRect(10, 10, 85, 29), "Normal", true, false },
		{ BRect(95, 10, 175, 29), "Focused", true, false },
		{ BRect(185, 10, 265, 29), "Disabled", false, false },
		{ BRect(275, 10, 315, 29), "On", true, true },
		{ BRect(325, 10, 415, 29), "Disabled on", false, true },
	};
	for (const auto& b : boxes)
		add(panel, new BCheckBox(b.frame, nullptr, b.label, nullptr), b.enabled, b.on);
	panel->ChildAt(1)->MakeFocus(true);
	return window;
}

BWindow*
radio_buttons()
{
	BWindow* window = gallery_window(69, "Radio buttons");
	BView* panel = background(window);
	BBox* enabled = new BBox(BRect(8, 5, 240, 60));
	enabled->SetLabel("Enabled");
	BBox* disabled = new BBox(BRect(250, 5, 411, 60), nullptr, B_FOLLOW_LEFT | B_FOLLOW_TOP,
		B_WILL_DRAW, B_PLAIN_BORDER);
	disabled->SetLabel("Disabled");
	panel->AddChild(enabled);
	panel->AddChild(disabled);
	add(enabled, new BRadioButton(BRect(10, 22, 80, 42), nullptr, "Normal", nullptr));
	add(enabled, new BRadioButton(BRect(85, 22, 165, 42), nullptr, "Focused", nullptr))
		->MakeFocus(true);
	add(enabled, new BRadioButton(BRect(170, 22, 225, 42), nullptr, "On", nullptr), true, true);
	add(disabled, new BRadioButton(BRect(10, 22, 75, 42), nullptr, "Off", nullptr), false);
	add(disabled, new BRadioButton(BRect(80, 22, 150, 42), nullptr, "On", nullptr), false,
		true);
	return window;
}

BWindow*
sliders()
{
	BWindow* window = gallery_window(59, "Sliders");
	BView* panel = background(window);
	add(panel, NewZoomSlider(BRect(10, 8, 130, 28), "Normal"));
	add(panel, NewQualitySlider(BRect(145, 8, 270, 53), "Focused", 5, 2))->MakeFocus(true);
	add(panel, NewQualitySlider(BRect(285, 8, 410, 53), "Disabled", 3, 1), false);
	return window;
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

BWindow*
tab_views()
{
	BWindow* window = gallery_window(149, "Tab views");
	BView* panel = background(window);
	BTabView* focused = new BTabView(BRect(5, 5, 215, 144), "focused");
	panel->AddChild(focused);
	BBox* format = tab_contents(focused, "Page Format");
	tab_contents(focused, "Option");
	BBox* strings = new BBox(BRect(8, 5, 198, 105));
	strings->SetLabel("String views");
	format->AddChild(strings);
	const struct {
		const char* text;
		alignment align;
	} lines[] = {
		{ "Left", B_ALIGN_LEFT },
		{ "Centred", B_ALIGN_CENTER },
		{ "Right", B_ALIGN_RIGHT },
		{ "Use this utility when you want to change ink cartridges", B_ALIGN_LEFT },
	};
	for (int i = 0; i < 4; i++) {
		BStringView* line = new BStringView(BRect(10, 18 + 20 * i, 180, 35 + 20 * i),
			nullptr, lines[i].text);
		line->SetAlignment(lines[i].align);
		strings->AddChild(line);
	}
	focused->MakeFocus(true);

	BTabView* normal = new BTabView(BRect(220, 5, 414, 144), "normal", B_WIDTH_FROM_LABEL);
	panel->AddChild(normal);
	tab_contents(normal, "Print");
	BBox* options = tab_contents(normal, "Options");
	tab_contents(normal, "Off");
	normal->TabAt(2)->SetEnabled(false);
	normal->Select(1);
	BBox* plain = new BBox(BRect(8, 5, 182, 50), nullptr, B_FOLLOW_LEFT | B_FOLLOW_TOP,
		B_WILL_DRAW, B_PLAIN_BORDER);
	plain->SetLabel("Plain");
	BBox* unlabelled = new BBox(BRect(8, 58, 182, 105));
	options->AddChild(plain);
	options->AddChild(unlabelled);
	add(plain, new BCheckBox(BRect(10, 20, 160, 38), nullptr, "In a box", nullptr), true,
		true);
	add(unlabelled, new BRadioButton(BRect(10, 14, 160, 32), nullptr, "Unlabelled box",
		nullptr), true, true);
	return window;
}


void
collect(BView* view, std::vector<BView*>* controls)
{
	if (dynamic_cast<BControl*>(view) != nullptr || dynamic_cast<BTabView*>(view) != nullptr)
		controls->push_back(view);
	for (int32 i = 0; i < view->CountChildren(); i++)
		collect(view->ChildAt(i), controls);
}

}	// namespace


const std::vector<GalleryKind>&
GalleryKinds()
{
	static const std::vector<GalleryKind> kinds = { GalleryKind::kCheckBoxes,
		GalleryKind::kRadioButtons, GalleryKind::kSliders, GalleryKind::kTabViews };
	return kinds;
}


BWindow*
NewGalleryWindow(GalleryKind kind)
{
	switch (kind) {
		case GalleryKind::kCheckBoxes:
			return check_boxes();
		case GalleryKind::kRadioButtons:
			return radio_buttons();
		case GalleryKind::kSliders:
			return sliders();
		default:
			return tab_views();
	}
}


std::vector<BView*>
GalleryControls(BWindow* window)
{
	std::vector<BView*> controls;
	for (int32 i = 0; i < window->CountChildren(); i++)
		collect(window->ChildAt(i), &controls);
	return controls;
}
