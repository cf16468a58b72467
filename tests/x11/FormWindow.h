#pragma once

// The window the tests of the x11 back-end drive: a button, and a field
// that takes the focus when clicked and keeps what is typed into it, one
// key message at a time. The window counts its button's presses and the
// times it was asked to quit, and agrees to quit unless told otherwise.
// Read its records with the window locked.

#include <string>
#include <vector>

#include <Button.h>
#include <Message.h>
#include <View.h>
#include <Window.h>

class TypingField : public BView {
public:
	explicit TypingField(BRect frame) :
		BView(frame, "field", B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW | B_NAVIGABLE)
	{
		SetViewColor(255, 255, 255);
	}

	void MouseDown(BPoint) override { MakeFocus(true); }
	void KeyDown(const char* bytes, int32 length) override
	{
		int32 modifiers = 0;
		Window()->CurrentMessage()->FindInt32("modifiers", &modifiers);
		fKeys.push_back(std::string(bytes, length));
		fModifiers.push_back((uint32)modifiers);
		Invalidate();
	}
	void Draw(BRect) override
	{
		SetHighColor(0, 0, 0);
		StrokeRect(Bounds());
		std::string text;
		for (const std::string& key : fKeys) {
			if ((uint8)key[0] >= 0x20)
				text += key;
		}
		DrawString(text.c_str(), BPoint(4, Bounds().bottom - 5));
	}

	// Every key message's bytes and modifiers, in order.
	std::vector<std::string> fKeys;
	std::vector<uint32> fModifiers;
};

class FormWindow : public BWindow {
public:
	static const uint32 kPressed = 'prsd';
	// Where the controls are, in the window.
	static constexpr BRect kButtonFrame = BRect(20, 20, 119, 49);
	static constexpr BRect kFieldFrame = BRect(20, 70, 219, 99);

	FormWindow(BRect frame, const char* title, uint32 flags = 0,
		window_look look = B_TITLED_WINDOW_LOOK, window_feel feel = B_NORMAL_WINDOW_FEEL) :
		BWindow(frame, title, look, feel, flags)
	{
		fButton = new BButton(kButtonFrame, "press", "Press", new BMessage(kPressed));
		AddChild(fButton);
		fField = new TypingField(kFieldFrame);
		AddChild(fField);
	}

	void MessageReceived(BMessage* message) override
	{
		if (message->what == kPressed)
			fPresses++;
		else
			BWindow::MessageReceived(message);
	}
	bool QuitRequested() override
	{
		fQuitRequests++;
		return fAgreesToQuit;
	}
	void FrameResized(float width, float height) override
	{
		fResizes.push_back(BPoint(width, height));
	}

	BButton* fButton = nullptr;
	TypingField* fField = nullptr;
	int32 fPresses = 0;
	int32 fQuitRequests = 0;
	bool fAgreesToQuit = true;
	std::vector<BPoint> fResizes;
};
