// Scroll bars and the keyboard: a bar takes the keyboard for a target that
// does not (a picture) and scrolls it; the bar of a list, which scrolls
// itself with its keys, and a bar with nothing to scroll stay out of the
// Tab order.

#include <gtest/gtest.h>

#include <ListView.h>
#include <ScrollBar.h>
#include <ScrollView.h>
#include <StringItem.h>

#include "ControlWindow.h"

namespace {

class ScrollBarKeysTest : public ControlWindowTest {
protected:
	void SetUp() override
	{
		Open(BRect(100, 100, 399, 259));
		fList = new BListView(BRect(10, 10, 100, 60), "list");
		for (const char* model : {"Tanager T7", "Kestrel K2", "Heron H5", "Plover P1", "Wren W3"})
			fList->AddItem(new BStringItem(model));
		fWindow->AddChild(
			new BScrollView("list scroll", fList, B_FOLLOW_LEFT | B_FOLLOW_TOP, 0, false, true));
		fPicture = new BView(BRect(140, 10, 239, 109), "picture", B_FOLLOW_NONE, B_WILL_DRAW);
		BScrollView* scroll = new BScrollView(
			"picture scroll", fPicture, B_FOLLOW_LEFT | B_FOLLOW_TOP, 0, true, true);
		fWindow->AddChild(scroll);
		fVertical = scroll->ScrollBar(B_VERTICAL);
		fHorizontal = scroll->ScrollBar(B_HORIZONTAL);
		fVertical->SetRange(0, 300);
		fVertical->SetSteps(10, 80);
		fHorizontal->SetSteps(10, 80);
		Show();
	}

	BView* Focus()
	{
		return Read([&] { return fWindow->CurrentFocus(); });
	}
	BPoint Scrolled()
	{
		return Read([&] { return fPicture->Bounds().LeftTop(); });
	}

	BListView* fList = nullptr;
	BView* fPicture = nullptr;
	BScrollBar* fVertical = nullptr;
	BScrollBar* fHorizontal = nullptr;
};

} // namespace


TEST_F(ScrollBarKeysTest, ABarTakesTheKeysForATargetThatDoesNot)
{
	Key("Tab");
	EXPECT_EQ(Focus(), fList);
	Key("Tab");
	EXPECT_EQ(Focus(), fVertical);
	const struct {
		const char* key;
		float top;
	} steps[] = {{"Down", 10}, {"PageDown", 90}, {"Up", 80}, {"PageUp", 0}, {"End", 300},
		{"Down", 300}, {"Home", 0}};
	for (const auto& step : steps) {
		Key(step.key);
		EXPECT_EQ(Scrolled(), BPoint(0, step.top)) << step.key;
		EXPECT_EQ(Read([&] { return fVertical->Value(); }), step.top) << step.key;
	}
	// The horizontal bar has nothing to scroll yet: Tab goes round.
	Key("Tab");
	EXPECT_EQ(Focus(), fList);
	Key("Shift+Tab");
	EXPECT_EQ(Focus(), fVertical);

	Read([&] {
		fHorizontal->SetRange(0, 50);
		return 0;
	});
	Key("Tab");
	EXPECT_EQ(Focus(), fHorizontal);
	Key("End");
	EXPECT_EQ(Scrolled(), BPoint(50, 0));
	// A bar left with nothing to scroll gives the focus up.
	Read([&] {
		fHorizontal->SetRange(0, 0);
		return 0;
	});
	EXPECT_EQ(Focus(), nullptr);
}
