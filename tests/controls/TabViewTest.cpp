// Tab views worked by real input: a click on a tab shows that tab's view
// and hides the others, the keyboard moves between tabs, and the tabs and
// the container have the room the dialogs' layouts count on.

#include <gtest/gtest.h>

#include <Box.h>
#include <CheckBox.h>
#include <TabView.h>

#include "ControlWindow.h"

namespace {

const char* const kLabels[] = {"Print", "Options", "Utilities"};

// The page setup's tab view frame, three tabs, each holding a borderless
// box with a check box at the same place.
class TabViewTest : public ControlWindowTest {
protected:
	void SetUp() override
	{
		Open(BRect(100, 100, 516, 478));
		fTabs = new BTabView(BRect(5, 5, 412, 328), "tabview");
		fWindow->AddChild(fTabs);
		for (int32 i = 0; i < 3; i++) {
			BBox* contents = new BBox(BRect(0, 0, 405, 321 - fTabs->TabHeight()), nullptr,
				B_FOLLOW_ALL, B_WILL_DRAW, B_NO_BORDER);
			fChecks[i] =
				new BCheckBox(BRect(10, 10, 200, 30), nullptr, kLabels[i], new BMessage('chek'));
			contents->AddChild(fChecks[i]);
			BTab* tab = new BTab;
			fTabs->AddTab(contents, tab);
			tab->SetLabel(kLabels[i]);
		}
		Show();
	}

	void ClickTab(int32 index)
	{
		BRect frame = Read([&] { return fTabs->TabFrame(index); });
		BInputInjector::Click(fMessenger,
			At(fTabs,
				BPoint(floorf((frame.left + frame.right) / 2),
					floorf((frame.top + frame.bottom) / 2))));
	}

	// Which tabs' views are shown.
	std::vector<bool> Shown()
	{
		return Read([&] {
			std::vector<bool> shown;
			for (int32 i = 0; i < fTabs->CountTabs(); i++)
				shown.push_back(!fTabs->ViewForTab(i)->IsHidden());
			return shown;
		});
	}

	BTabView* fTabs = nullptr;
	BCheckBox* fChecks[3] = {};
};

} // namespace


// Each click shows the clicked tab's view only: the click at the check
// boxes' common place reaches the shown one's alone.
TEST_F(TabViewTest, ATabClickShowsThatTabsViewOnly)
{
	EXPECT_EQ(Read([&] { return fTabs->Selection(); }), 0);
	for (int32 index : {2, 1, 1, 0}) {
		SCOPED_TRACE(index);
		ClickTab(index);
		EXPECT_EQ(Read([&] { return fTabs->Selection(); }), index);
		std::vector<bool> shown(3, false);
		shown[index] = true;
		EXPECT_EQ(Shown(), shown);
		Click(fChecks[index]);
		EXPECT_EQ(TakeSent(), (std::vector<SentMessage>{{'chek', 1, kLabels[index]}}));
		Click(fChecks[index]);
		TakeSent();
	}
}


TEST_F(TabViewTest, ADisabledTabIgnoresClicks)
{
	fWindow->Lock();
	fTabs->TabAt(1)->SetEnabled(false);
	fWindow->Unlock();
	ClickTab(1);
	EXPECT_EQ(Read([&] { return fTabs->Selection(); }), 0);
	EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}


// Tab reaches the tab view first; arrows move the focus tab, skipping a
// disabled one, and Space selects it. A selection that hides the focus
// brings it to the tab view.
TEST_F(TabViewTest, TheKeyboardMovesBetweenTabs)
{
	fWindow->Lock();
	fTabs->TabAt(1)->SetEnabled(false);
	fWindow->Unlock();
	Key("Tab");
	EXPECT_TRUE(Read([&] { return fTabs->IsFocus(); }));
	Key("Right");
	EXPECT_EQ(Read([&] { return fTabs->FocusTab(); }), 2);
	EXPECT_EQ(Read([&] { return fTabs->Selection(); }), 0);
	Key("Space");
	EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));

	Key("Tab");
	EXPECT_TRUE(Read([&] { return fChecks[2]->IsFocus(); }));
	fWindow->Lock();
	fTabs->Select(0);
	fWindow->Unlock();
	EXPECT_TRUE(Read([&] { return fTabs->IsFocus(); }));
	Key("Left");
	Key("Enter");
	EXPECT_EQ(Read([&] { return fTabs->Selection(); }), 0);
}


// The container lies inside the frame below the tabs, exactly the size
// the dialogs make the tabs' views: the tab view's width less 2, its
// height less the tab height and 2.
TEST_F(TabViewTest, TheContainerHasTheRoomTheDialogsGiveTheirTabs)
{
	float height = Read([&] { return fTabs->TabHeight(); });
	EXPECT_GT(height, 14);
	EXPECT_EQ(
		Read([&] { return fTabs->ContainerView()->Frame(); }), BRect(1, height + 1, 406, 322));
	EXPECT_EQ(Read([&] { return fTabs->ViewForTab(0)->Frame(); }), BRect(0, 0, 405, 321 - height));
}


// The widths of a short and a long label's tabs in each style.
TEST(TabWidths, FollowTheirStyle)
{
	auto widths = [](button_width style) {
		BTabView tabs(BRect(0, 0, 600, 100), "tabs", style);
		for (const char* label : {"Print", "Cartridges and heads"}) {
			BTab* tab = new BTab;
			tabs.AddTab(new BView(BRect(0, 0, 10, 10), label, 0, 0), tab);
		}
		EXPECT_EQ(tabs.TabFrame(1).left, tabs.TabFrame(0).right + 1);
		return std::make_pair(tabs.TabFrame(0).Width(), tabs.TabFrame(1).Width());
	};
	auto [fixedShort, fixedLong] = widths(B_WIDTH_FIXED);
	auto [usualShort, usualLong] = widths(B_WIDTH_AS_USUAL);
	auto [labelShort, labelLong] = widths(B_WIDTH_FROM_LABEL);
	auto [widestShort, widestLong] = widths(B_WIDTH_FROM_WIDEST);
	EXPECT_EQ(fixedShort, fixedLong);
	EXPECT_LT(labelShort, fixedShort);
	EXPECT_GT(labelLong, fixedLong);
	EXPECT_EQ(usualShort, fixedShort);
	EXPECT_EQ(usualLong, labelLong);
	EXPECT_EQ(widestShort, labelLong);
	EXPECT_EQ(widestLong, labelLong);
}
