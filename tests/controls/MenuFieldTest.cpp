// Menu fields through real input: a click or a key opens the menu in a
// pop-up window under the field, a choice there by click, by arrows and
// Enter or by a trigger marks the item and sends its message, Escape and
// a click outside close it without a choice; how fields and an open menu
// look; and the scripted user's `choose`.

#include <string.h>

#include <gtest/gtest.h>

#include <Bitmap.h>
#include <Button.h>
#include <InputInjector.h>
#include <MenuField.h>
#include <MenuItem.h>
#include <Message.h>
#include <PopUpMenu.h>
#include <WindowSnapshot.h>

#include "ReferenceImage.h"
#include "TempFolder.h"
#include "WindowTestSupport.h"

namespace {

// What the window was sent by its controls, in order.
struct Received {
	uint32 what;
	int32 index;
};

class PaperWindow : public TestWindow {
public:
	PaperWindow(BRect frame) :
		TestWindow(frame, "Paper")
	{
	}

	void MessageReceived(BMessage* message) override
	{
		int32 index = -1;
		message->FindInt32("index", &index);
		fReceived.push_back({message->what, index});
	}

	std::vector<Received> fReceived;
};

// The paper menu of the tests, A4 marked:
//   0 Letter, 1 Legal, 2 separator, 3 A4, 4 A5 (disabled), 5 B5.
const uint32 kCommands[] = {'lett', 'lega', 0, 'a4  ', 'a5  ', 'b5  '};

BPopUpMenu*
PaperMenu()
{
	BPopUpMenu* menu = new BPopUpMenu("<select>");
	const char* labels[] = {"Letter", "Legal", nullptr, "A4", "A5", "B5"};
	for (int32 i = 0; i < 6; i++) {
		if (labels[i] == nullptr)
			menu->AddSeparatorItem();
		else
			menu->AddItem(new BMenuItem(labels[i], new BMessage(kCommands[i])));
	}
	menu->ItemAt(3)->SetMarked(true);
	menu->ItemAt(4)->SetEnabled(false);
	return menu;
}

// The window "Paper" holds the field "Paper size: " with the paper menu
// and a "Save" button below it.
class MenuFieldTest : public ::testing::Test {
protected:
	void SetUp() override { Build(BPoint(100, 100)); }

	void Build(BPoint where)
	{
		fWindow = new PaperWindow(BRect(where.x, where.y, where.x + 299, where.y + 119));
		fField = new BMenuField(BRect(10, 10, 289, 40), "paper", "Paper size: ", PaperMenu());
		fWindow->AddChild(fField);
		fWindow->AddChild(
			new BButton(BRect(10, 80, 90, 104), "save", "Save", new BMessage('save')));
		ShowAndWait(fWindow);
		fMessenger = BMessenger(fWindow);
	}

	void TearDown() override
	{
		if (fWindow != nullptr)
			QuitWindow(fWindow);
	}

	BRect BoxOnScreen()
	{
		fWindow->Lock();
		BRect box = fField->ConvertToScreen(fField->_BoxFrame());
		fWindow->Unlock();
		return box;
	}

	BPoint BoxCentre()
	{
		BRect box = fWindow->ConvertFromScreen(BoxOnScreen());
		return BPoint(floorf((box.left + box.right) / 2), floorf((box.top + box.bottom) / 2));
	}

	// The pop-up that the input since serial opened, once it has drawn.
	BMessenger OpenedMenu(int64 serial)
	{
		BMessenger menu;
		EXPECT_EQ(BWindowServer::WaitForNextWindow(&serial, kWait, &menu), B_OK);
		EXPECT_EQ(BWindowServer::WaitUntilIdle(menu, kWait), B_OK);
		return menu;
	}

	BMessenger ClickOpen()
	{
		int64 serial = BWindowServer::LastAppearance();
		BInputInjector::Click(fMessenger, BoxCentre());
		return OpenedMenu(serial);
	}

	// Where the open menu shows the item, in its window's coordinates, as
	// its own plan for `choose` says.
	BPoint ItemCentre(const BMessenger& menu, const char* label)
	{
		BLooper* looper = nullptr;
		EXPECT_TRUE(menu.LockTarget());
		menu.Target(&looper);
		BWindow* window = dynamic_cast<BWindow*>(looper);
		BInputPlan plan;
		BScriptedControl* items = dynamic_cast<BScriptedControl*>(window->ChildAt(0));
		EXPECT_EQ(items->ScriptInput(B_SCRIPT_CHOOSE, label, &plan), B_OK);
		looper->Unlock();
		return plan.Steps().at(0).where;
	}

	BRect MenuFrame(const BMessenger& menu)
	{
		BLooper* looper = nullptr;
		EXPECT_TRUE(menu.LockTarget());
		menu.Target(&looper);
		BRect frame = dynamic_cast<BWindow*>(looper)->Frame();
		looper->Unlock();
		return frame;
	}

	// Waits for the menu to close and the window to hear of it.
	void Closed(const BMessenger& menu)
	{
		ASSERT_EQ(BWindowServer::WaitUntilGone(menu, kWait), B_OK);
		WaitIdle(fWindow);
	}

	// The marked item's index and the commands received, with the window
	// locked.
	void Expect(int32 marked, std::vector<uint32> commands)
	{
		WaitIdle(fWindow);
		fWindow->Lock();
		BMenu* menu = fField->Menu();
		EXPECT_EQ(menu->IndexOf(menu->FindMarked()), marked);
		EXPECT_EQ(fField->ScriptValue(), menu->ItemAt(marked)->Label());
		for (int32 i = 0; i < menu->CountItems(); i++)
			EXPECT_EQ(menu->ItemAt(i)->IsMarked(), i == marked) << i;
		std::vector<uint32> got;
		for (const Received& received : fWindow->fReceived) {
			got.push_back(received.what);
			EXPECT_EQ(received.index, marked);
		}
		EXPECT_EQ(got, commands);
		EXPECT_FALSE(fField->_IsOpen());
		fWindow->Unlock();
	}

	PaperWindow* fWindow = nullptr;
	BMenuField* fField = nullptr;
	BMessenger fMessenger;
};

} // namespace


TEST_F(MenuFieldTest, AClickedItemIsMarkedAloneAndSendsItsMessage)
{
	BMessenger menu = ClickOpen();
	BInputInjector::Click(menu, ItemCentre(menu, "Legal"));
	Closed(menu);
	Expect(1, {'lega'});
}


// The pop-up lies under the field's box, at its left and at least as wide,
// or above it where the screen ends below.
TEST_F(MenuFieldTest, OpensUnderTheFieldOrAboveItAtTheScreensBottom)
{
	BMessenger menu = ClickOpen();
	BRect box = BoxOnScreen();
	BRect frame = MenuFrame(menu);
	EXPECT_EQ(frame.LeftTop(), BPoint(box.left, box.bottom + 1));
	EXPECT_GE(frame.Width(), box.Width());
	BInputInjector::KeyNamed(menu, "Escape");
	Closed(menu);

	QuitWindow(fWindow);
	Build(BPoint(100, 700));
	menu = ClickOpen();
	box = BoxOnScreen();
	frame = MenuFrame(menu);
	EXPECT_EQ(frame.left, box.left);
	EXPECT_EQ(frame.bottom, box.top - 1);
	BInputInjector::KeyNamed(menu, "Escape");
	Closed(menu);
}


// A press on the field held into the menu and released over an item
// chooses it: while the menu is open, the pointer's events reach it even
// when they are meant for the field's window.
TEST_F(MenuFieldTest, PressOnTheFieldAndReleaseOverAnItemChoosesIt)
{
	int64 serial = BWindowServer::LastAppearance();
	BInputInjector::MouseMoved(fMessenger, BoxCentre());
	BInputInjector::MouseDown(fMessenger, BoxCentre());
	BMessenger menu = OpenedMenu(serial);
	BPoint b5 = ItemCentre(menu, "B5") + MenuFrame(menu).LeftTop() - fWindow->Frame().LeftTop();
	BInputInjector::MouseMoved(fMessenger, b5, B_PRIMARY_MOUSE_BUTTON);
	BInputInjector::MouseUp(fMessenger, b5);
	Closed(menu);
	Expect(5, {'b5  '});
}


// A click outside the menu, even on a button of the field's window, only
// closes it; clicks on a disabled item or a separator do nothing.
TEST_F(MenuFieldTest, AClickOutsideClosesWithoutAChoice)
{
	BMessenger menu = ClickOpen();
	BPoint a4 = ItemCentre(menu, "A4");
	BPoint b5 = ItemCentre(menu, "B5");
	BPoint legal = ItemCentre(menu, "Legal");
	// Rows of one kind are equally high, so the disabled A5 lies midway
	// between A4 and B5, and the separator midway between Legal and A4.
	BInputInjector::Click(menu, BPoint(a4.x, (a4.y + b5.y) / 2));
	BInputInjector::Click(menu, BPoint(a4.x, (legal.y + a4.y) / 2));
	ASSERT_EQ(BWindowServer::WaitUntilIdle(menu, kWait), B_OK);
	EXPECT_TRUE(BWindowServer::IsShown(menu));

	BInputInjector::Click(fMessenger, BPoint(40, 92));
	Closed(menu);
	Expect(3, {});
}


namespace {

struct KeyCase {
	const char* name;
	// Open by Tab and Space instead of a click.
	bool byKeys;
	bool triggers;
	std::vector<const char*> keys;
	// The item chosen, -1 for none.
	int32 chosen;
};

// From the marked A4, arrows skip the separator and the disabled A5.
const KeyCase kKeyCases[] = {
	{"DownSkipsTheDisabledItem", false, true, {"Down", "Enter"}, 5},
	{"UpSkipsTheSeparator", false, true, {"Up", "Enter"}, 1},
	{"UpStopsAtTheTop", true, true, {"Up", "Up", "Up", "Space"}, 0},
	{"HomeAndEnd", false, true, {"End", "Home", "Down", "Enter"}, 1},
	{"Escape", true, true, {"Down", "Escape"}, -1},
	{"Trigger", false, true, {"e"}, 1},
	{"NoTriggerOfADisabledItem", false, true, {"5", "Escape"}, -1},
	{"TriggersOff", false, false, {"e", "Escape"}, -1},
};

class MenuKeys : public MenuFieldTest, public ::testing::WithParamInterface<KeyCase> {};

} // namespace


TEST_P(MenuKeys, ChooseOrCloseTheOpenMenu)
{
	const KeyCase& c = GetParam();
	fWindow->Lock();
	fField->Menu()->SetTriggersEnabled(c.triggers);
	fWindow->Unlock();
	BMessenger menu;
	if (c.byKeys) {
		int64 serial = BWindowServer::LastAppearance();
		BInputInjector::KeyNamed(fMessenger, "Tab");
		BInputInjector::KeyNamed(fMessenger, "Space");
		menu = OpenedMenu(serial);
	} else
		menu = ClickOpen();
	// A key that closes the menu leaves its release without a window.
	for (const char* key : c.keys)
		BInputInjector::KeyNamed(menu, key);
	Closed(menu);
	if (c.chosen < 0)
		Expect(3, {});
	else
		Expect(c.chosen, {kCommands[c.chosen]});
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuKeys, ::testing::ValuesIn(kKeyCases),
	[](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });


// A disabled field, or one whose menu is disabled, opens nothing.
TEST_F(MenuFieldTest, ADisabledFieldDoesNotOpen)
{
	for (bool fieldDisabled : {true, false}) {
		fWindow->Lock();
		fField->SetEnabled(!fieldDisabled);
		fField->Menu()->SetEnabled(fieldDisabled);
		EXPECT_FALSE(fField->ScriptEnabled());
		fWindow->Unlock();
		int64 serial = BWindowServer::LastAppearance();
		BInputInjector::Click(fMessenger, BoxCentre());
		BInputInjector::KeyNamed(fMessenger, "Tab");
		BInputInjector::KeyNamed(fMessenger, "Space");
		WaitIdle(fWindow);
		EXPECT_EQ(BWindowServer::LastAppearance(), serial);
	}
}


TEST_F(MenuFieldTest, AMenuLeftOpenClosesWithItsWindow)
{
	BMessenger menu = ClickOpen();
	QuitWindow(fWindow);
	fWindow = nullptr;
	EXPECT_EQ(BWindowServer::WaitUntilGone(menu, kWait), B_OK);
}


namespace {

// The owner window with the pop-up drawn where it lies on the screen,
// on a grey desk, as a person sees them together.
BBitmap*
Together(const BMessenger& owner, BRect ownerFrame, const BMessenger& menu, BRect menuFrame)
{
	BBitmap* shots[2] = {BWindowSnapshot::Take(owner, kWait), BWindowSnapshot::Take(menu, kWait)};
	BRect frames[2] = {ownerFrame, menuFrame};
	BRect all = ownerFrame | menuFrame;
	BBitmap* together = new BBitmap(all.OffsetToCopy(0, 0), B_RGB32);
	uint32* pixels = (uint32*)together->Bits();
	int32 stride = together->BytesPerRow() / 4;
	for (int32 i = 0; i < together->BitsLength() / 4; i++)
		pixels[i] = 0xff808080;
	for (int32 s = 0; s < 2; s++) {
		if (shots[s] == nullptr)
			continue;
		int32 x0 = (int32)(frames[s].left - all.left);
		int32 y0 = (int32)(frames[s].top - all.top);
		int32 shotStride = shots[s]->BytesPerRow() / 4;
		const uint32* from = (const uint32*)shots[s]->Bits();
		for (int32 y = 0; y <= (int32)shots[s]->Bounds().bottom; y++) {
			memcpy(pixels + (y0 + y) * stride + x0, from + y * shotStride,
				((int32)shots[s]->Bounds().right + 1) * 4);
		}
		delete shots[s];
	}
	return together;
}

} // namespace


// Fields closed (marked item, focused, disabled, nothing marked, label
// aligned right, no label), then one open with its menu under it: a marked
// item, a disabled one and a separator.
TEST_F(MenuFieldTest, LooksRightClosedAndOpen)
{
	QuitWindow(fWindow);
	fWindow = new PaperWindow(BRect(100, 100, 419, 319));
	struct Field {
		const char* label;
		alignment align;
		float divider;
	};
	const Field fields[] = {{"Paper size: ", B_ALIGN_LEFT, 90}, {"Focused: ", B_ALIGN_LEFT, 90},
		{"Disabled: ", B_ALIGN_LEFT, 90}, {"Nothing: ", B_ALIGN_LEFT, 90},
		{"Right: ", B_ALIGN_RIGHT, 90}, {"", B_ALIGN_LEFT, 0}};
	BMenuField* made[6];
	for (int32 i = 0; i < 6; i++) {
		made[i] = new BMenuField(
			BRect(10, 10 + 34 * i, 309, 40 + 34 * i), nullptr, fields[i].label, PaperMenu());
		made[i]->SetDivider(fields[i].divider);
		made[i]->SetAlignment(fields[i].align);
		fWindow->AddChild(made[i]);
	}
	made[1]->MakeFocus(true);
	made[2]->SetEnabled(false);
	made[3]->Menu()->FindMarked()->SetMarked(false);
	made[5]->Menu()->SetTriggersEnabled(false);
	fField = made[0];
	ShowAndWait(fWindow);
	fMessenger = BMessenger(fWindow);
	BBitmap* closed = BWindowSnapshot::Take(fMessenger, kWait);
	ASSERT_NE(closed, nullptr);
	ExpectMatchesReference(*closed, "menu-fields", 16);
	delete closed;

	BMessenger menu = ClickOpen();
	BBitmap* open = Together(fMessenger, fWindow->Frame(), menu, MenuFrame(menu));
	ExpectMatchesReference(*open, "menu-field-open", 16);
	delete open;
	BInputInjector::KeyNamed(menu, "Escape");
	Closed(menu);
}


// `choose` opens the field and clicks the item through the window server;
// `expect` afterwards sees the choice. An item a person cannot choose
// fails the line.
TEST_F(MenuFieldTest, TheScriptedUserChoosesByLabel)
{
	struct Case {
		const char* script;
		const char* failure;
	};
	const Case cases[] = {
		{"wait Paper\nchoose \"Paper size\" Legal\nexpect \"Paper size: \" Legal\n"
		 "choose #1 B5\nexpect paper B5\n",
			""},
		{"wait Paper\nchoose \"Paper size: \" A5\n", "\"Paper size: \" offers no \"A5\""},
		{"wait Paper\nchoose \"Paper size: \" Tabloid\n", "\"Paper size: \" offers no \"Tabloid\""},
	};
	TempFolder folder;
	for (const Case& c : cases) {
		if (fWindow == nullptr)
			Build(BPoint(100, 100));
		std::string script = folder.MakeFile("script", c.script);
		ExpectScriptRun(script.c_str(), fMessenger, c.failure);
		fWindow = nullptr;
	}
}
