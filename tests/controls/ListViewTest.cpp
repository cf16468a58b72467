// List views in scroll views through real input: a click selects a row,
// one below the last row selects none, both sending the selection
// message; a double click or Enter sends the invocation message; Up and
// Down move the selection and keep it in sight; the bar follows the rows;
// the look; and the scripted user's `select`.

#include <string.h>

#include <gtest/gtest.h>

#include <InputInjector.h>
#include <ListView.h>
#include <Message.h>
#include <ScrollBar.h>
#include <ScrollView.h>
#include <StringItem.h>
#include <WindowSnapshot.h>

#include "ReferenceImage.h"
#include "TempFolder.h"
#include "WindowTestSupport.h"

namespace {

const char* const kModels[] = {
	"Tanager T7", "Kestrel K2", "Heron H5", "Plover P1", "Wren W3", "Finch F8", "Dunlin D4"};

// A message the list sent, with its first "index" (-1 for none).
struct Sent {
	uint32 what;
	int32 index;

	bool operator==(const Sent& other) const { return what == other.what && index == other.index; }
};

void
PrintTo(const Sent& sent, std::ostream* os)
{
	*os << "{'" << (char)(sent.what >> 24) << (char)(sent.what >> 16) << (char)(sent.what >> 8)
		<< (char)sent.what << "', " << sent.index << "}";
}

class ModelWindow : public TestWindow {
public:
	ModelWindow() :
		TestWindow(BRect(100, 100, 479, 219), "Printer")
	{
	}

	void MessageReceived(BMessage* message) override
	{
		int32 index = -1;
		message->FindInt32("index", &index);
		fSent.push_back({message->what, index});
	}

	std::vector<Sent> fSent;
};

// The model list of the printer setup window: a list (15, 20, 263, 95) in
// a scroll view with a vertical bar, selection message 'MSG1',
// invocation message 'invk'.
class ListViewTest : public ::testing::Test {
protected:
	void Build(int32 count)
	{
		fWindow = new ModelWindow;
		fList = new BListView(BRect(15, 20, 263, 95), "Model");
		for (int32 i = 0; i < count; i++)
			fList->AddItem(new BStringItem(kModels[i]));
		fList->SetSelectionMessage(new BMessage('MSG1'));
		fList->SetInvocationMessage(new BMessage('invk'));
		fWindow->AddChild(new BScrollView(
			"scroll_view", fList, B_FOLLOW_LEFT | B_FOLLOW_TOP, 0, false, true, B_FANCY_BORDER));
		ShowAndWait(fWindow);
		fMessenger = BMessenger(fWindow);
	}

	void TearDown() override
	{
		if (fWindow != nullptr)
			QuitWindow(fWindow);
	}

	// A point of the list (in its own coordinates) in the window's.
	BPoint InWindow(BPoint point)
	{
		fWindow->Lock();
		BPoint where = fWindow->ConvertFromScreen(fList->ConvertToScreen(point));
		fWindow->Unlock();
		return where;
	}

	BPoint RowCentre(int32 index)
	{
		fWindow->Lock();
		BRect frame = fList->ItemFrame(index);
		fWindow->Unlock();
		return InWindow(BPoint(40, floorf((frame.top + frame.bottom) / 2)));
	}

	// The selection, and the messages since the last call.
	int32 Selection(std::vector<Sent>* sent = nullptr)
	{
		WaitIdle(fWindow);
		fWindow->Lock();
		int32 selection = fList->CurrentSelection();
		if (sent != nullptr)
			*sent = fWindow->fSent;
		fWindow->fSent.clear();
		fWindow->Unlock();
		return selection;
	}

	ModelWindow* fWindow = nullptr;
	BListView* fList = nullptr;
	BMessenger fMessenger;
};

} // namespace


TEST_F(ListViewTest, AClickSelectsARowAndOneBelowTheLastSelectsNone)
{
	Build(2);
	std::vector<Sent> sent;
	BInputInjector::Click(fMessenger, RowCentre(1));
	EXPECT_EQ(Selection(&sent), 1);
	EXPECT_EQ(sent, (std::vector<Sent>{{'MSG1', 1}}));

	BPoint below = InWindow(BPoint(40, 60));
	BInputInjector::Click(fMessenger, below);
	EXPECT_EQ(Selection(&sent), -1);
	EXPECT_EQ(sent, (std::vector<Sent>{{'MSG1', -1}}));
	// Nothing changes the second time, so nothing is sent.
	BInputInjector::Click(fMessenger, below);
	EXPECT_EQ(Selection(&sent), -1);
	EXPECT_TRUE(sent.empty());

	// A double click on a row selects it, then invokes it.
	BPoint first = RowCentre(0);
	BInputInjector::Click(fMessenger, first);
	BInputInjector::MouseDown(fMessenger, first, B_PRIMARY_MOUSE_BUTTON, 2);
	BInputInjector::MouseUp(fMessenger, first);
	EXPECT_EQ(Selection(&sent), 0);
	EXPECT_EQ(sent, (std::vector<Sent>{{'MSG1', 0}, {'invk', 0}}));
}


// Up and Down step through the rows, scrolling the selected one into
// sight; Home and End go to the ends; Enter invokes.
TEST_F(ListViewTest, ArrowKeysMoveTheSelectionAndKeepItInSight)
{
	Build(7);
	BInputInjector::Click(fMessenger, RowCentre(0));
	struct Step {
		const char* key;
		int32 selection;
	};
	const Step steps[] = {{"Down", 1}, {"Down", 2}, {"Down", 3}, {"Down", 4}, {"Down", 5},
		{"Up", 4}, {"End", 6}, {"Down", 6}, {"Home", 0}, {"Up", 0}};
	std::vector<Sent> sent;
	int32 previous = Selection(&sent);
	for (const Step& step : steps) {
		BInputInjector::KeyNamed(fMessenger, step.key);
		EXPECT_EQ(Selection(&sent), step.selection) << step.key;
		std::vector<Sent> expected;
		if (step.selection != previous)
			expected.push_back({'MSG1', step.selection});
		EXPECT_EQ(sent, expected) << step.key;
		previous = step.selection;
		fWindow->Lock();
		BRect bounds = fList->Bounds();
		BRect row = fList->ItemFrame(step.selection);
		EXPECT_TRUE(row.top >= bounds.top && row.bottom <= bounds.bottom) << step.key;
		EXPECT_EQ(fList->ScrollBar(B_VERTICAL)->Value(), bounds.top);
		fWindow->Unlock();
	}
	BInputInjector::KeyNamed(fMessenger, "Enter");
	Selection(&sent);
	EXPECT_EQ(sent, (std::vector<Sent>{{'invk', 0}}));
}


// The bar's range is how far the rows reach below the list, and its
// proportion the part in sight; rows added or removed change both.
TEST_F(ListViewTest, TheScrollBarFollowsTheRows)
{
	Build(2);
	fWindow->Lock();
	BScrollBar* bar = fList->ScrollBar(B_VERTICAL);
	float visible = fList->Bounds().Height() + 1;
	float row = fList->ItemAt(0)->Height();
	float min, max;
	bar->GetRange(&min, &max);
	EXPECT_EQ(max, 0);
	EXPECT_EQ(bar->Proportion(), 1);
	for (int32 i = 2; i < 7; i++)
		fList->AddItem(new BStringItem(kModels[i]));
	bar->GetRange(&min, &max);
	EXPECT_EQ(max, 7 * row - visible);
	EXPECT_FLOAT_EQ(bar->Proportion(), visible / (7 * row));
	delete fList->RemoveItem(6);
	bar->GetRange(&min, &max);
	EXPECT_EQ(max, 6 * row - visible);
	fWindow->Unlock();
}


// A focused list with a selection and more rows than it shows, and beside
// it one without the focus, with a disabled row.
TEST_F(ListViewTest, LooksRightWithASelection)
{
	Build(7);
	fWindow->Lock();
	BListView* other = new BListView(BRect(300, 20, 360, 95), "Other");
	for (int32 i = 0; i < 3; i++)
		other->AddItem(new BStringItem(kModels[i]));
	other->ItemAt(1)->SetEnabled(false);
	other->Select(2);
	fWindow->AddChild(new BScrollView(
		"other_scroll", other, B_FOLLOW_LEFT | B_FOLLOW_TOP, 0, false, true, B_FANCY_BORDER));
	fWindow->Unlock();
	BInputInjector::Click(fMessenger, RowCentre(1));
	WaitIdle(fWindow);
	BBitmap* snapshot = BWindowSnapshot::Take(fMessenger, kWait);
	ASSERT_NE(snapshot, nullptr);
	ExpectMatchesReference(*snapshot, "list-view", 16);
	delete snapshot;
}


// `select` clicks a row in sight, or the nearest one in sight and then
// arrow keys to a row out of sight.
TEST_F(ListViewTest, TheScriptedUserSelectsByText)
{
	struct Case {
		const char* script;
		const char* failure;
	};
	const Case cases[] = {
		{"wait Printer\nselect Model \"Kestrel K2\"\nexpect Model \"Kestrel K2\"\n"
		 "select Model \"Dunlin D4\"\nexpect Model \"Dunlin D4\"\n"
		 "select Model \"Tanager T7\"\nexpect Model \"Tanager T7\"\n",
			""},
		{"wait Printer\nselect Model Albatross\n", "\"Model\" offers no \"Albatross\""},
	};
	TempFolder folder;
	for (const Case& c : cases) {
		Build(7);
		std::string script = folder.MakeFile("script", c.script);
		ExpectScriptRun(script.c_str(), fMessenger, c.failure);
		fWindow = nullptr;
	}
}
