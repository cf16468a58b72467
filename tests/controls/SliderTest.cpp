// Sliders worked by real input: drags of the thumb and presses on the bar
// through the window server, arrow keys to the focus; their limits and the
// frame they need.

#include <memory>

#include <gtest/gtest.h>

#include <Slider.h>

#include "ControlWindow.h"
#include "DialogSliders.h"

namespace {

// The printer setup's memory slider and the preview's zoom slider, in
// their dialogs' frames.
class SliderTest : public ControlWindowTest {
protected:
	void SetUp() override
	{
		Open(BRect(100, 100, 399, 199));
		fMemory = NewMemorySlider(BRect(10, 20, 202, 55));
		fMemory->SetModificationMessage(new BMessage('modi'));
		fZoom = NewZoomSlider(BRect(210, 8, 290, 28), "Scaling");
		fWindow->AddChild(fMemory);
		fWindow->AddChild(fZoom);
		Show();
	}

	int32 Value(BSlider* slider)
	{
		return Read([&] { return slider->Value(); });
	}

	// The centre of the thumb, in window coordinates.
	BPoint Thumb(BSlider* slider)
	{
		BRect thumb = Read([&] { return slider->ThumbFrame(); });
		return At(slider,
			BPoint(floorf((thumb.left + thumb.right) / 2), floorf((thumb.top + thumb.bottom) / 2)));
	}

	// A point of the bar, x from the bar's left end.
	BPoint OnBar(BSlider* slider, float x)
	{
		BRect bar = Read([&] { return slider->BarFrame(); });
		return At(slider, BPoint(bar.left + x, floorf((bar.top + bar.bottom) / 2)));
	}

	BSlider* fMemory = nullptr;
	BSlider* fZoom = nullptr;
};

} // namespace


// Dragged past either end, the thumb stops there: the value follows the
// pointer with a modification message at each change, and the release
// sends the slider's message once, with the limit.
TEST_F(SliderTest, DraggedToItsEndSendsTheLimit)
{
	struct Case {
		float dx;
		int32 value;
	} cases[] = {{-400, 0}, {400, 100}};
	for (const Case& c : cases) {
		BPoint from = Thumb(fMemory);
		BInputInjector::Drag(fMessenger, from, from + BPoint(c.dx, 3), 8);
		EXPECT_EQ(Value(fMemory), c.value);
		std::vector<SentMessage> sent = TakeSent();
		ASSERT_GE(sent.size(), 2u);
		EXPECT_EQ(sent.back(), (SentMessage{'memo', c.value, "Physical memory used"}));
		sent.pop_back();
		EXPECT_EQ(sent.back(), (SentMessage{'modi', c.value, "Physical memory used"}));
		for (size_t i = 0; i < sent.size(); i++) {
			EXPECT_EQ(sent[i].what, (uint32)'modi');
			if (i > 0) {
				EXPECT_EQ(sent[i].value < sent[i - 1].value, c.dx < 0) << i;
			}
		}
	}
}


// A press on the bar brings the thumb there; a press on the thumb that does
// not move changes nothing and sends nothing.
TEST_F(SliderTest, APressOnTheBarMovesTheThumbThere)
{
	float length = Read([&] { return fMemory->BarFrame().Width(); });
	BInputInjector::Click(fMessenger, OnBar(fMemory, roundf(length / 4)));
	EXPECT_EQ(Value(fMemory), 25);
	EXPECT_EQ(TakeSent(),
		(std::vector<SentMessage>{
			{'modi', 25, "Physical memory used"}, {'memo', 25, "Physical memory used"}}));
	BInputInjector::Click(fMessenger, Thumb(fMemory));
	EXPECT_EQ(Value(fMemory), 25);
	EXPECT_TRUE(TakeSent().empty());
}


// The press gave the slider the focus; each arrow key steps the value by
// the key increment, stops at the limits and sends the message.
TEST_F(SliderTest, ArrowKeysStepByTheKeyIncrement)
{
	BInputInjector::Click(fMessenger, Thumb(fMemory));
	for (const char* key : {"Left", "Down", "Right", "Up", "Up"})
		Key(key);
	EXPECT_EQ(Value(fMemory), 100);
	EXPECT_EQ(TakeSent(),
		(std::vector<SentMessage>{{'memo', 90, "Physical memory used"},
			{'memo', 80, "Physical memory used"}, {'memo', 90, "Physical memory used"},
			{'memo', 100, "Physical memory used"}}));
}


TEST_F(SliderTest, ADisabledSliderIgnoresInput)
{
	fWindow->Lock();
	fMemory->SetEnabled(false);
	fWindow->Unlock();
	BPoint from = Thumb(fMemory);
	BInputInjector::Drag(fMessenger, from, from - BPoint(100, 0));
	BInputInjector::Click(fMessenger, OnBar(fMemory, 0));
	Key("Left");
	EXPECT_EQ(Value(fMemory), 100);
	EXPECT_TRUE(TakeSent().empty());
}


// The value stays within the limits whatever sets it.
TEST_F(SliderTest, LimitsHoldTheValue)
{
	struct Case {
		int32 minimum;
		int32 maximum;
		int32 set;
		int32 value;
		int32 shownMaximum;
	} cases[] = {
		{0, 2, 1, 1, 2},
		{0, 2, 7, 2, 2},
		{0, 0, -3, 0, 0},
		{10, 5, 0, 10, 10},
		{5, 500, 1000, 500, 500},
	};
	fWindow->Lock();
	for (const Case& c : cases) {
		fZoom->SetLimits(c.minimum, c.maximum);
		fZoom->SetValue(c.set);
		int32 minimum;
		int32 maximum;
		fZoom->GetLimits(&minimum, &maximum);
		EXPECT_EQ(fZoom->Value(), c.value) << c.set;
		EXPECT_EQ(maximum, c.shownMaximum);
	}
	fZoom->SetLimits(0, 100);
	fZoom->SetValue(40);
	fZoom->SetLimits(50, 60);
	EXPECT_EQ(fZoom->Value(), 50);
	fZoom->SetPosition(1);
	EXPECT_EQ(fZoom->Value(), 60);
	fWindow->Unlock();
}


// A frame too short for the label, the bar and the limit labels grows
// downwards; one tall enough, as the dialogs' quality slider has, stays.
TEST_F(SliderTest, AFrameTooShortGrowsToShowEverything)
{
	BRect zoom = Read([&] { return fZoom->Frame(); });
	EXPECT_EQ(zoom.LeftTop(), BPoint(210, 8));
	EXPECT_EQ(zoom.Width(), 80);
	EXPECT_GT(zoom.Height(), 20);
	float needed;
	fZoom->GetPreferredSize(nullptr, &needed);
	EXPECT_EQ(zoom.Height(), needed);

	std::unique_ptr<BSlider> quality(NewQualitySlider(BRect(118, 20, 238, 65), "Quality: ", 3, 1));
	EXPECT_EQ(quality->Frame(), BRect(118, 20, 238, 65));
}
