#pragma once

// The job setup dialog that config_job shows when a user prints: which
// pages, copies with collation and order (with pictures of the page order
// and of the orientation and printable area the page setup chose), on its
// "Options" tab the paper type, colour and quality (SetupWindow), and on
// its "Utilities" tab the model add-on's printer utilities and ink levels,
// which are called at once while the dialog stays open. "Print" and
// "Preview" store the choices with the resolution of the chosen quality
// and mark the settings 'okok', "Preview" asking for the job to be shown
// on screen first; "Discard" and the close box mark them 'baad'.
//
// The add-on, the printer record and the settings belong to config_job;
// the add-on's utilities and ink functions run on the window's thread with
// the window locked.

#include "SetupWindow.h"

class BButton;
class BCheckBox;
class BStringView;
class BTabView;
class BTextControl;
class BView;
class InkLevelView;
class MultiLinesStringView;
class PageOrderView;
class PagePrintStyleView;
class PrinterInfo;

class JobSetupWindow : public SetupWindow {
public:
	// title is the printer's name.
	JobSetupWindow(
		const char* title, PrinterAddon* addon, PrinterInfo* printer, BMessage* settings);

	// Runs the dialog on the settings given to the constructor; returns
	// once the user answered, when the window is gone.
	void Go();

	void MessageReceived(BMessage* message) override;

private:
	enum {
		kDiscardPressed = 'msg0',
		kPreviewPressed = 'msg1',
		kPrintPressed = 'msg2',
		kAllPagesChosen = 'msg3',
		kPageRangeChosen = 'msg4',
		kFirstPageCommitted = 'msg5',
		kLastPageCommitted = 'msg6',
		kCopiesCommitted = 'msg7',
		kCollateChanged = 'msg8',
		kReverseChanged = 'msg9',
		kPaperTypeChosen = 'msg:',
		kColorModeChosen = 'msg;',
		kQualityMoved = 'msg<',
		kNozzleCheckPressed = 'msg=',
		kHeadCleanPressed = 'msg>',
		kChangeCartridgePressed = 'msg?',
		kUpdateInkLevelPressed = 'msg@',
	};

	// Layout (JobSetupLayout.cpp).
	void BuildGUI();
	BView* BuildPrintTab(BRect frame);
	BView* BuildPages();
	BView* BuildCopies();
	BView* BuildOptionsTab(BRect frame);
	BView* BuildUtilitiesTab(BRect frame);
	BView* BuildInkLevel(BRect frame);
	void BuildButtons(BView* background);

	void SetTo(BMessage* settings);
	void SetPageRangeTo(const BMessage& settings);
	void Retrieve(BMessage* settings);
	void SetPreview(bool preview);
	void UpdateFunctionAvailability();
	void UpdateInkLevelStatus(const char* status);
	void SetEnableSelPageField(bool enabled);

	void OnBtnDiscard();
	void OnBtnPreview();
	void OnBtnPrint();
	// "Print" and "Preview".
	void Accept(bool preview);
	void OnEventAllPage();
	void OnEventSelPage();
	void OnEventCopyNum();
	void OnEventCollateOrder();
	void OnEventReverseOrder();
	void OnBtnNozzleCheck();
	void OnBtnHeadClean();
	void OnBtnChangeCartridge();
	void OnBtnUpdateInkLevel();

	PrinterInfo* fPrinter;
	BTabView* fTabView = nullptr;
	BRadioButton* fAllPages = nullptr;
	BRadioButton* fPageRange = nullptr;
	BTextControl* fFirstPage = nullptr;
	BTextControl* fLastPage = nullptr;
	PageOrderView* fPageOrderView = nullptr;
	BTextControl* fCopies = nullptr;
	BCheckBox* fCollate = nullptr;
	BCheckBox* fReverse = nullptr;
	PagePrintStyleView* fPrintStyleView = nullptr;
	InkLevelView* fInkView = nullptr;
	MultiLinesStringView* fNozzleCheckText = nullptr;
	MultiLinesStringView* fHeadCleanText = nullptr;
	MultiLinesStringView* fCartridgeText = nullptr;
	BStringView* fInkStatus = nullptr;
	BButton* fDiscard = nullptr;
	BButton* fPreview = nullptr;
	BButton* fPrint = nullptr;
	BButton* fNozzleCheck = nullptr;
	BButton* fHeadClean = nullptr;
	BButton* fChangeCartridge = nullptr;
	BButton* fUpdateInkLevel = nullptr;
};
