#pragma once

// The base of the page setup and job setup windows: what the two dialogs
// share. First their modal run: the hook's thread loads the settings, shows
// the window and waits on a semaphore until a closing button (or the close
// box, which counts as discarding) gives the answer, then quits the window
// if it is still there and waits until its thread has ended, so that no
// code of the driver runs after the hook returns. Then the media, colour
// and quality choices: the paper-type menu, "Color" and "Monochrome", the
// quality slider with the resolution label and the quality picture beside
// it, read from the settings and stored back into them.
//
// A window built on this base:
// - passes its message codes (and whether it stores "xres" and "yres") to
//   the constructor;
// - creates in its layout the paper-type menu, the two radio buttons, the
//   mode picture, the quality box, the quality picture and the resolution
//   label into the fields below, and sets the slider frame; the slider
//   itself is made by SetMediaQualityTo;
// - calls SetMediaQualityTo from its SetTo and RetrieveMediaQuality from
//   its Retrieve, and hands every message to MediaQualityMessage before
//   handling it itself;
// - runs Go as: fSettings = the settings, lock, load them, unlock,
//   RunModal(); its confirming buttons do nothing once HasAnswer(), and
//   otherwise store the controls into fSettings, mark them 'okok' and call
//   Answer(); its discarding button calls Discard();
// - overrides Quit only to close what it opened itself, then calls this
//   Quit, which deletes the semaphore.
// The job setup window passes 'msg:', 'msg;', 'msg<' and kStoresResolution;
// the page setup window has the paper-feed menu of its own.
//
// The handlers run in the window's dispatch, which holds its lock; the
// hook's thread holds it around SetTo. The add-on and the settings belong
// to the hook.

#include <OS.h>
#include <Window.h>

class BBox;
class BMessage;
class BPopUpMenu;
class BRadioButton;
class BSlider;
class PrinterAddon;
class PrintingModeView;
class PrintingQualityView;
class QualityTables;
class ResolutionView;

struct SetupWindowMessages {
	// Whether the settings get the resolution of the chosen quality.
	enum Resolution {
		kNoResolution,
		kStoresResolution
	};

	uint32 paperType;
	uint32 colorMode;
	uint32 qualitySlider;
	Resolution resolution;
};

class SetupWindow : public BWindow {
public:
	// The semaphore is created now, with count 0 and semaphoreName.
	SetupWindow(BRect frame, const char* title, PrinterAddon* addon,
		const SetupWindowMessages& messages, const char* semaphoreName);

	// Deletes the semaphore, then quits as BWindow does.
	void Quit() override;
	// The close box: the settings count as discarded.
	bool QuitRequested() override;

protected:
	// Shows the window, waits for the answer, quits the window if it is
	// still there and returns once it is gone. The window must not be
	// touched afterwards.
	void RunModal();
	bool HasAnswer() const { return fAnswered; }
	// Ends the wait of RunModal, once.
	void Answer();
	// Unless answered already: marks the settings discarded ('baad') and
	// answers.
	void Discard();

	// The media, colour and quality choices (the window's lock held).
	void LoadPaperType();
	int GetGUISelectPaperType();
	bool IsGUIColorMode();
	void CreateSDQuality(int value, int count);
	void SetSDQualityFromGUI();
	void SetLBQualityFromGUI();
	void SetBVQualityFromGUI();
	void OnEventPaperType();
	void OnEventColorMode();
	void OnEventQualityScale();

	// Loads medium, colour and quality from the settings (the slider is
	// made here) and stores them back.
	void SetMediaQualityTo(BMessage* settings);
	void RetrieveMediaQuality(BMessage* settings);
	// Handles the paper-type, colour-mode and slider messages; false for
	// any other.
	bool MediaQualityMessage(BMessage* message);

	PrinterAddon* fAddon;
	BMessage* fSettings = nullptr;
	BPopUpMenu* fPaperTypeMenu = nullptr;
	PrintingModeView* fModeView = nullptr;
	BRadioButton* fColor = nullptr;
	BRadioButton* fMonochrome = nullptr;
	BBox* fQualityBox = nullptr;
	BRect fSliderFrame = BRect(0, 0, -1, -1);
	PrintingQualityView* fQualityView = nullptr;
	BSlider* fQualitySlider = nullptr;
	ResolutionView* fResolutionView = nullptr;

private:
	QualityTables Tables();
	// The quality picture's range for a medium offering count qualities.
	void SetQualityRange(int count);

	SetupWindowMessages fMessages;
	sem_id fSemaphore;
	bool fAnswered = false;
};
