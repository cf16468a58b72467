#include "PreviewWindow.h"

#include <stdio.h>

#include <Box.h>
#include <Button.h>
#include <Font.h>
#include <MenuField.h>
#include <MenuItem.h>
#include <Message.h>
#include <Messenger.h>
#include <PopUpMenu.h>
#include <Screen.h>
#include <ScrollView.h>
#include <Slider.h>
#include <StringView.h>
#include <TextControl.h>
#include <TextView.h>

#include <PaperGeometry.h>
#include <PreviewSpoolBitmap.h>
#include <SpoolFile.h>

#include "PreviewView.h"
#include "PreviewWindowSpace.h"
#include "WindowPlacement.h"

using namespace PreviewWindowSpace;

namespace {

const uint32 kControlResizing = B_FOLLOW_LEFT | B_FOLLOW_TOP;
const uint32 kBoxFlags = B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE_JUMP;
const uint32 kControlFlags = B_WILL_DRAW | B_NAVIGABLE;
const rgb_color kZoomFill = {0, 0, 255, 255};

const char* const kPageFormat = "Page format:";
const char* const kPage = "Page:";

// The main screen's size, or the fallback size when its mode cannot be
// read.
void
GetScreenSize(float* width, float* height)
{
	display_mode mode;
	if (GetScreenInfo(&mode)) {
		*width = mode.virtual_width;
		*height = mode.virtual_height;
	} else {
		*width = kFallbackScreenWidth;
		*height = kFallbackScreenHeight;
	}
}

// The percentage of a zoom factor as a whole number, truncated: a factor
// made from a whole percentage gives that percentage back, although the
// factor's float lies just below it for some (0.53 times 100 is
// 52.99999...).
int32
WholePercent(float zoom)
{
	return (int32)(zoom * 100 + 0.001f);
}

} // namespace


PreviewWindow::PreviewWindow(SpoolFile* spool) :
	BWindow(BRect(0, 0, 600, 400), kWindowTitle, B_DOCUMENT_WINDOW, 0, B_CURRENT_WORKSPACE),
	fSpool(spool)
{
	fSemaphore = create_sem(0, kWindowTitle);
	fPageBitmap = new PreviewSpoolBitmap(spool);
	BuildGUI();
}


PreviewWindow::~PreviewWindow()
{
	Uninit();
	if (!fWaiting && fSemaphore >= 0)
		delete_sem(fSemaphore);
}


bool
PreviewWindow::Go(bool inches)
{
	Lock();
	ReadDocumentConfig();
	BRect paper = fSpool->PaperRect();
	float width = paper.Width() * PaperGeometrySpace::kDotsPerPoint;
	float height = paper.Height() * PaperGeometrySpace::kDotsPerPoint;
	// The label shows the sheet's portrait size whatever the orientation.
	if (fSpool->Portrait())
		UpdatePageFormat(width, height, inches);
	else
		UpdatePageFormat(height, width, inches);
	SetZoomSliderValue(1);
	SetZoomTextValue(1);
	SetZoomMenuValue(1);
	ShowPage(1);

	// From Show() on the close box may end the window on its own thread at
	// any time: only copies are used after the wait, and the window is
	// reached through a messenger, which fails to lock it once it quits.
	sem_id semaphore = fSemaphore;
	fWaiting = true;
	BMessenger messenger(this);
	Show();
	thread_id thread = Thread();
	Unlock();

	if (semaphore >= 0)
		acquire_sem(semaphore);
	bool print = false;
	if (messenger.LockTarget()) {
		// Ended by Print or Cancel: the window waits for this thread.
		print = fPrintChosen;
		Uninit();
		Quit();
	} else {
		// Ended by the close box: the window quits itself. Its code is in
		// this image, which the print server may unload once take_job has
		// returned, so the window's thread must be over first.
		status_t result;
		wait_for_thread(thread, &result);
	}
	if (semaphore >= 0)
		delete_sem(semaphore);
	return print;
}


void
PreviewWindow::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case kMsgPrint:
			OnPrintBtn();
			break;
		case kMsgCancel:
			OnCancelBtn();
			break;
		case kMsgNextPage:
			OnNextBtn();
			break;
		case kMsgPreviousPage:
			OnPrevBtn();
			break;
		case kMsgSliderZoom:
			OnSliderZoom();
			break;
		case kMsgTextZoom:
			OnTextZoom();
			break;
		case kMsgMenuZoom:
			OnMenuZoom();
			break;
		default:
			BWindow::MessageReceived(message);
			break;
	}
}


// Enter in the zoom text applies the zoom; it does not print, as it does
// everywhere else in the window.
void
PreviewWindow::DispatchMessage(BMessage* message, BHandler* handler)
{
	const char* bytes = nullptr;
	bool zoomEnter = message != nullptr && message->what == B_KEY_DOWN
		&& CurrentFocus() == fZoomText->TextView() && message->FindString("bytes", &bytes) == B_OK
		&& bytes[0] == B_ENTER && bytes[1] == '\0';
	if (!zoomEnter) {
		BWindow::DispatchMessage(message, handler);
		return;
	}
	SetDefaultButton(nullptr);
	BWindow::DispatchMessage(message, handler);
	SetDefaultButton(fPrintButton);
}


bool
PreviewWindow::QuitRequested()
{
	if (fEnded)
		return false;
	End(false);
	Uninit();
	return true;
}


void
PreviewWindow::BuildGUI()
{
	float screenWidth;
	float screenHeight;
	GetScreenSize(&screenWidth, &screenHeight);
	MoveTo(5, 25);
	ResizeTo(600, screenHeight - 30);
	SetSizeLimits(600, screenWidth - 10, 400, screenHeight - 30);

	BRect bounds = Bounds();
	BBox* topBar = new BBox(BRect(bounds.left, bounds.top, bounds.right + 2, bounds.top + 85),
		nullptr, B_FOLLOW_LEFT_RIGHT, kBoxFlags, B_FANCY_BORDER);
	topBar->SetBorder(B_NO_BORDER);
	AddChild(topBar);
	BBox* controls =
		new BBox(BRect(8, 8, 592, 77), nullptr, kControlResizing, kBoxFlags, B_FANCY_BORDER);
	topBar->AddChild(controls);
	BuildButtons(controls);
	BuildZoomControls(controls);

	fPreviewView =
		new PreviewView(BRect(bounds.left, bounds.top + 86, bounds.right - 14, bounds.bottom - 14),
			fPageBitmap->Bitmap(), 1);
	AddChild(new BScrollView(
		"ImageScroll", fPreviewView, B_FOLLOW_ALL_SIDES, B_WILL_DRAW, true, true, B_FANCY_BORDER));
	// Enter prints, and so does the unattended policy of a run without a
	// person.
	fPrintButton->MakeDefault(true);
}


void
PreviewWindow::BuildButtons(BView* box)
{
	fPrintButton = new BButton(BRect(8, 8, 78, 28), "Print", "Print", new BMessage(kMsgPrint),
		kControlResizing, kControlFlags);
	fCancelButton = new BButton(BRect(82, 8, 152, 28), "Cancel", "Cancel", new BMessage(kMsgCancel),
		kControlResizing, kControlFlags);
	fPrevButton = new BButton(BRect(8, 36, 78, 56), "<", "<", new BMessage(kMsgPreviousPage),
		kControlResizing, kControlFlags);
	fNextButton = new BButton(BRect(82, 36, 152, 56), ">", ">", new BMessage(kMsgNextPage),
		kControlResizing, kControlFlags);
	for (BButton* button : {fPrintButton, fCancelButton, fPrevButton, fNextButton})
		box->AddChild(button);
}


void
PreviewWindow::BuildZoomControls(BView* box)
{
	fZoomSlider =
		new BSlider(BRect(162, 8, 262, 28), "", "Scaling", new BMessage(kMsgSliderZoom), kMinZoom,
			kMaxZoom, B_BLOCK_THUMB, kControlResizing, B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE);
	fZoomSlider->UseFillColor(true, &kZoomFill);
	char minLabel[16];
	char maxLabel[16];
	snprintf(minLabel, sizeof(minLabel), "%d%%", (int)kMinZoom);
	snprintf(maxLabel, sizeof(maxLabel), "%d%%", (int)kMaxZoom);
	fZoomSlider->SetLimitLabels(minLabel, maxLabel);
	box->AddChild(fZoomSlider);

	fZoomText = new BTextControl(BRect(267, 25, 317, 53), nullptr, nullptr, nullptr,
		new BMessage(kMsgTextZoom), kControlResizing, kControlFlags);
	// A percentage: digits and a decimal point only.
	BTextView* typing = fZoomText->TextView();
	for (uint32 character = 0; character < 255; character++)
		typing->DisallowChar(character);
	for (char allowed : {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '.'})
		typing->AllowChar((uint32)allowed);
	box->AddChild(fZoomText);

	float percentWidth = be_plain_font->StringWidth("% ");
	box->AddChild(new BStringView(
		BRect(322, 13, 322 + percentWidth, 41), "%", "%", kControlResizing, B_WILL_DRAW));

	fZoomMenu = new BPopUpMenu("<Zoom>", true, true, B_ITEMS_IN_COLUMN);
	fZoomMenu->SetTriggersEnabled(false);
	for (float zoom : Zoom_List) {
		char label[16];
		snprintf(label, sizeof(label), "%d%%", (int)zoom);
		fZoomMenu->AddItem(new BMenuItem(label, new BMessage(kMsgMenuZoom)));
	}
	fZoomMenu->InvalidateLayout();
	float left = 327 + percentWidth;
	float menuWidth = be_plain_font->StringWidth("<Zoom>");
	BMenuField* field = new BMenuField(BRect(left, 23, left + menuWidth + 25, 51), nullptr, "",
		fZoomMenu, kControlResizing, kControlFlags);
	field->SetDivider(0);
	field->SetAlignment(B_ALIGN_LEFT);
	box->AddChild(field);
	BuildLabels(box, (int32)field->Frame().right + 5);
}


void
PreviewWindow::BuildLabels(BView* box, float left)
{
	float right = (int32)box->Bounds().Width() - 10;
	fPageFormatLabel = new BStringView(
		BRect(left, 10, right, 28), kPageFormat, kPageFormat, kControlResizing, B_WILL_DRAW);
	fPageLabel =
		new BStringView(BRect(left, 35, right, 53), kPage, kPage, kControlResizing, B_WILL_DRAW);
	box->AddChild(fPageFormatLabel);
	box->AddChild(fPageLabel);
}


void
PreviewWindow::ReadDocumentConfig()
{
	fPageCount = fSpool->CountPages();
}


void
PreviewWindow::ReadPage()
{
	fSpool->ReadPreviewPage(fCurrentPage, fPageBitmap);
}


// Renders and shows page, with the page buttons and label to match.
void
PreviewWindow::ShowPage(int32 page)
{
	fCurrentPage = page;
	ReadPage();
	fPreviewView->Update();
	UpdateNavButtons();
	UpdatePageNumLabel();
}


void
PreviewWindow::UpdateNavButtons()
{
	bool pages = fPageCount >= 1;
	fNextButton->SetEnabled(pages && fCurrentPage < fPageCount);
	fPrevButton->SetEnabled(pages && fCurrentPage > 1);
}


void
PreviewWindow::UpdatePageNumLabel()
{
	char text[64];
	if (fPageCount >= 1)
		snprintf(text, sizeof(text), "%s %d of %d", kPage, (int)fCurrentPage, (int)fPageCount);
	else
		snprintf(text, sizeof(text), "%s 0 of 0", kPage);
	fPageLabel->SetText(text);
}


// width and height in dots.
void
PreviewWindow::UpdatePageFormat(float width, float height, bool inches)
{
	uint32 dotsWide = (uint32)width;
	uint32 dotsHigh = (uint32)height;
	char text[96];
	if (inches) {
		snprintf(text, sizeof(text), "%s %0.2f x %0.2f inch", kPageFormat, ScreenToInch(dotsWide),
			ScreenToInch(dotsHigh));
	} else {
		snprintf(text, sizeof(text), "%s %0.2f x %0.2f cm", kPageFormat, ScreenToCm(dotsWide),
			ScreenToCm(dotsHigh));
	}
	fPageFormatLabel->SetText(text);
}


void
PreviewWindow::SetZoom(float zoom)
{
	fPreviewView->SetZoomScale(zoom);
	fPreviewView->Update();
}


// Marks the preset equal to zoom; without one the marks stay.
void
PreviewWindow::SetZoomMenuValue(float zoom)
{
	for (int32 i = 0; i < kZoomCount; i++) {
		if (Zoom_List[i] == zoom * 100) {
			fZoomMenu->ItemAt(i)->SetMarked(true);
			return;
		}
	}
}


void
PreviewWindow::SetZoomTextValue(float zoom)
{
	char text[32];
	snprintf(text, sizeof(text), "%0.2f", zoom * 100);
	fZoomText->SetText(text);
}


void
PreviewWindow::SetZoomSliderValue(float zoom)
{
	fZoomSlider->SetValue(WholePercent(zoom));
}


void
PreviewWindow::OnMenuZoom()
{
	for (int32 i = 0; i < kZoomCount; i++) {
		if (fZoomMenu->ItemAt(i)->IsMarked()) {
			float zoom = Zoom_List[i] / 100;
			SetZoom(zoom);
			SetZoomTextValue(zoom);
			SetZoomSliderValue(zoom);
			return;
		}
	}
}


void
PreviewWindow::OnTextZoom()
{
	float percent;
	if (sscanf(fZoomText->Text(), "%f", &percent) != 1)
		return;
	if (percent > kMaxZoom)
		percent = kMaxZoom;
	if (percent < kMinZoom)
		percent = kMinZoom;
	float zoom = percent / 100;
	SetZoom(zoom);
	SetZoomTextValue(zoom);
	SetZoomMenuValue(zoom);
	SetZoomSliderValue(zoom);
}


void
PreviewWindow::OnSliderZoom()
{
	float zoom = fZoomSlider->Value() / 100.0f;
	SetZoom(zoom);
	SetZoomMenuValue(zoom);
	SetZoomTextValue(zoom);
}


// The buttons' enabled states keep the page within 1 ... page count.
void
PreviewWindow::OnPrevBtn()
{
	ShowPage(fCurrentPage - 1);
}


void
PreviewWindow::OnNextBtn()
{
	ShowPage(fCurrentPage + 1);
}


void
PreviewWindow::OnPrintBtn()
{
	End(true);
}


void
PreviewWindow::OnCancelBtn()
{
	End(false);
}


// The result is set under the window's lock before the waiting thread is
// released; once ended, further presses and the close box do nothing.
void
PreviewWindow::End(bool print)
{
	if (fEnded)
		return;
	fEnded = true;
	fPrintChosen = print;
	if (fSemaphore >= 0)
		release_sem(fSemaphore);
}


// The page bitmap goes; the view shows only its background from now on.
void
PreviewWindow::Uninit()
{
	if (fPreviewView != nullptr)
		fPreviewView->SetBitmap(nullptr);
	delete fPageBitmap;
	fPageBitmap = nullptr;
}
