#include "PrinterSetupWindow.h"

#include <sys/stat.h>

#include <Box.h>
#include <Button.h>
#include <Directory.h>
#include <Entry.h>
#include <FindDirectory.h>
#include <ListView.h>
#include <Message.h>
#include <Messenger.h>
#include <Path.h>
#include <RadioButton.h>
#include <ScrollView.h>
#include <Slider.h>
#include <StringItem.h>

#include <ModelAddon.h>
#include <PrinterRecordSpace.h>

#include "PrinterInfo.h"
#include "PrinterSetupSpace.h"
#include "WindowPlacement.h"

using namespace PrinterSetupSpace;

namespace {

const rgb_color kMemoryFill = {0, 0, 255, 255};

// <common add-ons>/Zentrova Addon, with name appended when one is given.
status_t
ModelFolder(BPath* path, const char* name = nullptr)
{
	status_t status = find_directory(B_COMMON_ADDONS_DIRECTORY, path);
	if (status == B_OK)
		status = path->Append(ModelAddonSpace::kAddonFolder);
	if (status == B_OK && name != nullptr)
		status = path->Append(name);
	return status;
}

} // namespace


PrinterSetupWindow::PrinterSetupWindow(const char* printerName) :
	BWindow(CenterOfScreen(kWidth, kHeight), printerName, B_TITLED_WINDOW,
		B_NOT_RESIZABLE | B_NOT_ZOOMABLE)
{
	BuildGUI();
	FillModelList();
}


void
PrinterSetupWindow::BuildGUI()
{
	BBox* background = new BBox(BRect(-1, -1, 321, 248), nullptr, B_FOLLOW_ALL_SIDES,
		B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE_JUMP, B_FANCY_BORDER);
	AddChild(background);
	background->AddChild(BuildModelBox());
	background->AddChild(BuildUnitsBox());
	background->AddChild(BuildMemoryBox());

	fDontSaveButton =
		new BButton(BRect(142, 215, 222, 235), kDontSave, kDontSave, new BMessage(kMsgDontSave));
	fSaveButton = new BButton(BRect(227, 215, 308, 235), kSave, kSave, new BMessage(kMsgSave));
	background->AddChild(fDontSaveButton);
	background->AddChild(fSaveButton);
}


BView*
PrinterSetupWindow::BuildModelBox()
{
	BBox* box = new BBox(BRect(15, 10, 307, 120), kModelBox);
	box->SetLabel(kModelBox);
	fModelList = new BListView(BRect(15, 20, 263, 95), kModelList, B_SINGLE_SELECTION_LIST);
	fModelList->SetSelectionMessage(new BMessage(kMsgModelChanged));
	box->AddChild(new BScrollView(
		kScrollView, fModelList, B_FOLLOW_LEFT | B_FOLLOW_TOP, 0, false, true, B_FANCY_BORDER));
	return box;
}


BView*
PrinterSetupWindow::BuildUnitsBox()
{
	BBox* box = new BBox(BRect(15, 130, 85, 205), kUnitsBox);
	box->SetLabel(kUnitsBox);
	fInchButton = new BRadioButton(BRect(10, 20, 60, 35), kInch, kInch, nullptr);
	fCmButton = new BRadioButton(BRect(10, 45, 60, 60), kCentimetre, kCentimetre, nullptr);
	box->AddChild(fInchButton);
	box->AddChild(fCmButton);
	return box;
}


// Shown for the user's information; its position is never stored.
BView*
PrinterSetupWindow::BuildMemoryBox()
{
	BBox* box = new BBox(BRect(95, 130, 307, 205), kMemoryBox);
	box->SetLabel(kMemoryBox);
	fMemorySlider =
		new BSlider(BRect(10, 20, 202, 55), "", kMemorySlider, nullptr, 0, 100, B_TRIANGLE_THUMB);
	fMemorySlider->SetHashMarks(B_HASH_MARKS_BOTTOM);
	fMemorySlider->SetHashMarkCount(10);
	fMemorySlider->UseFillColor(true, &kMemoryFill);
	fMemorySlider->SetValue(100);
	fMemorySlider->SetLimitLabels("0%", "100%");
	fMemorySlider->SetKeyIncrementValue(10);
	box->AddChild(fMemorySlider);
	return box;
}


// The regular files of the model folder, in directory order; links and
// sub-folders are no model add-ons.
void
PrinterSetupWindow::FillModelList()
{
	BPath folder;
	BDirectory directory;
	if (ModelFolder(&folder) == B_OK && directory.SetTo(folder.Path()) == B_OK) {
		directory.Rewind();
		BEntry entry;
		while (directory.GetNextEntry(&entry, false) == B_OK) {
			struct stat st;
			char name[B_FILE_NAME_LENGTH];
			if (entry.GetStat(&st) != B_OK || !S_ISREG(st.st_mode) || entry.GetName(name) != B_OK) {
				continue;
			}
			fModelList->AddItem(new BStringItem(name));
		}
	}

	if (fModelList->IsEmpty()) {
		fSelected = -1;
		fSaveButton->SetEnabled(false);
		return;
	}
	fSelected = 0;
	fModelList->Select(0);
	fInchButton->SetValue(B_CONTROL_ON);
}


int32
PrinterSetupWindow::Go(PrinterInfo* record)
{
	int32 result = 1;
	sem_id semaphore = create_sem(1, kSemaphoreName);
	if (semaphore < 0) {
		// Never shown: the window goes at once.
		Lock();
		Quit();
		return semaphore;
	}
	// The close box may end the window while this thread waits; from then
	// on it is reached only through the messenger, which does not lock a
	// window that is quitting or gone.
	BMessenger window(this);
	Lock();
	fSemaphore = semaphore;
	fResult = &result;
	fRecord = record;
	Unlock();

	acquire_sem(semaphore);
	Lock();
	Show();
	thread_id thread = Thread();
	Unlock();
	acquire_sem(semaphore);

	if (window.LockTarget()) {
		fSemaphore = -1;
		Quit();
	} else {
		// Closed by its close box: the window ends on its own thread, in
		// this image's code, which the print server may unload as soon as
		// add_printer returns.
		status_t ignored;
		wait_for_thread(thread, &ignored);
	}
	delete_sem(semaphore);
	return result;
}


void
PrinterSetupWindow::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case kMsgModelChanged:
			OnChange();
			break;
		case kMsgSave:
			OnOK();
			break;
		case kMsgDontSave:
			OnCancel();
			break;
		default:
			BWindow::MessageReceived(message);
			break;
	}
}


void
PrinterSetupWindow::Quit()
{
	if (fSemaphore >= 0)
		release_sem(fSemaphore);
	BWindow::Quit();
}


// A click outside the items selects none: the previous model is selected
// again, so that one always is.
void
PrinterSetupWindow::OnChange()
{
	int32 selection = fModelList->CurrentSelection();
	if (selection < 0)
		fModelList->Select(fSelected);
	else
		fSelected = selection;
}


void
PrinterSetupWindow::OnOK()
{
	BStringItem* model = dynamic_cast<BStringItem*>(fModelList->ItemAt(fSelected));
	if (fRecord == nullptr || model == nullptr)
		return;
	*fResult = 0;
	BPath path;
	if (ModelFolder(&path, model->Text()) == B_OK)
		fRecord->PrinterModel(path.Path());
	fRecord->Unit(fInchButton->Value() == B_CONTROL_ON ? PrinterRecordSpace::kUnitInch
													   : PrinterRecordSpace::kUnitCentimetre);
	Finish();
}


void
PrinterSetupWindow::OnCancel()
{
	Finish();
}


void
PrinterSetupWindow::Finish()
{
	if (fSemaphore < 0)
		return;
	release_sem(fSemaphore);
	fSemaphore = -1;
	fResult = nullptr;
	fRecord = nullptr;
}
