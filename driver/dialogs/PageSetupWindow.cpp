/*
 * Edits a settings message through a modal page setup window. Go hands the message to SetTo, which
 * bounds stored numbers and puts them into the controls; handlers then keep the pictures,
 * fPaperSize and the user lengths in step with what is chosen, and OnSave writes the result back
 * through Retrieve. The paper size lives in fPaperSize and not just in the menu, because the
 * user-defined size opens a separate dialog that answers later by message. Those dialogs are
 * remembered in fUserSizeDialogs and closed before the window quits.
 */
#include "PageSetupWindow.h"

#include <stdio.h>

#include <CheckBox.h>
#include <JobSettingsSpace.h>
#include <MenuItem.h>
#include <Message.h>
#include <PaperGeometry.h>
#include <PopUpMenu.h>
#include <PrintJob.h>
#include <PrinterRecordSpace.h>
#include <RadioButton.h>
#include <String.h>
#include <TabView.h>
#include <TextControl.h>

#include "PageOrderView.h"
#include "PagePrintStyleView.h"
#include "PrinterAddon.h"
#include "SettingsKeys.h"
#include "UserDefinePageDlg.h"
#include "WindowPlacement.h"

using namespace JobSettingsSpace;
using PrinterRecordSpace::kUnitCentimetre;
using PrinterRecordSpace::kUnitInch;

namespace {

// Row of the paper size table taken when the stored or marked size cannot be used.
const int32 kA4 = 5;
const int32 kMaxCopies = 99;
const float kFullScale = 100;

} // namespace


PageSetupWindow::PageSetupWindow(PrinterAddon* addon, uint8 unit) :
	SetupWindow(CenterOfScreen(416, 378), "Page Setup", addon,
		{kPaperTypeChosen, kColorModeChosen, kQualityMoved, SetupWindowMessages::kNoResolution},
		""),
	fUnit(unit == kUnitCentimetre ? kUnitCentimetre : kUnitInch)
{
	// LoadPaperSizeList reads fUnit during this call, so it has to be set in the initialiser list;
	// a unit that is not centimetres counts as inches.
	BuildGUI();
	fTabView->Select(0);
}


PageSetupWindow::~PageSetupWindow() = default;


void
PageSetupWindow::Go(BMessage* settings)
{
	fSettings = settings;
	Lock();
	SetTo(settings);
	Unlock();
	RunModal();
}


void
PageSetupWindow::MessageReceived(BMessage* message)
{
	if (MediaQualityMessage(message))
		return;
	switch (message->what) {
		case kCollateChanged:
		case kReverseChanged:
			OnOrderChange();
			break;
		case kPortraitChosen:
		case kLandscapeChosen:
		case kStandardChosen:
		case kCenteredChosen:
			OnStyleChange();
			break;
		case kPaperSizeChosen:
			OnUserDefinePaper();
			break;
		case kDiscardPressed:
			OnDiscard();
			break;
		case kRevertPressed:
			OnRevert();
			break;
		case kSavePressed:
			OnSave();
			break;
		case kCopiesCommitted:
			OnNumberOfCopiesChange();
			break;
		case kUserSizeReply:
			OnUserDefinePageDlgResult(message);
			break;
		default:
			SetupWindow::MessageReceived(message);
	}
}


void
PageSetupWindow::Quit()
{
	// Must come first: Quit of the base class destroys the window, and with it the list of
	// dialogs.
	CloseUserSizeDialogs();
	SetupWindow::Quit();
}


// A dialog busy in its alert is closed once the alert is answered.
void
PageSetupWindow::CloseUserSizeDialogs()
{
	for (const BMessenger& dialog : fUserSizeDialogs) {
		// A messenger stays usable after its window is gone: LockTarget then fails and the entry
		// is skipped, where a plain pointer would dangle.
		if (!dialog.LockTarget())
			continue;
		BLooper* looper = nullptr;
		dialog.Target(&looper);
		// Quit needs the looper locked and ends the lock together with the window, so there is no
		// Unlock.
		looper->Quit();
	}
	fUserSizeDialogs.clear();
}


void
PageSetupWindow::SetTo(BMessage* settings)
{
	if (settings == nullptr)
		return;
	fPaperSize = SettingsKeys::Int32(*settings, kPaperSize, kA4);
	// Keeps fPaperSize a valid table row, which MarkPaperSize relies on to find a menu item.
	if (fPaperSize < 0 || fPaperSize >= PaperGeometrySpace::kPageInfoCount)
		fPaperSize = kA4;
	fUserWidth =
		UserLength(*settings, kUserPaperWidth, fAddon->MinPageWidth(), fAddon->MaxPageWidth());
	fUserHeight =
		UserLength(*settings, kUserPaperHeight, fAddon->MinPageHeight(), fAddon->MaxPageHeight());
	LabelUserDefinedItem();
	MarkPaperSize();

	int32 feeder;
	// Without a stored feeder the first one stays marked from LoadPaperFeederList. A position past
	// the end falls back to 0, and an empty menu marks nothing.
	if (settings->FindInt32(kPaperFeeder.name, &feeder) == B_OK) {
		if (fPaperFeedMenu->ItemAt(feeder) == nullptr)
			feeder = 0;
		if (BMenuItem* item = fPaperFeedMenu->ItemAt(feeder))
			item->SetMarked(true);
	}

	int32 copies = SettingsKeys::Int32(*settings, kCopies, 1);
	if (copies < 0)
		copies = 1;
	if (copies > kMaxCopies)
		copies = kMaxCopies;
	BString text;
	text << copies;
	fCopies->SetText(text.String());

	// These three and the orientation are added when missing.
	struct Flag {
		const JobSettingsKey& key;
		BCheckBox* box;
	} flags[] = {{kCollateOrder, fCollate}, {kReverseOrder, fReverse}, {kRotate180, fRotate}};
	for (const Flag& flag : flags) {
		// A missing key goes into the caller's message at once, before the user has answered.
		if (!SettingsKeys::Has(*settings, flag.key))
			SettingsKeys::StoreBool(settings, flag.key, false);
		flag.box->SetValue(SettingsKeys::Bool(*settings, flag.key, false));
	}
	fPageOrderView->SetTo(fCollate->Value() != 0, fReverse->Value() != 0);

	if (!SettingsKeys::Has(*settings, kOrientation))
		SettingsKeys::StoreInt32(settings, kOrientation, 0);
	int32 orientation = SettingsKeys::Int32(*settings, kOrientation, 0);
	if (orientation > 1)
		orientation = 0;
	(orientation == 0 ? fPortrait : fLandscape)->SetValue(B_CONTROL_ON);
	bool standard = SettingsKeys::Bool(*settings, kPrintableStyle, true);
	(standard ? fStandard : fCentered)->SetValue(B_CONTROL_ON);
	fPrintStyleView->SetTo(orientation == 0, standard);

	SetMediaQualityTo(settings);
}


void
PageSetupWindow::Retrieve(BMessage* settings)
{
	if (settings == nullptr)
		return;
	SettingsKeys::StoreInt32(settings, kPaperFeeder, GetPaperFeeder());
	SettingsKeys::StoreInt32(settings, kCopies, GetNumberOfCopies());
	SettingsKeys::StoreBool(settings, kCollateOrder, fCollate->Value() != 0);
	SettingsKeys::StoreBool(settings, kReverseOrder, fReverse->Value() != 0);
	SettingsKeys::StoreBool(settings, kRotate180, fRotate->Value() != 0);
	RetrieveMediaQuality(settings);
	SettingsKeys::StoreFloat(settings, kInternalScaling, kFullScale);
	SettingsKeys::StoreInt32(settings, kPaperSize, GetPaperSize());
	SettingsKeys::StoreFloat(settings, kUserPaperWidth, GetUserDefinePaperWidth());
	SettingsKeys::StoreFloat(settings, kUserPaperHeight, GetUserDefinePaperHeight());
	bool standard = fStandard->Value() == B_CONTROL_ON;
	SettingsKeys::StoreBool(settings, kPrintableStyle, standard);
	bool portrait = fPortrait->Value() == B_CONTROL_ON;
	SettingsKeys::StoreInt32(settings, kOrientation, portrait ? 0 : 1);
	// Both rectangles are worked out from the same size, lengths, style and orientation as were
	// stored above, so they must change together with them.
	SettingsKeys::StoreRect(settings, kPaperRect,
		GetPaperRect(fUnit, GetPaperSize(), fUserWidth, fUserHeight, standard, portrait));
	SettingsKeys::StoreRect(settings, kPrintableRect,
		GetPrintRect(fUnit, GetPaperSize(), fUserWidth, fUserHeight, standard, portrait));
	SettingsKeys::StoreFloat(settings, kScaling, kFullScale);
}


void
PageSetupWindow::LoadPaperFeederList()
{
	const ModelListRow* feeders = fAddon->PaperFeeder();
	// The list ends at a row with a negative id, and a null list leaves the menu empty. Menu
	// positions follow the row order, not the ids.
	for (int32 i = 0; feeders != nullptr && feeders[i].id >= 0; i++)
		fPaperFeedMenu->AddItem(new BMenuItem(feeders[i].name, nullptr));
	if (BMenuItem* first = fPaperFeedMenu->ItemAt(0))
		first->SetMarked(true);
}


int
PageSetupWindow::GetPaperFeeder()
{
	// -1 means that the model lists no feeder; otherwise the result is a menu position, so the
	// third feeder gives 2.
	if (fPaperFeedMenu->CountItems() == 0)
		return -1;
	BMenuItem* marked = fPaperFeedMenu->FindMarked();
	if (marked == nullptr) {
		marked = fPaperFeedMenu->ItemAt(0);
		marked->SetMarked(true);
	}
	return fPaperFeedMenu->IndexOf(marked);
}


// What was typed counts even when it was never committed: 0 included.
int32
PageSetupWindow::GetNumberOfCopies()
{
	int copies;
	// Empty or unreadable text puts 1 into the field as well as the result, so both agree.
	if (sscanf(fCopies->Text(), "%d", &copies) != 1 || copies < 0) {
		fCopies->SetText("1");
		return 1;
	}
	return copies;
}


float
PageSetupWindow::ToUnit(int32 dots) const
{
	return fUnit == kUnitCentimetre ? ScreenToCm((uint32)dots) : ScreenToInch((uint32)dots);
}


float
PageSetupWindow::UserLength(
	const BMessage& settings, const JobSettingsKey& key, int32 minDots, int32 maxDots) const
{
	// The limits come in dots and the stored length in the window's unit, so the limits are
	// converted first. With limits of 9 and 22, a length of 30 gives 22, 5 gives 9, and a missing
	// key gives 9.
	float minimum = ToUnit(minDots);
	float maximum = ToUnit(maxDots);
	float length = SettingsKeys::Float(settings, key, minimum);
	if (length > maximum)
		return maximum;
	// Also a stored length that is no number.
	if (!(length >= minimum))
		return minimum;
	return length;
}


void
PageSetupWindow::LabelUserDefinedItem()
{
	const PageInfo& info = g_support_page_info[PaperGeometrySpace::kUserDefinedPaper];
	BString label;
	label.SetToFormat(fUnit == kUnitCentimetre ? "%s %0.2fx%0.2f cm" : "%s %0.2fx%0.2f inch",
		fUnit == kUnitCentimetre ? info.cmName : info.inchName, fUserWidth, fUserHeight);
	fUserDefinedItem->SetLabel(label.String());
}


// Menu position 0 is the user-defined size, position k + 1 table row k.
void
PageSetupWindow::MarkPaperSize()
{
	int32 position = fPaperSize == PaperGeometrySpace::kUserDefinedPaper ? 0 : fPaperSize + 1;
	fPaperSizeMenu->ItemAt(position)->SetMarked(true);
}


void
PageSetupWindow::OnOrderChange()
{
	fPageOrderView->SetTo(fCollate->Value() != 0, fReverse->Value() != 0);
}


void
PageSetupWindow::OnStyleChange()
{
	fPrintStyleView->SetTo(fPortrait->Value() != 0, fStandard->Value() != 0);
}


// A listed size is taken at once; the user-defined one only once its
// dialog answers (OnUserDefinePageDlgResult), which does not block this
// window.
void
PageSetupWindow::OnUserDefinePaper()
{
	BMenuItem* marked = fPaperSizeMenu->FindMarked();
	int32 position = marked != nullptr ? fPaperSizeMenu->IndexOf(marked) : -1;
	if (position < 0) {
		fPaperSize = kA4;
		MarkPaperSize();
		return;
	}
	// Position 0 is the user-defined size and 1 the separator, so listed sizes start at 2:
	// position 6 gives row 5.
	if (position >= 2) {
		fPaperSize = position - 1;
		return;
	}
	// fPaperSize is left alone until the reply, so a discarded dialog has a size to go back to.
	UserDefinePageDlg* dialog = new UserDefinePageDlg(fUnit, ToUnit(fAddon->MinPageWidth()),
		ToUnit(fAddon->MinPageHeight()), ToUnit(fAddon->MaxPageWidth()),
		ToUnit(fAddon->MaxPageHeight()), new BMessage(kUserSizeReply), this);
	dialog->SetTo(fUserWidth, fUserHeight);
	// Recorded before Show, so that Quit can close the dialog whenever it comes.
	fUserSizeDialogs.push_back(BMessenger(dialog));
	dialog->Show();
}


// After "Discard" the mark goes back to the size chosen before.
void
PageSetupWindow::OnUserDefinePageDlgResult(BMessage* reply)
{
	int32 result;
	float width;
	float height;
	// All three values must be there and result must be 0; a partial reply changes neither size
	// nor label.
	if (reply->FindInt32("result", &result) == B_OK && result == 0
		&& reply->FindFloat("width", &width) == B_OK
		&& reply->FindFloat("height", &height) == B_OK) {
		fUserWidth = width;
		fUserHeight = height;
		LabelUserDefinedItem();
		fPaperSize = PaperGeometrySpace::kUserDefinedPaper;
	}
	MarkPaperSize();
}


void
PageSetupWindow::OnNumberOfCopiesChange()
{
	int copies;
	// Stricter than GetNumberOfCopies: a committed 0 becomes 1.
	if (sscanf(fCopies->Text(), "%d", &copies) != 1 || copies < 1)
		fCopies->SetText("1");
}


void
PageSetupWindow::OnSave()
{
	// Once answered, a further press must not write the settings again.
	if (HasAnswer())
		return;
	if (fSettings != nullptr) {
		fSettings->what = BPrintJob::kJobDone;
		Retrieve(fSettings);
	}
	Answer();
}


void
PageSetupWindow::OnDiscard()
{
	Discard();
}


// "Revert" stays disabled.
void
PageSetupWindow::OnRevert()
{
}
