// The layout of the page setup window: its two tabs and its buttons, with
// the frames the dialog has always had.

#include "PageSetupWindow.h"

#include <math.h>

#include <Box.h>
#include <Button.h>
#include <CheckBox.h>
#include <Font.h>
#include <Message.h>
#include <MenuField.h>
#include <MenuItem.h>
#include <PaperGeometry.h>
#include <PopUpMenu.h>
#include <PrinterRecordSpace.h>
#include <RadioButton.h>
#include <TabView.h>
#include <TextControl.h>
#include <TextView.h>

#include "FieldCharacters.h"
#include "PageOrderView.h"
#include "PagePrintStyleView.h"
#include "PrintingModeView.h"
#include "PrintingQualityView.h"
#include "ResolutionView.h"
#include "SetupControls.h"

// Runs once from the constructor, after fUnit is set. The tab view has to exist before the two
// pages are built, because both ask it for its tab height.
void
PageSetupWindow::BuildGUI()
{
	BRect bounds = Bounds();
	BBox* background =
		NewBox(BRect(0, 0, bounds.Width() + 1, bounds.Height() + 1), nullptr, B_NO_BORDER);
	AddChild(background);
	fTabView = new BTabView(BRect(5, 5, 412, 328), "tabview", B_WIDTH_AS_USUAL, B_FOLLOW_ALL);
	background->AddChild(fTabView);
	// Two units less than the tab view's 407 by 323, with the tab strip taken off the height: a
	// strip of 21 leaves 300.
	BRect tab(0, 0, 405, 321 - fTabView->TabHeight());
	const char* labels[] = {"Page Format", "Option"};
	BView* views[] = {BuildPageFormat(tab), BuildOption(tab)};
	for (int32 i = 0; i < 2; i++) {
		BTab* added = new BTab;
		// AddTab comes before SetLabel because a BTab keeps its label as the name of the view it
		// is given.
		fTabView->AddTab(views[i], added);
		added->SetLabel(labels[i]);
	}
	BuildButtons(background);
}


BView*
PageSetupWindow::BuildPageFormat(BRect frame)
{
	BBox* page = NewBox(frame, nullptr, B_NO_BORDER);
	float tabHeight = fTabView->TabHeight();

	fPaperSizeMenu = new BPopUpMenu("<select>");
	// Fills the menu created just above and sets fUserDefinedItem, which SetTo relabels later.
	LoadPaperSizeList();
	page->AddChild(NewMenuField(BRect(8, 8, 397, 38), "Paper size: ", fPaperSizeMenu));
	fPaperFeedMenu = new BPopUpMenu("paper feed");
	LoadPaperFeederList();
	page->AddChild(NewMenuField(BRect(8, 38, 397, 68), "Paper feed: ", fPaperFeedMenu));

	BBox* picture = NewBox(BRect(8, 73, 165, 301 - tabHeight), nullptr);
	// Inset by 2 so that the picture does not cover the box's border; SetTo replaces the two
	// starting flags.
	fPrintStyleView = new PagePrintStyleView(picture->Bounds().InsetByCopy(2, 2), true, true);
	picture->AddChild(fPrintStyleView);
	page->AddChild(picture);

	page->AddChild(BuildCopies());
	page->AddChild(BuildOrientation());
	page->AddChild(BuildPrintableArea());
	return page;
}


// Both fields' menus start at the same place, after the longer label.
BMenuField*
PageSetupWindow::NewMenuField(BRect frame, const char* label, BMenu* menu)
{
	BMenuField* field = new BMenuField(frame, nullptr, label, menu);
	// Each width is rounded down by itself before adding, so 61.7 and 3.4 give 64.
	field->SetDivider(floorf(be_plain_font->StringWidth("Paper feed: "))
		+ floorf(be_plain_font->StringWidth(" ")));
	field->SetAlignment(B_ALIGN_LEFT);
	return field;
}


// The user-defined size, a separator, then table rows 1 to 20: menu
// position k + 1 is table row k.
void
PageSetupWindow::LoadPaperSizeList()
{
	// fUnit picks the column of names, so it must be set before BuildGUI runs.
	bool cm = fUnit == PrinterRecordSpace::kUnitCentimetre;
	for (int32 id = 0; id < PaperGeometrySpace::kPageInfoCount; id++) {
		const PageInfo& info = g_support_page_info[id];
		// A menu item owns its message, so each gets a new one. The message does not tell the
		// size; OnUserDefinePaper finds it from the marked position.
		BMenuItem* item =
			new BMenuItem(cm ? info.cmName : info.inchName, new BMessage(kPaperSizeChosen));
		fPaperSizeMenu->AddItem(item);
		// The separator takes menu position 1, which shifts the later rows by one: row 5 lands at
		// position 6. MarkPaperSize and OnUserDefinePaper count on this.
		if (id == PaperGeometrySpace::kUserDefinedPaper) {
			fUserDefinedItem = item;
			fPaperSizeMenu->AddSeparatorItem();
		}
	}
}


BView*
PageSetupWindow::BuildCopies()
{
	BBox* copies = NewBox(BRect(175, 63, 397, 148), "Copies");
	fPageOrderView = new PageOrderView(BRect(10, 20, 107, 70), false, false);
	copies->AddChild(fPageOrderView);

	fCopies = new BTextControl(
		BRect(118, 17, 194, 37), nullptr, "Copies: ", "1", new BMessage(kCopiesCommitted));
	fCopies->SetDivider(be_plain_font->StringWidth("Copies: "));
	// Two bytes of digits keep typed copies within 0 to 99, the upper bound SetTo applies to
	// stored ones.
	fCopies->TextView()->SetMaxBytes(2);
	AcceptOnly(fCopies, kDigits);
	copies->AddChild(fCopies);

	fCollate = NewCheckBox(BRect(118, 40, 214, 60), "Collate copies", kCollateChanged);
	copies->AddChild(fCollate);
	fReverse = NewCheckBox(BRect(118, 62, 214, 82), "Reverse order", kReverseChanged);
	copies->AddChild(fReverse);
	return copies;
}


BView*
PageSetupWindow::BuildOrientation()
{
	BBox* orientation = NewBox(BRect(175, 152, 397, 212), "Orientation");
	// Radio buttons switch off their siblings in the same parent, so the two must share this box,
	// and the printable area buttons need another one.
	fPortrait = NewRadio(BRect(13, 15, 90, 28), "Portrait", kPortraitChosen);
	orientation->AddChild(fPortrait);
	fLandscape = NewRadio(BRect(118, 15, 214, 28), "Landscape", kLandscapeChosen);
	orientation->AddChild(fLandscape);
	// Read only when the settings are stored.
	fRotate = NewCheckBox(BRect(13, 35, 212, 48), "Rotate 180 degree", 0);
	orientation->AddChild(fRotate);
	return orientation;
}


BView*
PageSetupWindow::BuildPrintableArea()
{
	BBox* area = NewBox(BRect(175, 216, 397, 282), "Printable area");
	fStandard = NewRadio(BRect(13, 20, 90, 33), "Standard", kStandardChosen);
	area->AddChild(fStandard);
	fCentered = NewRadio(BRect(118, 20, 214, 33), "Centered", kCenteredChosen);
	area->AddChild(fCentered);
	return area;
}


BView*
PageSetupWindow::BuildOption(BRect frame)
{
	BBox* option = NewBox(frame, nullptr, B_NO_BORDER, "hello");

	BBox* paper = NewBox(BRect(10, 10, 395, 80), "Paper");
	fPaperTypeMenu = new BPopUpMenu("");
	LoadPaperType();
	// Named, having no label, so that a script can choose from it.
	BMenuField* type = new BMenuField(BRect(10, 25, 375, 50), "Paper type", "", fPaperTypeMenu);
	type->SetDivider(0);
	type->SetAlignment(B_ALIGN_LEFT);
	paper->AddChild(type);
	option->AddChild(paper);

	BBox* colour = NewBox(BRect(10, 90, 395, 160), "Color");
	// Centres the 32 unit high picture: the box is 70 high, so top is (70 - 32) * 0.5 = 19 and the
	// view ends at 51.
	float top = (colour->Bounds().Height() - 32) * 0.5f;
	fModeView = new PrintingModeView(BRect(10, top, 42, top + 32), false);
	colour->AddChild(fModeView);
	// Both buttons send the same message, so the receiver has to look at which one is on.
	fColor = NewRadio(BRect(52, 15, 375, 40), "Color", kColorModeChosen);
	colour->AddChild(fColor);
	fMonochrome = NewRadio(BRect(52, 40, 375, 65), "Monochrome", kColorModeChosen);
	colour->AddChild(fMonochrome);
	option->AddChild(colour);

	fQualityBox = NewBox(BRect(10, 170, 395, 311 - fTabView->TabHeight()), "Mode");
	fQualityView = new PrintingQualityView(BRect(10, 30, 78, 98), 2, 0);
	fQualityBox->AddChild(fQualityView);
	// Reserves the area above the resolution text; no slider is made here.
	fSliderFrame = BRect(118, 20, 238, 65);
	fResolutionView = new ResolutionView(BRect(118, 65, 375, 85));
	fResolutionView->SetTo(360, 360);
	fQualityBox->AddChild(fResolutionView);
	option->AddChild(fQualityBox);
	return option;
}


void
PageSetupWindow::BuildButtons(BView* background)
{
	fDiscard =
		new BButton(BRect(10, 341, 100, 359), nullptr, "Discard", new BMessage(kDiscardPressed));
	background->AddChild(fDiscard);
	fRevert =
		new BButton(BRect(217, 341, 307, 359), nullptr, "Revert", new BMessage(kRevertPressed));
	fRevert->SetEnabled(false);
	background->AddChild(fRevert);
	fSave = new BButton(BRect(317, 341, 407, 359), nullptr, "Save", new BMessage(kSavePressed));
	background->AddChild(fSave);
	// Makes Enter press Save.
	SetDefaultButton(fSave);
}
