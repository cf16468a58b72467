// The look of text controls: normal, focused with the caret, disabled,
// with a selection, and a centred label over a frame lower than the field,
// in one window, compared with reference images before and after the
// keyboard moves to the selection.

#include <gtest/gtest.h>

#include <Autolock.h>
#include <Bitmap.h>
#include <InputInjector.h>
#include <TextControl.h>
#include <TextView.h>
#include <WindowSnapshot.h>

#include "ReferenceImage.h"
#include "WindowTestSupport.h"

namespace {

const float kDivider = 70;

BTextControl*
AddField(BWindow* window, float top, const char* label, const char* text)
{
	BTextControl* field =
		new BTextControl(BRect(10, top, 200, top + 19), nullptr, label, text, nullptr);
	field->SetDivider(kDivider);
	window->AddChild(field);
	return field;
}

// Window coordinates of the point between the characters at offset.
BPoint
Between(BWindow* window, BTextControl* field, int32 offset)
{
	BAutolock lock(window);
	float height;
	BTextView* text = field->TextView();
	BPoint point = text->PointAt(offset, &height);
	return window->ConvertFromScreen(text->ConvertToScreen(point + BPoint(0, height / 2)));
}

} // namespace


TEST(TextControlLook, NormalFocusedDisabledAndSelected)
{
	TestWindow* window = new TestWindow(BRect(100, 100, 309, 239), "Text fields");
	AddField(window, 10, "Normal:", "Letter");
	BTextControl* focused = AddField(window, 35, "Focused:", "A4 210x297");
	AddField(window, 60, "Disabled:", "99")->SetEnabled(false);
	BTextControl* selected = AddField(window, 85, "Selected:", "User-define");
	// As the job setup window's last page field: a centred label, divider
	// 20, in a frame of eleven rows.
	BTextControl* last =
		new BTextControl(BRect(kDivider - 10, 115, 150, 125), nullptr, "To", "12", nullptr);
	last->SetDivider(20);
	last->SetAlignment(B_ALIGN_CENTER, B_ALIGN_LEFT);
	window->AddChild(last);
	ShowAndWait(window);
	BMessenger messenger(window);

	ASSERT_EQ(BInputInjector::Click(messenger, Between(window, focused, 2)), B_OK);
	BBitmap* caret = BWindowSnapshot::Take(messenger);
	ASSERT_NE(caret, nullptr);
	ExpectMatchesReference(*caret, "text-controls-focused", 16);
	delete caret;

	ASSERT_EQ(BInputInjector::Click(messenger, Between(window, selected, 0)), B_OK);
	for (int i = 0; i < 4; i++)
		ASSERT_EQ(BInputInjector::KeyNamed(messenger, "Shift+Right"), B_OK);
	BBitmap* selection = BWindowSnapshot::Take(messenger);
	ASSERT_NE(selection, nullptr);
	ExpectMatchesReference(*selection, "text-controls-selected", 16);
	delete selection;

	// The low frame grew about its middle to the field's height.
	{
		BAutolock lock(window);
		BRect frame = last->Frame();
		EXPECT_NEAR(frame.top + frame.bottom, 115 + 125, 1);
		EXPECT_EQ(frame.Height(), last->TextView()->Frame().Height());
	}
	QuitWindow(window);
}
