#pragma once

// The dialog add_printer shows for a new printer: the user picks the
// printer's model add-on from the "Zentrova Addon" folder and the unit of
// length of its dialogs. Go() runs it modally for the calling thread and
// ends it: the window deletes itself (and its views) on its own thread,
// also when the user closes it with its close box, and Go() returns once
// that thread is done, so that the driver image may be unloaded then.

#include <OS.h>
#include <Window.h>

class BButton;
class BListView;
class BRadioButton;
class BSlider;
class PrinterInfo;

class PrinterSetupWindow : public BWindow {
public:
	// Titled with the printer's name; the model list is filled here.
	explicit PrinterSetupWindow(const char* printerName);

	// Shows the window and blocks until the user leaves it: 0 when "Save"
	// filled record (model path and unit), 1 otherwise, or the negative
	// error of create_sem, without showing the window.
	virtual int32 Go(PrinterInfo* record);

	void MessageReceived(BMessage* message) override;
	// Ends the wait of Go() as well, so that the close box ends the dialog
	// as "Don't save" does.
	void Quit() override;

private:
	void BuildGUI();
	BView* BuildModelBox();
	BView* BuildUnitsBox();
	BView* BuildMemoryBox();
	void FillModelList();

	void OnChange();
	void OnOK();
	void OnCancel();
	// Hands the decision to Go() once; a later press finds nothing to fill.
	void Finish();

	PrinterInfo* fRecord = nullptr;
	int32* fResult = nullptr;
	sem_id fSemaphore = -1;
	BButton* fSaveButton = nullptr;
	BButton* fDontSaveButton = nullptr;
	BListView* fModelList = nullptr;
	BRadioButton* fInchButton = nullptr;
	BRadioButton* fCmButton = nullptr;
	BSlider* fMemorySlider = nullptr;
	int32 fSelected = -1;
};
