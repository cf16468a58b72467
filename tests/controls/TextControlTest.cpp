// Text controls worked through the window server's input: what typing,
// the editing keys and the mouse do to the text and the selection, which
// characters a field refuses, when its messages are sent, a disabled
// field, the scripted user typing by label, and the look.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <Autolock.h>
#include <Button.h>
#include <InputInjector.h>
#include <Message.h>
#include <ScriptedUser.h>
#include <TextControl.h>
#include <TextView.h>
#include <WindowSnapshot.h>

#include "ReferenceImage.h"
#include "TempFolder.h"
#include "WindowTestSupport.h"

namespace {

// The copies field of the dialogs: digits only, at most two bytes.
void
MakeDigitsOnly(BTextControl* field, int32 maxBytes)
{
	BTextView* text = field->TextView();
	for (uint32 c = 0; c < 255; c++)
		text->DisallowChar(c);
	for (uint32 c = '0'; c <= '9'; c++)
		text->AllowChar(c);
	text->SetMaxBytes(maxBytes);
}

// What the controls sent, in order: written by the window's thread, read
// with the window locked or once it is gone.
struct MessageLog {
	std::vector<uint32> what;
	std::vector<void*> sources;
};

// Copies, a name with a modification message, and a button.
class FieldWindow : public TestWindow {
public:
	FieldWindow(MessageLog* log, DeletionRecord* record = nullptr) :
		TestWindow(BRect(100, 100, 379, 209), "Fields", record),
		fLog(log)
	{
		fCopies = new BTextControl(
			BRect(10, 10, 130, 30), "copies", "Copies: ", "1", new BMessage('copy'));
		fCopies->SetDivider(fCopies->StringWidth("Copies: "));
		MakeDigitsOnly(fCopies, 2);
		AddChild(fCopies);
		fName =
			new BTextControl(BRect(10, 40, 270, 60), "name", "Name: ", "", new BMessage('name'));
		fName->SetModificationMessage(new BMessage('edit'));
		AddChild(fName);
		fSave = new BButton(BRect(190, 75, 270, 99), "save", "Save", new BMessage('save'));
		AddChild(fSave);
	}

	void MessageReceived(BMessage* message) override
	{
		if (message->what == 'copy' || message->what == 'name' || message->what == 'edit'
			|| message->what == 'save') {
			void* source = nullptr;
			message->FindPointer("source", &source);
			fLog->what.push_back(message->what);
			fLog->sources.push_back(source);
			return;
		}
		TestWindow::MessageReceived(message);
	}

	BTextControl* fCopies;
	BTextControl* fName;
	BButton* fSave;

private:
	MessageLog* fLog;
};

class TextControlTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		fWindow = new FieldWindow(&fLog);
		ShowAndWait(fWindow);
		fMessenger = BMessenger(fWindow);
	}

	void TearDown() override { QuitWindow(fWindow); }

	// Input, each step handled before the next.
	void Click(BPoint where)
	{
		ASSERT_EQ(BInputInjector::Click(fMessenger, where), B_OK);
		WaitIdle(fWindow);
	}
	void Keys(std::initializer_list<const char*> names)
	{
		for (const char* name : names)
			ASSERT_EQ(BInputInjector::KeyNamed(fMessenger, name), B_OK) << name;
		WaitIdle(fWindow);
	}
	void Type(const char* text)
	{
		ASSERT_EQ(BInputInjector::Type(fMessenger, text), B_OK);
		WaitIdle(fWindow);
	}

	// Where the character boundary at offset of field lies, in the window.
	BPoint At(BTextControl* field, int32 offset)
	{
		BAutolock lock(fWindow);
		float height;
		BTextView* text = field->TextView();
		BPoint point = text->PointAt(offset, &height);
		return fWindow->ConvertFromScreen(text->ConvertToScreen(point + BPoint(0, height / 2)));
	}
	BPoint Centre(BTextControl* field)
	{
		BAutolock lock(fWindow);
		BTextView* text = field->TextView();
		BRect bounds = text->Bounds();
		return fWindow->ConvertFromScreen(text->ConvertToScreen(
			BPoint((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2)));
	}

	std::string Text(BTextControl* field)
	{
		BAutolock lock(fWindow);
		return field->Text();
	}
	std::pair<int32, int32> Selection(BTextControl* field)
	{
		BAutolock lock(fWindow);
		int32 start;
		int32 end;
		field->TextView()->GetSelection(&start, &end);
		return {start, end};
	}
	std::vector<uint32> Received()
	{
		BAutolock lock(fWindow);
		return fLog.what;
	}
	void SetText(BTextControl* field, const char* text)
	{
		BAutolock lock(fWindow);
		field->SetText(text);
	}

	MessageLog fLog;
	FieldWindow* fWindow = nullptr;
	BMessenger fMessenger;
};

} // namespace


// Each line is typed into the cleared copies field; letters, anything not
// a digit and a third byte are refused, and a refused character leaves
// the text and the caret as they were.
TEST_F(TextControlTest, DigitsFieldRefusesOtherCharactersAndAThirdByte)
{
	struct Case {
		const char* typed;
		const char* shown;
	};
	const Case cases[] = {
		{"a1b2", "12"},
		{"123", "12"},
		{"x", ""},
		{" 7.", "7"},
		{"\u00e94\u20ac", "4"},
	};
	for (const Case& c : cases) {
		Click(Centre(fWindow->fCopies));
		Keys({"End", "Shift+Home", "Backspace"});
		Type(c.typed);
		EXPECT_EQ(Text(fWindow->fCopies), c.shown) << c.typed;
		int32 length = (int32)strlen(c.shown);
		EXPECT_EQ(Selection(fWindow->fCopies), std::make_pair(length, length)) << c.typed;
	}
	// A character typed over a selection that makes room is taken.
	Keys({"Shift+Left"});
	Type("9");
	EXPECT_EQ(Text(fWindow->fCopies), "9");
}


// Enter sends the field's message once, from the field; a second Enter
// sends it again, focus leaving without a change does not.
TEST_F(TextControlTest, EnterSendsTheMessageOnce)
{
	Click(Centre(fWindow->fCopies));
	Keys({"End", "Backspace"});
	Type("25");
	EXPECT_TRUE(Received().empty());
	Keys({"Enter"});
	EXPECT_EQ(Received(), std::vector<uint32>{'copy'});
	EXPECT_EQ(Text(fWindow->fCopies), "25");
	Keys({"Tab"});
	EXPECT_EQ(Received(), std::vector<uint32>{'copy'});
	BAutolock lock(fWindow);
	EXPECT_EQ(fLog.sources, std::vector<void*>{fWindow->fCopies});
}


// The field's text is committed when the keyboard leaves it after a
// change, by Tab or by a click elsewhere; text the program sets counts as
// committed. Every change the user makes sends the modification message.
TEST_F(TextControlTest, FocusLeavingAfterAChangeCommits)
{
	Click(Centre(fWindow->fName));
	Type("ab");
	EXPECT_EQ(Received(), (std::vector<uint32>{'edit', 'edit'}));
	Keys({"Tab"});
	EXPECT_EQ(Received(), (std::vector<uint32>{'edit', 'edit', 'name'}));

	Click(Centre(fWindow->fName));
	Click(Centre(fWindow->fCopies));
	SetText(fWindow->fName, "set");
	Click(Centre(fWindow->fName));
	Keys({"Left"});
	Click(Centre(fWindow->fCopies));
	EXPECT_EQ(Received(), (std::vector<uint32>{'edit', 'edit', 'name'}));

	Click(Centre(fWindow->fName));
	Keys({"End", "Backspace"});
	Click(Centre(fWindow->fCopies));
	EXPECT_EQ(Received(), (std::vector<uint32>{'edit', 'edit', 'name', 'edit', 'name'}));
	EXPECT_EQ(Text(fWindow->fName), "se");
}


// With a default button, Enter in a field commits the field first and
// then presses the button.
TEST_F(TextControlTest, EnterCommitsBeforeTheDefaultButton)
{
	{
		BAutolock lock(fWindow);
		fWindow->SetDefaultButton(fWindow->fSave);
	}
	Click(Centre(fWindow->fCopies));
	Type("3");
	Keys({"Enter"});
	EXPECT_EQ(Received(), (std::vector<uint32>{'copy', 'save'}));
}


// Keys from a known text and caret: the text and the selection after them.
TEST_F(TextControlTest, EditingKeys)
{
	struct Case {
		const char* start;
		std::vector<const char*> keys;
		const char* typed;
		const char* text;
		int32 selectionStart;
		int32 selectionEnd;
	};
	const Case cases[] = {
		{"hello world", {"Home", "Right", "Right", "Backspace"}, "", "hllo world", 1, 1},
		{"hello world", {"End", "Left", "Delete"}, "", "hello worl", 10, 10},
		{"hello world", {"Home", "Delete", "End", "Backspace"}, "", "ello worl", 9, 9},
		{"hello world", {"Home", "Shift+Right", "Shift+Right", "Shift+Right"}, "", "hello world", 0,
			3},
		{"hello world",
			{"End", "Shift+Left", "Shift+Left", "Shift+Left", "Shift+Left", "Shift+Left"}, "X",
			"hello X", 7, 7},
		{"hello world", {"Home", "Shift+End", "Left"}, "", "hello world", 0, 0},
		{"hello world", {"End", "Shift+Home", "Right"}, "", "hello world", 11, 11},
		{"hello world", {"Home", "Right", "Shift+End", "Shift+Left", "Delete"}, "", "hd", 1, 1},
		{"", {},
			"a\xc3\xa9"
			"b",
			"a\xc3\xa9"
			"b",
			4, 4},
		{"a\xc3\xa9"
		 "b",
			{"End", "Left", "Backspace"}, "", "ab", 1, 1},
		{"a\xc3\xa9"
		 "b",
			{"Home", "Right", "Shift+Right"}, "",
			"a\xc3\xa9"
			"b",
			1, 3},
		{"\xe2\x82\xac", {"Home", "Delete"}, "", "", 0, 0},
	};
	for (const Case& c : cases) {
		SetText(fWindow->fName, c.start);
		Click(Centre(fWindow->fName));
		for (const char* key : c.keys)
			Keys({key});
		Type(c.typed);
		EXPECT_EQ(Text(fWindow->fName), c.text) << c.start << " / " << c.keys.size() << " keys";
		EXPECT_EQ(Selection(fWindow->fName), std::make_pair(c.selectionStart, c.selectionEnd))
			<< c.start << " / " << c.keys.size() << " keys";
	}
}


// A drag selects between the press and the release, Shift and a click
// move the selection's end, a plain click puts the caret; typing replaces
// the selection.
TEST_F(TextControlTest, MouseSelects)
{
	SetText(fWindow->fName, "printer driver");
	BPoint from = At(fWindow->fName, 2);
	BPoint to = At(fWindow->fName, 7);
	ASSERT_EQ(BInputInjector::Drag(fMessenger, from, to), B_OK);
	WaitIdle(fWindow);
	EXPECT_EQ(Selection(fWindow->fName), std::make_pair(2, 7));

	BPoint further = At(fWindow->fName, 10);
	ASSERT_EQ(
		BInputInjector::MouseDown(fMessenger, further, B_PRIMARY_MOUSE_BUTTON, 1, B_SHIFT_KEY),
		B_OK);
	ASSERT_EQ(BInputInjector::MouseUp(fMessenger, further), B_OK);
	WaitIdle(fWindow);
	EXPECT_EQ(Selection(fWindow->fName), std::make_pair(2, 10));

	// Backwards, from right to left.
	ASSERT_EQ(BInputInjector::Drag(fMessenger, At(fWindow->fName, 14), to), B_OK);
	WaitIdle(fWindow);
	EXPECT_EQ(Selection(fWindow->fName), std::make_pair(7, 14));
	Type("s");
	EXPECT_EQ(Text(fWindow->fName), "printers");

	Click(At(fWindow->fName, 5));
	EXPECT_EQ(Selection(fWindow->fName), std::make_pair(5, 5));
	// A click on the label puts the keyboard in the field.
	Click(Centre(fWindow->fCopies));
	BPoint label;
	{
		BAutolock lock(fWindow);
		label = fWindow->fName->Frame().LeftTop() + BPoint(5, 10);
	}
	Click(label);
	BAutolock lock(fWindow);
	EXPECT_TRUE(fWindow->fName->TextView()->IsFocus());
}


// A disabled field takes neither clicks nor keys, and keyboard navigation
// passes it by; enabled again, it takes them.
TEST_F(TextControlTest, DisabledFieldTakesNoInput)
{
	{
		BAutolock lock(fWindow);
		fWindow->fName->SetText("kept");
		fWindow->fName->SetEnabled(false);
	}
	Click(Centre(fWindow->fName));
	Type("x");
	Keys({"Backspace"});
	EXPECT_EQ(Text(fWindow->fName), "kept");
	Click(Centre(fWindow->fCopies));
	Keys({"Tab"});
	{
		BAutolock lock(fWindow);
		EXPECT_FALSE(fWindow->fName->TextView()->IsFocus());
		EXPECT_TRUE(fWindow->fSave->IsFocus());
		fWindow->fName->SetEnabled(true);
	}
	Keys({"Shift+Tab"});
	Type("!");
	EXPECT_EQ(Text(fWindow->fName), "!");
}


// In a field narrower than its text, the caret stays in sight as it moves,
// and the start shows again when the keyboard leaves.
TEST_F(TextControlTest, LongTextScrollsToKeepTheCaretInSight)
{
	const char* text = "a text much longer than the field that holds it";
	Click(Centre(fWindow->fCopies));
	{
		BAutolock lock(fWindow);
		fWindow->fCopies->SetText(text);
		fWindow->fCopies->TextView()->SetMaxBytes(100);
	}
	auto caretInSight = [&]() {
		BAutolock lock(fWindow);
		BTextView* view = fWindow->fCopies->TextView();
		int32 start;
		int32 end;
		view->GetSelection(&start, &end);
		float x = view->PointAt(end).x;
		return x >= view->TextRect().left && x <= view->TextRect().right;
	};
	Keys({"End"});
	EXPECT_TRUE(caretInSight());
	Keys({"Home"});
	EXPECT_TRUE(caretInSight());
	for (int i = 0; i < 30; i++)
		Keys({"Right"});
	EXPECT_TRUE(caretInSight());
	Keys({"End", "Tab"});
	BAutolock lock(fWindow);
	BTextView* view = fWindow->fCopies->TextView();
	EXPECT_EQ(view->PointAt(0).x, view->TextRect().left);
}


// The scripted user finds fields by label (with or without the colon that
// ends it) and types through the keys: the field's own refusals hold,
// Enter commits, an empty text clears; then the unattended policy closes
// the window. A disabled field fails its line instead of sending the keys
// elsewhere.
TEST(ScriptedTextControl, TypesIntoAFieldFoundByItsLabel)
{
	struct Case {
		const char* script;
		bool nameEnabled;
		const char* failure;
	};
	const Case cases[] = {
		{"wait Fields\n"
		 "type Copies 7x53\n"
		 "expect \"Copies: \" 75\n"
		 "key Enter\n"
		 "type \"Name: \" \"two words\"\n"
		 "expect name \"two words\"\n"
		 "type \"Name: \" \"\"\n"
		 "expect \"Name: \" \"\"\n"
		 "type #1 8\n"
		 "expect copies 8\n",
			true, ""},
		{"wait Fields\ntype \"Name: \" x\n", false,
			"script line 2 (type \"Name: \" x): \"Name: \" is disabled"},
	};
	TempFolder folder;
	for (const Case& c : cases) {
		std::string script = folder.MakeFile("script", c.script);
		BString error;
		ASSERT_EQ(BScriptedUser::Start(script.c_str(), nullptr, &error), B_OK) << error.String();
		MessageLog log;
		DeletionRecord record;
		FieldWindow* window = new FieldWindow(&log, &record);
		window->fName->SetEnabled(c.nameEnabled);
		window->Show();
		record.Wait();
		BString message;
		if (c.failure[0] == '\0') {
			EXPECT_EQ(BScriptedUser::Stop(&message), B_OK) << message.String();
			EXPECT_EQ(log.what.front(), 'copy');
		} else {
			EXPECT_EQ(BScriptedUser::Stop(&message), B_ERROR);
			EXPECT_NE(strstr(message.String(), c.failure), nullptr) << message.String();
		}
	}
}
