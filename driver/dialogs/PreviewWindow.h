#pragma once

// The print preview that take_job shows before a job that asks for one:
// the spooled pages one at a time in a zoomable, scrollable view, buttons
// to step through them, three linked ways to choose the zoom (a preset
// menu, a typed percentage and a slider), the sheet's size and the page
// number, and Print or Cancel. Go() runs it modally for the calling
// thread and says whether the user chose Print; closing the window counts
// as Cancel.
//
// The window sizes itself to the main screen. It renders each page it
// shows into one page bitmap, which it owns; the spool file is the
// caller's and must stay valid until Go() has returned. The window
// deletes itself (and its views) when the preview ends.

#include <OS.h>
#include <Window.h>

class BButton;
class BPopUpMenu;
class BSlider;
class BStringView;
class BTextControl;
class PreviewSpoolBitmap;
class PreviewView;
class SpoolFile;

class PreviewWindow : public BWindow {
public:
	explicit PreviewWindow(SpoolFile* spool);
	~PreviewWindow() override;

	// Shows the first page at 100% and blocks until Print, Cancel or the
	// close box ends the preview; true for Print. inches chooses the unit
	// of the page format label (else centimetres). The window is gone when
	// Go() returns.
	bool Go(bool inches);

	void MessageReceived(BMessage* message) override;
	void DispatchMessage(BMessage* message, BHandler* handler) override;
	// The close box ends the preview as Cancel does, unless Print or
	// Cancel already ended it: then the caller of Go() quits the window.
	bool QuitRequested() override;

private:
	void BuildGUI();
	void BuildButtons(BView* box);
	void BuildZoomControls(BView* box);
	void BuildLabels(BView* box, float left);
	void ReadDocumentConfig();
	void ReadPage();
	void ShowPage(int32 page);
	void UpdateNavButtons();
	void UpdatePageNumLabel();
	void UpdatePageFormat(float width, float height, bool inches);
	void SetZoom(float zoom);
	void SetZoomMenuValue(float zoom);
	void SetZoomTextValue(float zoom);
	void SetZoomSliderValue(float zoom);
	void OnMenuZoom();
	void OnTextZoom();
	void OnSliderZoom();
	void OnPrevBtn();
	void OnNextBtn();
	void OnPrintBtn();
	void OnCancelBtn();
	// Ends the wait of Go() once, with Print or without.
	void End(bool print);
	void Uninit();

	// Negative when it could not be created. Released when the preview
	// ends; deleted by Go() once its wait is over, or by the destructor
	// when Go() never ran.
	sem_id fSemaphore = -1;
	bool fPrintChosen = false;
	int32 fPageCount = 0;
	int32 fCurrentPage = 1;
	// Not owned.
	SpoolFile* fSpool = nullptr;
	PreviewSpoolBitmap* fPageBitmap = nullptr;
	BButton* fPrintButton = nullptr;
	BButton* fCancelButton = nullptr;
	BButton* fNextButton = nullptr;
	BButton* fPrevButton = nullptr;
	BSlider* fZoomSlider = nullptr;
	BTextControl* fZoomText = nullptr;
	BStringView* fPageFormatLabel = nullptr;
	BStringView* fPageLabel = nullptr;
	BPopUpMenu* fZoomMenu = nullptr;
	PreviewView* fPreviewView = nullptr;
	// Whether the preview has ended, and whether Go() took the semaphore
	// over.
	bool fEnded = false;
	bool fWaiting = false;
};
