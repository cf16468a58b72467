/*
 * Runs a settings dialog for a waiting thread and keeps its media, colour and quality controls in
 * step. The paper menu and the colour button together select an index row, which sets the slider's
 * range; the slider then selects the quality row for the label and the picture. Changes therefore
 * run in that order: medium and mode first, then a new slider, then label and picture. The answer
 * flag lets only the first decision count, and the semaphore carries it to the thread in
 * RunModal().
 */
#include "SetupWindow.h"

#include <Box.h>
#include <JobSettingsSpace.h>
#include <Menu.h>
#include <MenuItem.h>
#include <Message.h>
#include <Messenger.h>
#include <PopUpMenu.h>
#include <PrintJob.h>
#include <RadioButton.h>
#include <Slider.h>

#include "PrinterAddon.h"
#include "PrintingModeView.h"
#include "PrintingQualityView.h"
#include "QualityTables.h"
#include "ResolutionView.h"
#include "SettingsKeys.h"

using namespace JobSettingsSpace;

namespace {

const char kPlainPaper[] = "Plain paper";

} // namespace


SetupWindow::SetupWindow(BRect frame, const char* title, PrinterAddon* addon,
	const SetupWindowMessages& messages, const char* semaphoreName) :
	BWindow(frame, title, B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE, B_CURRENT_WORKSPACE),
	fAddon(addon),
	fMessages(messages),
	fSemaphore(create_sem(0, semaphoreName))
{
}


void
SetupWindow::Quit()
{
	if (fSemaphore >= 0)
		delete_sem(fSemaphore);
	fSemaphore = -1;
	BWindow::Quit();
}


bool
SetupWindow::QuitRequested()
{
	// Comes before the Quit() that follows a true result: the settings must be marked before the
	// deleted semaphore wakes the waiting thread.
	Discard();
	return true;
}


void
SetupWindow::RunModal()
{
	// The close box may end the window as soon as it is shown: from then on
	// only copies and the messenger are used.
	sem_id semaphore = fSemaphore;
	BMessenger window(this);
	Lock();
	Show();
	// Show() starts the window's thread, so the id is read after it, yet before the unlock, while
	// the window cannot go away.
	thread_id thread = Thread();
	Unlock();
	// Released by the answer, or deleted by Quit; either ends the wait.
	acquire_sem(semaphore);
	// Fails when the window has already gone; only the wait for its thread is left then.
	if (window.LockTarget())
		Quit();
	// A window that quit on its own still ends on its thread, in the
	// driver's code, which the print server may unload once the hook
	// returns.
	status_t result;
	wait_for_thread(thread, &result);
}


void
SetupWindow::Answer()
{
	if (fAnswered)
		return;
	fAnswered = true;
	release_sem(fSemaphore);
}


void
SetupWindow::Discard()
{
	if (fAnswered)
		return;
	// Marked before Answer(), because the waiting thread may go on as soon as the semaphore is
	// released.
	if (fSettings != nullptr)
		fSettings->what = BPrintJob::kJobRejected;
	Answer();
}


void
SetupWindow::LoadPaperType()
{
	const ModelListRow* media = fAddon->SupportPaperMedia();
	// A negative id ends the list. The items keep the order of the rows, so an item's index serves
	// as the medium number in the quality tables.
	for (int32 i = 0; media != nullptr && media[i].id >= 0; i++)
		fPaperTypeMenu->AddItem(new BMenuItem(media[i].name, new BMessage(fMessages.paperType)));
	// GetGUISelectPaperType() relies on at least one item. This single one matches the 1 that
	// CountMedia() returns for an empty list.
	if (fPaperTypeMenu->CountItems() == 0)
		fPaperTypeMenu->AddItem(new BMenuItem(kPlainPaper, new BMessage(fMessages.paperType)));
}


int
SetupWindow::GetGUISelectPaperType()
{
	BMenuItem* marked = fPaperTypeMenu->FindMarked();
	if (marked == nullptr) {
		fPaperTypeMenu->ItemAt(0)->SetMarked(true);
		return 0;
	}
	return fPaperTypeMenu->IndexOf(marked);
}


bool
SetupWindow::IsGUIColorMode()
{
	return fColor->Value() != B_CONTROL_OFF;
}


void
SetupWindow::CreateSDQuality(int value, int count)
{
	static const rgb_color kFill = {0, 0, 255, 255};
	// Range and hash marks depend on the medium, so the slider is replaced. RemoveChild() only
	// detaches a view, hence the delete.
	if (fQualitySlider != nullptr) {
		fQualityBox->RemoveChild(fQualitySlider);
		delete fQualitySlider;
	}
	// One position per quality, counted from 0: a count of 3 gives positions 0, 1 and 2 with three
	// hash marks.
	fQualitySlider = new BSlider(fSliderFrame, "",
		"Quality: ", new BMessage(fMessages.qualitySlider), 0, count - 1, B_TRIANGLE_THUMB,
		B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE);
	fQualitySlider->SetHashMarks(B_HASH_MARKS_BOTTOM);
	fQualitySlider->SetHashMarkCount(count);
	fQualitySlider->UseFillColor(true, &kFill);
	fQualitySlider->SetLimitLabels("Poor", "Best");
	fQualityBox->AddChild(fQualitySlider);
	fQualitySlider->SetValue(value);
}


// A new medium or mode starts at its default position, whatever the
// slider showed before.
void
SetupWindow::SetSDQualityFromGUI()
{
	const ModelQualityIndexRow& row = Tables().IndexRow(GetGUISelectPaperType());
	// The slider comes first, as the label and the picture both read its value.
	CreateSDQuality(row.defaultOffset, row.count);
	SetQualityRange(row.count);
	SetLBQualityFromGUI();
	SetBVQualityFromGUI();
}


void
SetupWindow::SetLBQualityFromGUI()
{
	const ModelQualityRow& row = Tables().Row(GetGUISelectPaperType(), fQualitySlider->Value());
	fResolutionView->SetTo(row.xres, row.yres);
}


void
SetupWindow::SetBVQualityFromGUI()
{
	fQualityView->Value((uint8)fQualitySlider->Value());
	fQualityView->Invalidate();
}


void
SetupWindow::OnEventPaperType()
{
	SetSDQualityFromGUI();
}


void
SetupWindow::OnEventColorMode()
{
	fModeView->ColorPrinter(IsGUIColorMode());
	SetSDQualityFromGUI();
}


void
SetupWindow::OnEventQualityScale()
{
	SetLBQualityFromGUI();
	SetBVQualityFromGUI();
}


// Unlike a change of medium, loading keeps a stored position that is valid
// for the medium.
void
SetupWindow::SetMediaQualityTo(BMessage* settings)
{
	int32 kind = SettingsKeys::Int32(*settings, kPaperKind, 0);
	// A stored number beyond the menu finds no item and leaves the mark alone; with nothing
	// marked, the first medium is taken below.
	if (BMenuItem* item = fPaperTypeMenu->ItemAt(kind))
		item->SetMarked(true);

	bool colour = SettingsKeys::Bool(*settings, kPrintingColor, true);
	// A printer without colour overrides the stored choice, and the user cannot switch it back.
	if (!fAddon->SupportColorPrint()) {
		fColor->SetEnabled(false);
		colour = false;
	}
	(colour ? fColor : fMonochrome)->SetValue(B_CONTROL_ON);
	fModeView->ColorPrinter(colour);

	// Has to follow the setting of the radio button, from which Tables() takes the mode.
	const ModelQualityIndexRow& row = Tables().IndexRow(GetGUISelectPaperType());
	int32 quality = SettingsKeys::Int32(*settings, kQuality, -1);
	// The -1 for a missing key takes the same way as a position the medium lacks: with 3 rows,
	// both -1 and 3 become the default, while 2 is kept.
	if (quality < 0 || quality >= row.count)
		quality = row.defaultOffset;
	CreateSDQuality(quality, row.count);
	SetQualityRange(row.count);
	SetLBQualityFromGUI();
	SetBVQualityFromGUI();
}


void
SetupWindow::RetrieveMediaQuality(BMessage* settings)
{
	int32 kind = GetGUISelectPaperType();
	int32 quality = fQualitySlider->Value();
	SettingsKeys::StoreInt32(settings, kPaperKind, kind);
	SettingsKeys::StoreBool(settings, kPrintingColor, fColor->Value() != B_CONTROL_OFF);
	SettingsKeys::StoreInt32(settings, kQuality, quality);
	if (fMessages.resolution == SetupWindowMessages::kStoresResolution) {
		const ModelQualityRow& row = Tables().Row(kind, quality);
		SettingsKeys::StoreInt64(settings, kXRes, row.xres);
		SettingsKeys::StoreInt64(settings, kYRes, row.yres);
	}
}


bool
SetupWindow::MediaQualityMessage(BMessage* message)
{
	if (message->what == fMessages.paperType)
		OnEventPaperType();
	else if (message->what == fMessages.colorMode)
		OnEventColorMode();
	else if (message->what == fMessages.qualitySlider)
		OnEventQualityScale();
	else
		return false;
	return true;
}


QualityTables
SetupWindow::Tables()
{
	// Made afresh at each call, so a change of mode takes effect with the next read.
	return QualityTables(*fAddon, IsGUIColorMode());
}


void
SetupWindow::SetQualityRange(int count)
{
	// The range is the highest position, not the count: 3 qualities give 2.
	fQualityView->Range((uint8)((uint8)count - 1));
}
