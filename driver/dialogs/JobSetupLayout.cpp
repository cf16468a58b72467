// The layout of the job setup window: its three tabs and its buttons, with
// the frames the dialog has always had. The utility buttons are as wide as
// their widest label, and the ink level view as its inks, so the
// "Utilities" tab takes its columns from the fonts and the add-on.

#include "JobSetupWindow.h"

#include <Box.h>
#include <Button.h>
#include <CheckBox.h>
#include <Font.h>
#include <MenuField.h>
#include <Message.h>
#include <PopUpMenu.h>
#include <RadioButton.h>
#include <StringView.h>
#include <TabView.h>
#include <TextControl.h>
#include <TextView.h>

#include "FieldCharacters.h"
#include "InkLevelView.h"
#include "MultiLinesStringView.h"
#include "PageOrderView.h"
#include "PagePrintStyleView.h"
#include "PrinterAddon.h"
#include "PrintingModeView.h"
#include "PrintingQualityView.h"
#include "ResolutionView.h"
#include "SetupControls.h"

namespace {

// Digits take one byte each, so a page field holds at most 999 and the copies field at most 99.
const int32 kPageFieldBytes = 3;
const int32 kCopiesBytes = 2;

const char kNozzleCheckText[] = "Use this utility if gaps or faint areas appear in your printout";
const char kHeadCleanText[] = "Use this utility if your print quality declines or the "
							  "Nozzle check indicates clogged nozzles";
const char kCartridgeText[] = "Use this utility when you want to change ink cartridges";

// A number field that takes digits only, at most maxBytes of them.
BTextControl*
NewNumberField(BRect frame, const char* label, const char* text, uint32 what, int32 maxBytes)
{
	// The control takes over the message and sends it when a changed value is committed, by Enter
	// or by leaving the field.
	BTextControl* field = new BTextControl(frame, nullptr, label, text, new BMessage(what));
	field->TextView()->SetMaxBytes(maxBytes);
	AcceptOnly(field, kDigits);
	return field;
}

} // namespace


// Frames are derived from the outside in: window, background, tab view, then the area of one tab,
// so each must exist before the next is measured. Views belong to the parent they are added to;
// the member pointers set by the Build methods only refer to them.
void
JobSetupWindow::BuildGUI()
{
	BRect bounds = Bounds();
	BBox* background =
		NewBox(BRect(0, 0, bounds.Width() + 1, bounds.Height() + 1), nullptr, B_NO_BORDER);
	AddChild(background);
	BRect area = background->Bounds();
	// The 51 left free at the bottom hold the buttons, which BuildButtons starts 36 above the
	// lower edge, 15 below the tab view.
	fTabView = new BTabView(BRect(5, 5, area.Width() - 5, area.Height() - 51), "tabview",
		B_WIDTH_AS_USUAL, B_FOLLOW_ALL);
	background->AddChild(fTabView);
	BRect tabs = fTabView->Bounds();
	// A tab's contents get what remains below the row of tab labels.
	BRect tab(0, 0, tabs.Width() - 2, tabs.Height() - fTabView->TabHeight() - 2);
	// Labels and views are matched by index, so a new tab needs an entry in both arrays and a
	// higher loop limit.
	const char* labels[] = {"Print", "Options", "Utilities"};
	BView* views[] = {BuildPrintTab(tab), BuildOptionsTab(tab), BuildUtilitiesTab(tab)};
	for (int32 i = 0; i < 3; i++) {
		BTab* added = new BTab;
		fTabView->AddTab(views[i], added);
		// The label is kept as the name of the tab's view, so it can be set only after AddTab has
		// given the tab that view.
		added->SetLabel(labels[i]);
	}
	BuildButtons(background);
}


BView*
JobSetupWindow::BuildPrintTab(BRect frame)
{
	BBox* print = NewBox(frame, nullptr, B_NO_BORDER);
	print->AddChild(BuildPages());
	print->AddChild(BuildCopies());
	// Starts 10 to the right of the "Pages" box and takes up the rest of the tab's width.
	BBox* picture = NewBox(BRect(240, 10, frame.Width() - 8, 135), nullptr);
	BRect inside = picture->Bounds();
	// The inset of 2 on each side leaves the box's border visible.
	fPrintStyleView =
		new PagePrintStyleView(BRect(2, 2, inside.Width() - 2, inside.Height() - 2), true, true);
	picture->AddChild(fPrintStyleView);
	print->AddChild(picture);
	return print;
}


// "Page" lies 25 below "All pages", its fields beside it.
BView*
JobSetupWindow::BuildPages()
{
	BBox* pages = NewBox(BRect(10, 10, 230, 85), "Pages");
	// Radio buttons exclude one another only among children of the same parent, so this one and
	// "Page" must stay in the same box.
	fAllPages = NewRadio(BRect(10, 20, 70, 30), "All pages", kAllPagesChosen);
	pages->AddChild(fAllPages);
	fPageRange = NewRadio(BRect(10, 45, 70, 55), "Page", kPageRangeChosen);
	pages->AddChild(fPageRange);
	fFirstPage =
		NewNumberField(BRect(75, 45, 115, 55), nullptr, "", kFirstPageCommitted, kPageFieldBytes);
	pages->AddChild(fFirstPage);
	fLastPage =
		NewNumberField(BRect(120, 45, 180, 55), "To", "", kLastPageCommitted, kPageFieldBytes);
	// The label takes 20 of the 60 wide control, which leaves 40 for the number, as much as the
	// first page's field has.
	fLastPage->SetDivider(20);
	fLastPage->SetAlignment(B_ALIGN_CENTER, B_ALIGN_LEFT);
	pages->AddChild(fLastPage);
	return pages;
}


BView*
JobSetupWindow::BuildCopies()
{
	BBox* copies = NewBox(BRect(10, 95, 230, 195), "Copies");
	fPageOrderView = new PageOrderView(BRect(10, 15, 114, 65), false, false);
	copies->AddChild(fPageOrderView);
	fCopies =
		NewNumberField(BRect(124, 20, 194, 35), "Copies: ", "1", kCopiesCommitted, kCopiesBytes);
	// The divider follows the label's width in the plain font, so the number starts right behind
	// the text whatever the font size.
	fCopies->SetDivider(be_plain_font->StringWidth("Copies: "));
	copies->AddChild(fCopies);
	fCollate = NewCheckBox(BRect(124, 45, 214, 60), "Collate copies", kCollateChanged);
	copies->AddChild(fCollate);
	fReverse = NewCheckBox(BRect(124, 70, 214, 85), "Reverse order", kReverseChanged);
	copies->AddChild(fReverse);
	return copies;
}


BView*
JobSetupWindow::BuildOptionsTab(BRect frame)
{
	BBox* options = NewBox(frame, nullptr, B_NO_BORDER);
	float width = frame.Width();
	float height = frame.Height();

	// Ends 10 short of the "Color" box, which keeps a fixed width of 140 while this one takes the
	// rest.
	BBox* paper = NewBox(BRect(10, 10, width - 160, 80), "Paper");
	fPaperTypeMenu = new BPopUpMenu("");
	// Named, having no label, so that a script can choose from it.
	BMenuField* type = new BMenuField(
		BRect(10, 25, paper->Bounds().Width() - 10, 50), "Paper type", "", fPaperTypeMenu);
	// With no label to make room for, the menu gets the full width of the field.
	type->SetDivider(0);
	type->SetAlignment(B_ALIGN_LEFT);
	paper->AddChild(type);
	LoadPaperType();
	options->AddChild(paper);

	BBox* colour = NewBox(BRect(width - 150, 10, width - 10, 80), "Color");
	float colourWidth = colour->Bounds().Width();
	float middle = colour->Bounds().Height() / 2;
	// Centres a picture 32 high on the box: with a height of 70 the middle is 35 and the picture
	// runs from 19 to 51.
	fModeView = new PrintingModeView(BRect(10, middle - 16, 42, middle + 16), false);
	colour->AddChild(fModeView);
	// Both modes send the same message, so its code alone does not tell which was chosen.
	fColor = NewRadio(BRect(52, 15, colourWidth - 10, 40), "Color", kColorModeChosen);
	colour->AddChild(fColor);
	fMonochrome = NewRadio(BRect(52, 40, colourWidth - 10, 65), "Monochrome", kColorModeChosen);
	colour->AddChild(fMonochrome);
	options->AddChild(colour);

	fQualityBox = NewBox(BRect(10, 85, width - 10, height - 10), "Mode");
	fQualityView = new PrintingQualityView(BRect(10, 25, 78, 93), 2, 0);
	fQualityBox->AddChild(fQualityView);
	// Only the slider's place is recorded here. It ends at 65, where the resolution view begins,
	// and shares its left edge.
	fSliderFrame = BRect(118, 20, 238, 65);
	fResolutionView = new ResolutionView(BRect(118, 65, fQualityBox->Bounds().Width() - 10, 85));
	fResolutionView->SetTo(360, 360);
	fQualityBox->AddChild(fResolutionView);
	options->AddChild(fQualityBox);
	return options;
}


// Each button 38 below the one before, its description beside it, 3 above
// and below it.
BView*
JobSetupWindow::BuildUtilitiesTab(BRect frame)
{
	BBox* utilities = NewBox(frame, nullptr, B_NO_BORDER);
	// "Change Cartridge" is taken as the widest label; a longer one added below must be measured
	// here instead. The 20 is the left offset of 10 plus 10 to spare: a label 90 wide and spaces 6
	// wide put the right edge at 116.
	float right =
		20 + be_plain_font->StringWidth("  ") + be_plain_font->StringWidth("Change Cartridge");
	// Each row carries the addresses of two member pointers, so the loop can both create the views
	// and store them in the window's fields.
	struct Utility {
		const char* label;
		uint32 what;
		const char* text;
		BButton** button;
		MultiLinesStringView** description;
	} rows[] = {
		{"Nozzle Check", kNozzleCheckPressed, kNozzleCheckText, &fNozzleCheck, &fNozzleCheckText},
		{"Head Clean", kHeadCleanPressed, kHeadCleanText, &fHeadClean, &fHeadCleanText},
		{"Change Cartridge", kChangeCartridgePressed, kCartridgeText, &fChangeCartridge,
			&fCartridgeText},
	};
	float top = 10;
	for (const Utility& row : rows) {
		*row.button = new BButton(
			BRect(10, top, right, top + 20), nullptr, row.label, new BMessage(row.what));
		utilities->AddChild(*row.button);
		*row.description =
			new MultiLinesStringView(BRect(right + 10, top - 3, frame.Width() - 10, top + 23),
				nullptr, row.text, B_FOLLOW_NONE, B_WILL_DRAW);
		utilities->AddChild(*row.description);
		// The buttons start at 10, 48 and 86, and the last description ends at 109. The ink level
		// box below has a fixed top of 121, so a fourth row would run into it.
		top += 38;
	}
	utilities->AddChild(BuildInkLevel(BRect(10, 121, frame.Width() - 10, frame.Height() - 18)));
	return utilities;
}


// The status line and the update button start 10 right of the ink view;
// the button never reaches past the box.
BView*
JobSetupWindow::BuildInkLevel(BRect frame)
{
	BBox* box = NewBox(frame, "Ink Level", B_FANCY_BORDER, "Ink Level");
	float width = frame.Width();
	// The width comes from the loaded add-on, so the add-on must be loaded before the layout is
	// built. Four inks give 75: the view spans 10 to 85, and the status line and button start at
	// 95.
	float inks = InkLevelView::ViewWidth(fAddon->NumberOfInks());
	fInkView = new InkLevelView(
		BRect(10, 15, 10 + inks, frame.Height() - 10), nullptr, fAddon->NumberOfInks());
	box->AddChild(fInkView);
	fInkStatus = new BStringView(BRect(20 + inks, 15, width - 10, 35), nullptr, "",
		B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW);
	box->AddChild(fInkStatus);
	const char* update = "Update Ink level";
	// Label width plus 10, measured from the button's left edge; the limit below matters when many
	// inks or a large font push it too far right.
	float right = 20 + inks + be_bold_font->StringWidth(update) + 10;
	if (right > width - 10)
		right = width - 10;
	fUpdateInkLevel = new BButton(
		BRect(20 + inks, 40, right, 60), update, update, new BMessage(kUpdateInkLevelPressed));
	box->AddChild(fUpdateInkLevel);
	return box;
}


void
JobSetupWindow::BuildButtons(BView* background)
{
	BRect area = background->Bounds();
	// Buttons are 18 high and sit 18 above the lower edge: in an area 300 high they run from 264
	// to 282, while the tab view ends at 249.
	float top = area.Height() - 36;
	float bottom = area.Height() - 18;
	fDiscard =
		new BButton(BRect(8, top, 80, bottom), nullptr, "Discard", new BMessage(kDiscardPressed));
	background->AddChild(fDiscard);
	// Placed from the right edge, like "Print", with a gap of 10 between the two; "Discard" keeps
	// to the left edge.
	fPreview = new BButton(BRect(area.Width() - 170, top, area.Width() - 90, bottom), nullptr,
		"Preview", new BMessage(kPreviewPressed));
	background->AddChild(fPreview);
	fPrint = new BButton(BRect(area.Width() - 80, top, area.Width() - 10, bottom), nullptr, "Print",
		new BMessage(kPrintPressed));
	background->AddChild(fPrint);
	// Makes Enter press "Print".
	SetDefaultButton(fPrint);
}
