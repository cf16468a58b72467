/*
 * Asks for a page width and height and sends the outcome to another looper in a message supplied
 * by the caller. SetTo() fills the fields, each change reported by a field tidies its text, and
 * saving reads both numbers, checks them against the limits and adds them to the reply.
 * Discarding, by button or by a quit request, sends only a result code. A flag set on sending
 * keeps the dialog to one reply.
 */
#include "UserDefinePageDlg.h"

#include <stdio.h>

#include <Alert.h>
#include <Box.h>
#include <Button.h>
#include <Font.h>
#include <Message.h>
#include <PrinterRecordSpace.h>
#include <String.h>
#include <StringView.h>
#include <TextControl.h>

#include "FieldCharacters.h"
#include "WindowPlacement.h"

namespace {

const int kWidth = 200;
const int kHeight = 115;
const int32 kResultSaved = 0;
const int32 kResultDiscarded = -1;

const char*
UnitName(uint8 unit)
{
	// Every unit other than centimetre is shown as inch.
	return unit == PrinterRecordSpace::kUnitCentimetre ? "cm" : "inch";
}

} // namespace


// Takes over reply, which the destructor deletes. The limits are compared with the typed numbers
// without conversion, so they must be in the given unit. A null target leaves the messenger
// invalid, and the dialog then closes without answering.
UserDefinePageDlg::UserDefinePageDlg(uint8 unit, float minWidth, float minHeight, float maxWidth,
	float maxHeight, BMessage* reply, BLooper* target) :
	BWindow(CenterOfScreen(kWidth, kHeight), "", B_MODAL_WINDOW_LOOK, B_MODAL_SUBSET_WINDOW_FEEL,
		B_NOT_RESIZABLE | B_NOT_ZOOMABLE, B_CURRENT_WORKSPACE),
	fMinWidth(minWidth),
	fMinHeight(minHeight),
	fMaxWidth(maxWidth),
	fMaxHeight(maxHeight),
	fReply(reply),
	fTarget(target != nullptr ? BMessenger(target) : BMessenger()),
	fUnit(unit)
{
	BuildGUI();
}


UserDefinePageDlg::~UserDefinePageDlg()
{
	// Sending a message through a BMessenger leaves it with the sender, so it is deleted here
	// whether it was sent or not.
	delete fReply;
}


void
UserDefinePageDlg::BuildGUI()
{
	BRect bounds = Bounds();
	BBox* box = new BBox(BRect(0, 0, bounds.Width() + 1, bounds.Height() + 1), nullptr,
		B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE_JUMP, B_NO_BORDER);
	AddChild(box);
	BRect inside = box->Bounds();

	fWidth = NewField(BRect(50, 20, 125, 35), "Width: ", kWidthChanged);
	box->AddChild(fWidth);
	box->AddChild(new BStringView(BRect(130, 21, 170, 36), nullptr, UnitName(fUnit)));
	fHeight = NewField(BRect(50, 50, 125, 65), "Height: ", kHeightChanged);
	box->AddChild(fHeight);
	box->AddChild(new BStringView(BRect(130, 51, 170, 66), nullptr, UnitName(fUnit)));

	BRect discard(
		inside.Width() - 157, inside.Height() - 30, inside.Width() - 87, inside.Height() - 10);
	fDiscard = new BButton(discard, nullptr, "Discard", new BMessage(kDiscard));
	box->AddChild(fDiscard);
	BRect save(discard.right + 5, discard.top, inside.Width() - 7, discard.bottom);
	fSave = new BButton(save, nullptr, "Save", new BMessage(kSave));
	box->AddChild(fSave);
}


// Both fields' input areas start at the width of the longer label, and
// only digits and the decimal point can be typed.
BTextControl*
UserDefinePageDlg::NewField(BRect frame, const char* label, uint32 what)
{
	BTextControl* field = new BTextControl(frame, nullptr, label, "0.0", new BMessage(what));
	field->SetDivider(be_plain_font->StringWidth("Height: "));
	AcceptOnly(field, "0123456789.");
	return field;
}


void
UserDefinePageDlg::SetTo(float width, float height)
{
	BString text;
	// Saving reads the text back, so an untouched field returns the rounded value: 8.267 is shown
	// and saved as 8.27.
	text.SetToFormat("%0.2f", width);
	fWidth->SetText(text.String());
	text.SetToFormat("%0.2f", height);
	fHeight->SetText(text.String());
}


void
UserDefinePageDlg::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case kWidthChanged:
			OnPageWidthChange();
			break;
		case kHeightChanged:
			OnPageHeightChange();
			break;
		case kSave:
			OnOK();
			break;
		case kDiscard:
			OnCancel();
			break;
		default:
			BWindow::MessageReceived(message);
	}
}


bool
UserDefinePageDlg::QuitRequested()
{
	Discard();
	return true;
}


// A leading point gets a zero before it; a second point ends the number.
void
UserDefinePageDlg::FixFloatString(BTextControl* field)
{
	// For example, ".5.2" becomes "0.5" and "1.2.3" becomes "1.2". The result is built in a
	// separate string because text belongs to the field that SetText() changes.
	const char* text = field->Text();
	BString fixed;
	if (text[0] == '.')
		fixed = "0";
	bool point = false;
	for (const char* c = text; *c != '\0'; c++) {
		if (*c == '.') {
			if (point)
				break;
			point = true;
		}
		fixed << *c;
	}
	field->SetText(fixed.String());
}


float
UserDefinePageDlg::ReadField(BTextControl* field)
{
	FixFloatString(field);
	float value;
	// An empty field holds no number: it is reset and counts as 0, which still has to pass the
	// range check.
	if (sscanf(field->Text(), "%f", &value) == 1)
		return value;
	field->SetText("0.0");
	return 0;
}


bool
UserDefinePageDlg::InRange(float value, float minimum, float maximum, const char* dimension)
{
	// Both limits are allowed values themselves.
	if (value >= minimum && value <= maximum)
		return true;
	BString text;
	text.SetToFormat(
		"page %s must be between %0.2f and %0.2f %s", dimension, minimum, maximum, UnitName(fUnit));
	BAlert* alert = new BAlert(
		text.String(), text.String(), "ok", nullptr, nullptr, B_WIDTH_AS_USUAL, B_INFO_ALERT);
	// Without an invoker, Go() waits for the click; the dialog then stays open with the input in
	// place.
	alert->Go();
	return false;
}


void
UserDefinePageDlg::OnPageWidthChange()
{
	FixFloatString(fWidth);
}


void
UserDefinePageDlg::OnPageHeightChange()
{
	FixFloatString(fHeight);
}


// The width is checked first; the height only once the width passes.
void
UserDefinePageDlg::OnOK()
{
	// With nobody to answer, saving just closes the window and checks nothing.
	if (!CanReply()) {
		Quit();
		return;
	}
	// Both fields are read, and thereby tidied, before either is checked.
	float width = ReadField(fWidth);
	float height = ReadField(fHeight);
	if (!InRange(width, fMinWidth, fMaxWidth, "width")
		|| !InRange(height, fMinHeight, fMaxHeight, "height"))
		return;
	fReply->AddInt32("result", kResultSaved);
	fReply->AddFloat("width", width);
	fReply->AddFloat("height", height);
	// The reply goes out before Quit(), which deletes the window and the message with it.
	Reply();
	Quit();
}


void
UserDefinePageDlg::OnCancel()
{
	// A direct Quit() does not pass through QuitRequested(), so the discard is sent here.
	Discard();
	Quit();
}


void
UserDefinePageDlg::Discard()
{
	if (!CanReply())
		return;
	fReply->AddInt32("result", kResultDiscarded);
	Reply();
}


bool
UserDefinePageDlg::CanReply() const
{
	// IsValid() also turns false when the target looper has gone in the meantime.
	return !fReplied && fReply != nullptr && fTarget.IsValid();
}


void
UserDefinePageDlg::Reply()
{
	fReplied = true;
	fTarget.SendMessage(fReply);
}
