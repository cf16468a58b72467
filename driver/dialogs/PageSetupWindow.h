#pragma once

// The page setup dialog that config_page shows: paper size (a listed size
// or a user-defined one, asked for in a UserDefinePageDlg), feeder, copies
// with collation and order, orientation and a 180 degree turn, the
// printable-area style, and on its "Option" tab the paper type, colour and
// quality (SetupWindow). "Save" stores the choices into the settings with
// the paper and printable rectangles and marks them 'okok'; "Discard" and
// the close box mark them 'baad'. A size dialog still open when the window
// goes is closed with it and sends nothing.

#include <vector>

#include <Messenger.h>

#include "SetupWindow.h"

class BButton;
class BCheckBox;
class BMenu;
class BMenuField;
class BMenuItem;
class BTabView;
class BTextControl;
class BView;
class PageOrderView;
class PagePrintStyleView;
class UserDefinePageDlg;
struct JobSettingsKey;

class PageSetupWindow : public SetupWindow {
public:
	// unit is the printer's: 0 inches, 1 centimetres.
	PageSetupWindow(PrinterAddon* addon, uint8 unit);
	~PageSetupWindow() override;

	// Runs the dialog on settings; returns once the user saved or
	// discarded, when the window is gone.
	void Go(BMessage* settings);

	void MessageReceived(BMessage* message) override;
	// Closes the size dialogs still open, then quits.
	void Quit() override;

private:
	enum {
		kCollateChanged = 'MSG0',
		kReverseChanged = 'MSG1',
		kPortraitChosen = 'MSG2',
		kLandscapeChosen = 'MSG3',
		kStandardChosen = 'MSG4',
		kCenteredChosen = 'MSG5',
		kPaperSizeChosen = 'MSG6',
		kDiscardPressed = 'MSG7',
		kRevertPressed = 'MSG8',
		kSavePressed = 'MSG9',
		kCopiesCommitted = 'MSG:',
		kUserSizeReply = 'MSG;',
		kPaperTypeChosen = 'msg<',
		kColorModeChosen = 'msg=',
		kQualityMoved = 'msg>',
	};

	// Layout (PageSetupLayout.cpp).
	void BuildGUI();
	BView* BuildPageFormat(BRect frame);
	BView* BuildOption(BRect frame);
	BMenuField* NewMenuField(BRect frame, const char* label, BMenu* menu);
	BView* BuildCopies();
	BView* BuildOrientation();
	BView* BuildPrintableArea();
	void BuildButtons(BView* background);
	void LoadPaperSizeList();

	void SetTo(BMessage* settings);
	void Retrieve(BMessage* settings);

	void LoadPaperFeederList();
	int GetPaperFeeder();
	int32 GetPaperSize() const { return fPaperSize; }
	float GetUserDefinePaperWidth() const { return fUserWidth; }
	float GetUserDefinePaperHeight() const { return fUserHeight; }
	int32 GetNumberOfCopies();

	// A length in dots as the window's unit has it.
	float ToUnit(int32 dots) const;
	// The stored length within the limits; the minimum when it is missing.
	float UserLength(
		const BMessage& settings, const JobSettingsKey& key, int32 minDots, int32 maxDots) const;
	void LabelUserDefinedItem();
	void MarkPaperSize();

	void OnOrderChange();
	void OnStyleChange();
	void OnUserDefinePaper();
	void OnUserDefinePageDlgResult(BMessage* reply);
	void OnNumberOfCopiesChange();
	void OnSave();
	void OnDiscard();
	void OnRevert();
	void CloseUserSizeDialogs();

	float fUserWidth = 0;
	float fUserHeight = 0;
	int32 fPaperSize = 5;
	uint8 fUnit;
	BTabView* fTabView = nullptr;
	BPopUpMenu* fPaperSizeMenu = nullptr;
	BPopUpMenu* fPaperFeedMenu = nullptr;
	PagePrintStyleView* fPrintStyleView = nullptr;
	PageOrderView* fPageOrderView = nullptr;
	BTextControl* fCopies = nullptr;
	BCheckBox* fCollate = nullptr;
	BCheckBox* fReverse = nullptr;
	BRadioButton* fPortrait = nullptr;
	BRadioButton* fLandscape = nullptr;
	BCheckBox* fRotate = nullptr;
	BRadioButton* fStandard = nullptr;
	BRadioButton* fCentered = nullptr;
	BButton* fDiscard = nullptr;
	BButton* fRevert = nullptr;
	BButton* fSave = nullptr;
	BMenuItem* fUserDefinedItem = nullptr;
	// The size dialogs opened, which may still be open; the last one is
	// the one opened last.
	std::vector<BMessenger> fUserSizeDialogs;
};
