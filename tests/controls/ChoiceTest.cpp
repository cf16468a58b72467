// Check boxes and radio buttons worked by real input: clicks through the
// window server and keys to the focus.

#include <map>

#include <gtest/gtest.h>

#include <Box.h>
#include <CheckBox.h>
#include <RadioButton.h>

#include "ControlWindow.h"

namespace {

class CheckBoxTest : public ControlWindowTest {
protected:
	void SetUp() override
	{
		Open(BRect(100, 100, 319, 179));
		fCollate = new BCheckBox(
			BRect(10, 10, 200, 30), "collate", "Collate copies", new BMessage('MSG0'));
		fDisabled =
			new BCheckBox(BRect(10, 40, 200, 60), "reverse", "Reverse order", new BMessage('MSG1'));
		fDisabled->SetEnabled(false);
		fWindow->AddChild(fCollate);
		fWindow->AddChild(fDisabled);
		Show();
	}

	int32 Value(BControl* control)
	{
		return Read([&] { return control->Value(); });
	}

	BCheckBox* fCollate = nullptr;
	BCheckBox* fDisabled = nullptr;
};

} // namespace


TEST_F(CheckBoxTest, TogglesByClickAndSendsTheNewValue)
{
	Click(fCollate);
	EXPECT_EQ(Value(fCollate), B_CONTROL_ON);
	Click(fCollate);
	EXPECT_EQ(Value(fCollate), B_CONTROL_OFF);
	EXPECT_EQ(TakeSent(),
		(std::vector<SentMessage>{{'MSG0', 1, "Collate copies"}, {'MSG0', 0, "Collate copies"}}));

	// A press counts only when it is released over the box.
	BInputInjector::MouseDown(fMessenger, Centre(fCollate));
	BInputInjector::MouseMoved(fMessenger, BPoint(5, 70), B_PRIMARY_MOUSE_BUTTON);
	BInputInjector::MouseUp(fMessenger, BPoint(5, 70));
	EXPECT_EQ(Value(fCollate), B_CONTROL_OFF);
	EXPECT_TRUE(TakeSent().empty());
}


TEST_F(CheckBoxTest, TogglesBySpaceAndEnterWhenFocused)
{
	Key("Tab");
	EXPECT_TRUE(Read([&] { return fCollate->IsFocus(); }));
	Key("Space");
	EXPECT_EQ(Value(fCollate), B_CONTROL_ON);
	Key("Enter");
	EXPECT_EQ(Value(fCollate), B_CONTROL_OFF);
	EXPECT_EQ(TakeSent(),
		(std::vector<SentMessage>{{'MSG0', 1, "Collate copies"}, {'MSG0', 0, "Collate copies"}}));
	// The disabled box is not on the way round.
	Key("Tab");
	EXPECT_TRUE(Read([&] { return fCollate->IsFocus(); }));
}


TEST_F(CheckBoxTest, ADisabledCheckBoxIgnoresClicks)
{
	Click(fDisabled);
	EXPECT_EQ(Value(fDisabled), B_CONTROL_OFF);
	EXPECT_TRUE(TakeSent().empty());
}


namespace {

// "Portrait" and "Landscape" in one box, "Color" and "Monochrome" in
// another, as the page setup dialog has them.
class RadioButtonTest : public ControlWindowTest {
protected:
	void SetUp() override
	{
		Open(BRect(100, 100, 339, 219));
		BBox* orientation = new BBox(BRect(10, 10, 229, 55), nullptr);
		orientation->SetLabel("Orientation");
		BBox* colour = new BBox(BRect(10, 60, 229, 105), nullptr);
		colour->SetLabel("Color");
		Add(orientation, BRect(13, 20, 100, 35), "Portrait", 'MSG2');
		Add(orientation, BRect(118, 20, 214, 35), "Landscape", 'MSG3');
		Add(colour, BRect(13, 20, 100, 35), "Color", 'msg=');
		Add(colour, BRect(118, 20, 214, 35), "Monochrome", 'msg=');
		fButtons["Portrait"]->SetValue(B_CONTROL_ON);
		fButtons["Color"]->SetValue(B_CONTROL_ON);
		fWindow->AddChild(orientation);
		fWindow->AddChild(colour);
		Show();
	}

	void Add(BBox* box, BRect frame, const char* label, uint32 what)
	{
		fButtons[label] = new BRadioButton(frame, nullptr, label, new BMessage(what));
		box->AddChild(fButtons[label]);
	}

	// The labels of the buttons that are on.
	std::vector<std::string> On()
	{
		return Read([&] {
			std::vector<std::string> on;
			for (auto& [label, button] : fButtons) {
				if (button->Value() == B_CONTROL_ON)
					on.push_back(label);
			}
			return on;
		});
	}

	std::map<std::string, BRadioButton*> fButtons;
};

} // namespace


// Turning one on turns off the other of its box only; one that is on stays
// on when clicked again and sends nothing.
TEST_F(RadioButtonTest, AreExclusiveInOneParentAndIndependentInTwo)
{
	struct Step {
		const char* click;
		std::vector<std::string> on;
		std::vector<SentMessage> sent;
	};
	const Step steps[] = {
		{"Landscape", {"Color", "Landscape"}, {{'MSG3', 1, "Landscape"}}},
		{"Monochrome", {"Landscape", "Monochrome"}, {{'msg=', 1, "Monochrome"}}},
		{"Monochrome", {"Landscape", "Monochrome"}, {}},
		{"Portrait", {"Monochrome", "Portrait"}, {{'MSG2', 1, "Portrait"}}},
		{"Color", {"Color", "Portrait"}, {{'msg=', 1, "Color"}}},
	};
	for (const Step& step : steps) {
		SCOPED_TRACE(step.click);
		Click(fButtons[step.click]);
		EXPECT_EQ(On(), step.on);
		EXPECT_EQ(TakeSent(), step.sent);
	}
}


TEST_F(RadioButtonTest, SpaceTurnsTheFocusedOneOnAndSetValueKeepsTheGroupExclusive)
{
	// Tab order follows the view tree: Portrait, Landscape, Color, ...
	Key("Tab");
	Key("Tab");
	Key("Space");
	EXPECT_EQ(On(), (std::vector<std::string>{"Color", "Landscape"}));
	EXPECT_EQ(TakeSent(), (std::vector<SentMessage>{{'MSG3', 1, "Landscape"}}));

	fWindow->Lock();
	fButtons["Monochrome"]->SetValue(B_CONTROL_ON);
	fWindow->Unlock();
	EXPECT_EQ(On(), (std::vector<std::string>{"Landscape", "Monochrome"}));
	EXPECT_TRUE(TakeSent().empty());
}
