/*
 * Moves print choices between a settings message and the controls of a modal window. Go fills the
 * controls through SetTo, asks the add-on what it supports, then runs the window; MessageReceived
 * sends button and control messages to the handlers. Print and Preview both end in Accept, which
 * writes the controls back through Retrieve and then answers. The settings message is the caller's
 * own object, edited in place, and SetTo already adds missing keys to it before the user has
 * chosen anything.
 */
#include "JobSetupWindow.h"

#include <stdio.h>
#include <stdlib.h>

#include <Button.h>
#include <CheckBox.h>
#include <JobSettingsSpace.h>
#include <Message.h>
#include <PrintJob.h>
#include <RadioButton.h>
#include <String.h>
#include <StringView.h>
#include <TabView.h>
#include <TextControl.h>

#include "InkLevelView.h"
#include "PageOrderView.h"
#include "PagePrintStyleView.h"
#include "PrinterAddon.h"
#include "SettingsKeys.h"
#include "WindowPlacement.h"

using namespace JobSettingsSpace;

namespace {

// Stands for a range without an end; in the settings, first page 1 with this last page means all
// pages.
const int32 kLastOfAll = INT32_MAX;
const int32 kMaxCopies = 99;

BString
Decimal(int32 number)
{
	BString text;
	text << number;
	return text;
}

// The number a field shows; missing when it shows none. The fields take
// digits only, so a number beyond int32 is all that is left to bound.
int32
FieldNumber(const BTextControl* field, int32 missing)
{
	const char* text = field->Text();
	char* end = nullptr;
	// An empty field leaves end at the start of the text and yields missing. For 3000000000 the
	// result is cut to 2147483647, which as a last page equals kLastOfAll.
	long long number = strtoll(text, &end, 10);
	if (end == text)
		return missing;
	if (number > INT32_MAX)
		return INT32_MAX;
	if (number < INT32_MIN)
		return INT32_MIN;
	return (int32)number;
}

} // namespace


JobSetupWindow::JobSetupWindow(
	const char* title, PrinterAddon* addon, PrinterInfo* printer, BMessage* settings) :
	SetupWindow(CenterOfScreen(376, 288), title, addon,
		{kPaperTypeChosen, kColorModeChosen, kQualityMoved, SetupWindowMessages::kStoresResolution},
		"Jobsetupwindow"),
	fPrinter(printer)
{
	fSettings = settings;
	BuildGUI();
	fTabView->Select(0);
}


void
JobSetupWindow::Go()
{
	// The lock covers the changes to the controls and is released before RunModal, because the
	// window's thread needs it to handle messages.
	Lock();
	SetTo(fSettings);
	UpdateFunctionAvailability();
	Unlock();
	RunModal();
}


void
JobSetupWindow::MessageReceived(BMessage* message)
{
	// The paper type, colour mode and quality messages have no case below; their codes went to
	// SetupWindow in the constructor.
	if (MediaQualityMessage(message))
		return;
	switch (message->what) {
		case kDiscardPressed:
			OnBtnDiscard();
			break;
		case kPreviewPressed:
			OnBtnPreview();
			break;
		case kPrintPressed:
			OnBtnPrint();
			break;
		case kAllPagesChosen:
			OnEventAllPage();
			break;
		case kPageRangeChosen:
			OnEventSelPage();
			break;
		case kCopiesCommitted:
			OnEventCopyNum();
			break;
		case kCollateChanged:
			OnEventCollateOrder();
			break;
		case kReverseChanged:
			OnEventReverseOrder();
			break;
		case kNozzleCheckPressed:
			OnBtnNozzleCheck();
			break;
		case kHeadCleanPressed:
			OnBtnHeadClean();
			break;
		case kChangeCartridgePressed:
			OnBtnChangeCartridge();
			break;
		case kUpdateInkLevelPressed:
			OnBtnUpdateInkLevel();
			break;
		default:
			SetupWindow::MessageReceived(message);
	}
}


// Adds the two order keys and the orientation when they are missing; the
// orientation and printable style are only shown.
void
JobSetupWindow::SetTo(BMessage* settings)
{
	if (settings == nullptr)
		return;
	SetPageRangeTo(*settings);

	int32 copies = SettingsKeys::Int32(*settings, kCopies, 1);
	// Bounds what is shown: -3 becomes 1 and 250 becomes 99.
	if (copies < 0)
		copies = 1;
	if (copies > kMaxCopies)
		copies = kMaxCopies;
	fCopies->SetText(Decimal(copies).String());

	for (const JobSettingsKey* key : {&kCollateOrder, &kReverseOrder}) {
		if (!SettingsKeys::Has(*settings, *key))
			SettingsKeys::StoreBool(settings, *key, false);
	}
	fCollate->SetValue(SettingsKeys::Bool(*settings, kCollateOrder, false));
	fReverse->SetValue(SettingsKeys::Bool(*settings, kReverseOrder, false));
	// SetValue sends no message, so OnEventCollateOrder does not run and the picture has to be set
	// here.
	fPageOrderView->SetTo(fCollate->Value() != 0, fReverse->Value() != 0);

	if (!SettingsKeys::Has(*settings, kOrientation))
		SettingsKeys::StoreInt32(settings, kOrientation, 0);
	int32 orientation = SettingsKeys::Int32(*settings, kOrientation, 0);
	// Bounds the picture alone: a stored 2 shows as portrait, and the key itself is not changed
	// here.
	if (orientation != 1)
		orientation = 0;
	fPrintStyleView->SetTo(orientation == 0, SettingsKeys::Bool(*settings, kPrintableStyle, true));

	SetMediaQualityTo(settings);
}


// Every page shows as "All pages" with empty fields; a range without an
// end leaves "To" empty.
void
JobSetupWindow::SetPageRangeTo(const BMessage& settings)
{
	int32 first = SettingsKeys::Int32(settings, kFirstPage, 1);
	if (first <= 0)
		first = 1;
	int32 last = SettingsKeys::Int32(settings, kLastPage, kLastOfAll);
	// Pages 1 to kLastOfAll select All pages; 3 to kLastOfAll selects the range, with 3 in the
	// first field and the last one empty.
	bool all = first == 1 && last == kLastOfAll;
	(all ? fAllPages : fPageRange)->SetValue(B_CONTROL_ON);
	fFirstPage->SetText(all ? "" : Decimal(first).String());
	fLastPage->SetText(last == kLastOfAll ? "" : Decimal(last).String());
	SetEnableSelPageField(!all);
}


// A range is stored as typed, without further checks.
void
JobSetupWindow::Retrieve(BMessage* settings)
{
	if (settings == nullptr)
		return;
	int32 first = 1;
	int32 last = kLastOfAll;
	// With All pages on, numbers left in the disabled fields are ignored. With the range on, 3 and
	// an empty last field store 3 and kLastOfAll.
	if (fAllPages->Value() == B_CONTROL_OFF) {
		first = FieldNumber(fFirstPage, 1);
		last = FieldNumber(fLastPage, kLastOfAll);
	}
	SettingsKeys::StoreInt32(settings, kFirstPage, first);
	SettingsKeys::StoreInt32(settings, kLastPage, last);
	SettingsKeys::StoreInt32(settings, kCopies, FieldNumber(fCopies, 1));
	SettingsKeys::StoreBool(settings, kCollateOrder, fCollate->Value() != 0);
	SettingsKeys::StoreBool(settings, kReverseOrder, fReverse->Value() != 0);
	RetrieveMediaQuality(settings);
}


void
JobSetupWindow::SetPreview(bool preview)
{
	SettingsKeys::StoreBool(fSettings, kPreview, preview);
}


// Before the window first shows: inkinfo fills in the ink colours then.
void
JobSetupWindow::UpdateFunctionAvailability()
{
	fNozzleCheck->SetEnabled(fAddon->SupportNozzleCheck());
	fHeadClean->SetEnabled(fAddon->SupportHeadClean());
	fChangeCartridge->SetEnabled(fAddon->SupportChangeCartridge());
	if (fAddon->SupportInkLevel()) {
		fUpdateInkLevel->SetEnabled(true);
		UpdateInkLevelStatus("Status: Ready");
		fAddon->InkInfo(fPrinter, fInkView);
	} else {
		fUpdateInkLevel->SetEnabled(false);
		UpdateInkLevelStatus("Status: Not Available");
	}
}


void
JobSetupWindow::UpdateInkLevelStatus(const char* status)
{
	fInkStatus->SetText(status);
}


void
JobSetupWindow::SetEnableSelPageField(bool enabled)
{
	fFirstPage->SetEnabled(enabled);
	fLastPage->SetEnabled(enabled);
}


void
JobSetupWindow::OnBtnDiscard()
{
	Discard();
}


void
JobSetupWindow::OnBtnPreview()
{
	Accept(true);
}


void
JobSetupWindow::OnBtnPrint()
{
	Accept(false);
}


void
JobSetupWindow::Accept(bool preview)
{
	// A second press after an answer must not store the controls again.
	if (HasAnswer())
		return;
	if (fSettings != nullptr) {
		fSettings->what = BPrintJob::kJobDone;
		Retrieve(fSettings);
		SetPreview(preview);
	}
	// Comes last, so that the settings are complete when the answer is given; without settings the
	// dialog is still answered.
	Answer();
}


void
JobSetupWindow::OnEventAllPage()
{
	SetEnableSelPageField(false);
}


void
JobSetupWindow::OnEventSelPage()
{
	SetEnableSelPageField(true);
}


// Only a committed copies field is corrected; what is stored without
// committing it is taken as typed.
void
JobSetupWindow::OnEventCopyNum()
{
	int copies;
	// Empty text makes sscanf return EOF, and the test stops before reading the unset copies. 0
	// also becomes 1, while 12 stays.
	if (sscanf(fCopies->Text(), "%d", &copies) != 1 || copies <= 0)
		fCopies->SetText("1");
}


void
JobSetupWindow::OnEventCollateOrder()
{
	fPageOrderView->SetTo(fCollate->Value() != 0, fReverse->Value() != 0);
}


void
JobSetupWindow::OnEventReverseOrder()
{
	// One picture shows both choices, so either box redraws it from the two values.
	OnEventCollateOrder();
}


void
JobSetupWindow::OnBtnNozzleCheck()
{
	fAddon->NozzleCheck(fPrinter);
}


void
JobSetupWindow::OnBtnHeadClean()
{
	fAddon->HeadClean(fPrinter);
}


void
JobSetupWindow::OnBtnChangeCartridge()
{
	fAddon->ChangeCartridge(fPrinter);
}


// A failed update leaves the gauges as they were drawn last.
void
JobSetupWindow::OnBtnUpdateInkLevel()
{
	switch (fAddon->InkLevel(fPrinter, fInkView)) {
		case 0:
			fInkView->Invalidate();
			UpdateInkLevelStatus("Status : Ready");
			break;
		case 1:
			UpdateInkLevelStatus("Status : Unable to communicate to the printer");
			break;
		// Any result other than 0 and 1 is reported as busy.
		default:
			UpdateInkLevelStatus("Status : Printer is currently busy");
	}
}
