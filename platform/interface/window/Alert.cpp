#include "Alert.h"

#include <ctype.h>
#include <math.h>
#include <string.h>

#include <algorithm>

#include <Autolock.h>
#include <Button.h>
#include <Invoker.h>
#include <Message.h>
#include <OS.h>
#include <Screen.h>

#include "AlertView.h"

namespace {

const uint32 kButtonMessage = '_ALB';
const float kTextWidth = 280;
const float kUsualButtonWidth = 75;
const float kButtonGap = 8;
const float kOffsetGap = 28;
// How often a window waiting in Go() redraws itself.
const bigtime_t kCallerUpdateInterval = 50000;

LookPainter::Icon
icon_for(alert_type type)
{
	switch (type) {
		case B_INFO_ALERT:
			return LookPainter::Icon::kInfo;
		case B_IDEA_ALERT:
			return LookPainter::Icon::kIdea;
		case B_WARNING_ALERT:
			return LookPainter::Icon::kWarning;
		case B_STOP_ALERT:
			return LookPainter::Icon::kStop;
		default:
			return LookPainter::Icon::kNone;
	}
}

// The frame is set once the layout is known.
const BRect kUnplaced(0, 0, 100, 100);

} // namespace


BAlert::BAlert(const char* title, const char* text, const char* button0, const char* button1,
	const char* button2, button_width width, alert_type type) :
	BWindow(kUnplaced, title, B_MODAL_WINDOW_LOOK, B_MODAL_APP_WINDOW_FEEL,
		B_NOT_RESIZABLE | B_NOT_ZOOMABLE | B_NOT_CLOSABLE)
{
	const char* labels[3] = {button0, button1, button2};
	_Init(text, labels, width, B_EVEN_SPACING, type);
}


BAlert::BAlert(const char* title, const char* text, const char* button0, const char* button1,
	const char* button2, button_width width, button_spacing spacing, alert_type type) :
	BWindow(kUnplaced, title, B_MODAL_WINDOW_LOOK, B_MODAL_APP_WINDOW_FEEL,
		B_NOT_RESIZABLE | B_NOT_ZOOMABLE | B_NOT_CLOSABLE)
{
	const char* labels[3] = {button0, button1, button2};
	_Init(text, labels, width, spacing, type);
}


// The text wraps to a fixed width right of the icon; the buttons sit in a
// row at the bottom right, the last one the default; the window grows to
// hold both and stands centred, a little above the middle of the screen.
void
BAlert::_Init(const char* text, const char* const labels[3], button_width width,
	button_spacing spacing, alert_type type)
{
	fType = type;
	const float margin = AlertView::kMargin;
	fView = new AlertView(Bounds(), text != nullptr ? text : "", icon_for(type));
	float textHeight = fView->LayOut(kTextWidth);

	float widths[3] = {0, 0, 0};
	float widest = 0;
	float buttonHeight = 0;
	for (int32 i = 0; i < 3 && labels[i] != nullptr; i++) {
		fButtons[i] = new BButton(BRect(0, 0, 10, 10), labels[i], labels[i],
			new BMessage(kButtonMessage), B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM);
		fButtons[i]->Message()->AddInt32("which", i);
		float label;
		LookPainter::ButtonSize(fButtons[i], labels[i], &label, &buttonHeight);
		widths[i] = width == B_WIDTH_FROM_LABEL ? label
			: width == B_WIDTH_FIXED            ? kUsualButtonWidth
												: std::max(label, kUsualButtonWidth);
		widest = std::max(widest, widths[i]);
		fButtonCount = i + 1;
	}
	float row = 0;
	for (int32 i = 0; i < fButtonCount; i++) {
		if (width == B_WIDTH_FROM_WIDEST)
			widths[i] = widest;
		row += widths[i]
			+ (i > 0 ? (i == 1 && spacing == B_OFFSET_SPACING ? kOffsetGap : kButtonGap) : 0);
	}

	float windowWidth = std::max(fView->TextLeft() + kTextWidth + margin, row + 2 * margin);
	float bodyHeight =
		std::max(textHeight, type == B_EMPTY_ALERT ? 0.0f : LookPainter::kIconSize - 4);
	float windowHeight = margin + bodyHeight + margin + buttonHeight + margin - 1;
	ResizeTo(floorf(windowWidth), floorf(windowHeight));
	fView->ResizeTo(Bounds().Width(), Bounds().Height());
	AddChild(fView);

	// Laid out from the right, added in their order, so that the scripted
	// user's #1 is the first button.
	float right = Bounds().right - margin;
	float top = Bounds().bottom - margin - buttonHeight + 1;
	for (int32 i = fButtonCount - 1; i >= 0; i--) {
		fButtons[i]->MoveTo(right - widths[i] + 1, top);
		fButtons[i]->ResizeTo(widths[i] - 1, buttonHeight - 1);
		right -= widths[i] + (i == 1 && spacing == B_OFFSET_SPACING ? kOffsetGap : kButtonGap);
	}
	for (int32 i = 0; i < fButtonCount; i++)
		fView->AddChild(fButtons[i]);
	if (fButtonCount > 0)
		fButtons[fButtonCount - 1]->MakeDefault(true);

	BRect screen = BScreen(this).Frame();
	MoveTo(floorf((screen.Width() - Bounds().Width()) / 2),
		floorf((screen.Height() - Bounds().Height()) / 3));
}


BAlert::~BAlert()
{
	delete fInvoker;
}


int32
BAlert::Go()
{
	sem_id sem = create_sem(0, "alert");
	if (sem < 0) {
		Lock();
		Quit();
		return -1;
	}
	int32 result = -1;
	Lock();
	fSem = sem;
	fResult = &result;
	Show();
	Unlock();
	// From here on the alert may be gone; only the semaphore is used.
	BWindow* caller = dynamic_cast<BWindow*>(BLooper::LooperForThread(find_thread(nullptr)));
	if (caller != nullptr) {
		while (acquire_sem_etc(sem, 1, B_RELATIVE_TIMEOUT, kCallerUpdateInterval) == B_TIMED_OUT)
			caller->UpdateIfNeeded();
	} else
		acquire_sem(sem);
	delete_sem(sem);
	return result;
}


status_t
BAlert::Go(BInvoker* invoker)
{
	Lock();
	delete fInvoker;
	fInvoker = invoker;
	Show();
	Unlock();
	return B_OK;
}


// The answer goes where Go() waits, or to the invoker, before the waiter
// is released; after that the alert touches nothing of Go()'s.
void
BAlert::_Answer(int32 index)
{
	if (fInvoker != nullptr && index >= 0) {
		BMessage copy;
		if (fInvoker->Message() != nullptr)
			copy = *fInvoker->Message();
		copy.AddInt32("which", index);
		fInvoker->Invoke(&copy);
	}
	if (fSem >= 0) {
		*fResult = index;
		sem_id sem = fSem;
		fSem = -1;
		fResult = nullptr;
		release_sem(sem);
	}
	delete fInvoker;
	fInvoker = nullptr;
}


void
BAlert::MessageReceived(BMessage* message)
{
	int32 which = -1;
	if (message->what != kButtonMessage || message->FindInt32("which", &which) != B_OK) {
		BWindow::MessageReceived(message);
		return;
	}
	_Answer(which);
	Quit();
}


// Escape presses the first of several buttons, a shortcut its button.
void
BAlert::DispatchMessage(BMessage* message, BHandler* handler)
{
	const char* bytes = nullptr;
	if (message->what == B_KEY_DOWN && handler == this
		&& message->FindString("bytes", &bytes) == B_OK && bytes[0] != '\0' && bytes[1] == '\0') {
		for (int32 i = 0; i < fButtonCount; i++) {
			if (fShortcuts[i] != 0 && tolower((uint8)fShortcuts[i]) == tolower((uint8)bytes[0])) {
				fButtons[i]->Invoke();
				return;
			}
		}
		if (bytes[0] == B_ESCAPE && fButtonCount > 1) {
			fButtons[0]->Invoke();
			return;
		}
	}
	BWindow::DispatchMessage(message, handler);
}


// An alert ended otherwise than by a button answers -1.
void
BAlert::Quit()
{
	if (!Lock())
		return;
	_Answer(-1);
	BWindow::Quit();
}


void
BAlert::SetShortcut(int32 index, char key)
{
	if (index >= 0 && index < fButtonCount)
		fShortcuts[index] = key;
}


char
BAlert::Shortcut(int32 index) const
{
	return index >= 0 && index < fButtonCount ? fShortcuts[index] : 0;
}


BButton*
BAlert::ButtonAt(int32 index) const
{
	return index >= 0 && index < fButtonCount ? fButtons[index] : nullptr;
}


const char*
BAlert::_Text() const
{
	return fView->Text();
}
