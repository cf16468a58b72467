#pragma once

// The small dialog that asks for the width and height of a user-defined
// paper size, in the printer's unit, for the page setup window. It accepts
// only digits and a decimal point, tidies what was typed, explains a value
// outside the model add-on's limits in an alert and stays open; otherwise
// it answers with its reply message, posted to the target: "result" 0 with
// "width" and "height" after "Save", "result" -1 alone after "Discard" or
// the close box. It does not block its opener, and sends exactly one reply
// in its life (none when it has no target or reply), then closes itself.
// The opener closes it with Quit() when it goes first; no reply is sent
// then, and a reply to a target that is gone is dropped.

#include <Messenger.h>
#include <Window.h>

class BButton;
class BTextControl;

class UserDefinePageDlg : public BWindow {
public:
	// Limits in the unit (0 inches, 1 centimetres); takes reply over.
	UserDefinePageDlg(uint8 unit, float minWidth, float minHeight, float maxWidth, float maxHeight,
		BMessage* reply, BLooper* target);
	~UserDefinePageDlg() override;

	// Shows both values with two decimals.
	void SetTo(float width, float height);

	void MessageReceived(BMessage* message) override;
	// The close box discards.
	bool QuitRequested() override;

private:
	enum {
		kWidthChanged = 'MSG0',
		kHeightChanged = 'MSG1',
		kSave = 'MSG2',
		kDiscard = 'MSG3',
	};

	void BuildGUI();
	BTextControl* NewField(BRect frame, const char* label, uint32 what);
	void FixFloatString(BTextControl* field);
	// The field tidied and read; a field without a number reads 0 and
	// shows "0.0".
	float ReadField(BTextControl* field);
	// Whether value lies within the limits; the alert names the dimension
	// otherwise.
	bool InRange(float value, float minimum, float maximum, const char* dimension);
	void OnPageWidthChange();
	void OnPageHeightChange();
	void OnOK();
	void OnCancel();
	// Replies "result" -1 unless a reply went already.
	void Discard();
	// Whether no reply went yet and there is a reply and a target that is
	// still there.
	bool CanReply() const;
	// Posts the reply, filled in by the caller.
	void Reply();

	float fMinWidth;
	float fMinHeight;
	float fMaxWidth;
	float fMaxHeight;
	BMessage* fReply;
	BMessenger fTarget;
	uint8 fUnit;
	BTextControl* fWidth = nullptr;
	BTextControl* fHeight = nullptr;
	BButton* fDiscard = nullptr;
	BButton* fSave = nullptr;
	bool fReplied = false;
};
