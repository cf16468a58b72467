// The gallery window: every kind of control in its normal, focused,
// disabled and on states, compared with a reference image; nothing a
// control shows is cut off by its frame; and a keyboard alone reaches and
// works every control in it.

#include <memory>

#include <gtest/gtest.h>

#include <Box.h>
#include <Font.h>
#include <ListItem.h>
#include <ListView.h>
#include <ScriptedUser.h>
#include <ScrollBar.h>
#include <ScrollView.h>
#include <StringView.h>
#include <TabView.h>
#include <TextControl.h>
#include <TextView.h>
#include <WindowSnapshot.h>

#include "ControlWindow.h"
#include "Gallery.h"
#include "PixelCanvas.h"
#include "ReferenceImage.h"
#include "TempFolder.h"

namespace {

BWindow*
NewGalleryWindow()
{
	BWindow* window = new BWindow(GalleryFrame(), "Gallery", B_TITLED_WINDOW, B_NOT_RESIZABLE);
	AddGallery(window);
	return window;
}

BRect
InWindow(BView* view)
{
	BWindow* window = view->Window();
	return window->ConvertFromScreen(view->ConvertToScreen(view->Bounds()));
}

// What a control, tab view, list, string view or box shows fits its frame:
// a control's preferred frame, a text control's text, the tabs, each row,
// a string view's text, a box's label with the room on either side that
// it starts in from the border.
void
ExpectFits(BView* view)
{
	BRect bounds = view->Bounds();
	const char* name = view->Name() != nullptr ? view->Name() : "";
	if (BControl* control = dynamic_cast<BControl*>(view)) {
		float width;
		float height;
		control->GetPreferredSize(&width, &height);
		EXPECT_LE(width, bounds.Width()) << name;
		EXPECT_LE(height, bounds.Height()) << name;
	}
	if (BTextControl* field = dynamic_cast<BTextControl*>(view)) {
		BTextView* text = field->TextView();
		EXPECT_LE(text->PointAt(text->TextLength()).x, text->TextRect().right) << name;
	} else if (BTabView* tabs = dynamic_cast<BTabView*>(view)) {
		EXPECT_LE(tabs->TabFrame(tabs->CountTabs() - 1).right, bounds.right) << name;
	} else if (BListView* list = dynamic_cast<BListView*>(view)) {
		for (int32 i = 0; i < list->CountItems(); i++)
			EXPECT_LE(list->ItemAt(i)->Width(), bounds.Width() + 1) << name << " " << i;
	} else if (BStringView* string = dynamic_cast<BStringView*>(view)) {
		// One of them shows how a text too long is cut off.
		if (strcmp(name, "clipped") != 0) {
			EXPECT_LE(string->StringWidth(string->Text()), bounds.Width() + 1) << name;
		}
	} else if (BBox* box = dynamic_cast<BBox*>(view)) {
		if (box->Label() != nullptr) {
			EXPECT_LE(be_bold_font->StringWidth(box->Label()) + 20, bounds.Width()) << box->Label();
		}
	}
}

// What the scroll bars show when the window closes: the three bars of
// their own, then the bar of the focused list and how far that list is
// scrolled.
struct Scrolled {
	float normal = -1;
	float focused = -1;
	float disabled = -1;
	float listBar = -1;
	float list = -1;
};

class GalleryWindow : public ControlWindow {
public:
	GalleryWindow(std::vector<SentMessage>* log, DeletionRecord* record, Scrolled* scrolled) :
		ControlWindow(GalleryFrame(), "Gallery", log, record),
		fScrolled(scrolled)
	{
		AddGallery(this);
	}

	bool QuitRequested() override
	{
		auto value = [&](const char* name) {
			return static_cast<BScrollBar*>(FindView(name))->Value();
		};
		fScrolled->normal = value("bar normal");
		fScrolled->focused = value("bar focused");
		fScrolled->disabled = value("bar disabled");
		BScrollView* scroll = static_cast<BScrollView*>(FindView("list focused scroll"));
		fScrolled->listBar = scroll->ScrollBar(B_VERTICAL)->Value();
		fScrolled->list = scroll->Target()->Bounds().top;
		return true;
	}

private:
	Scrolled* fScrolled;
};

} // namespace


// A window has one focus: the focused state of each kind is the window's
// snapshot with that control focused, put over the control's place in the
// snapshot without a focus.
TEST(Gallery, LooksLikeItsReference)
{
	BWindow* window = NewGalleryWindow();
	ShowAndWait(window);
	BMessenger messenger(window);
	std::unique_ptr<BBitmap> whole(BWindowSnapshot::Take(messenger, kWait));
	ASSERT_NE(whole, nullptr);
	BRect bounds = whole->Bounds();
	PixelCanvas sheet((int32)bounds.Width() + 1, (int32)bounds.Height() + 1);
	sheet.Draw([&](BView* view) { view->DrawBitmap(whole.get(), BPoint(0, 0)); });
	window->Lock();
	std::vector<BView*> focused = GalleryFocused(window);
	window->Unlock();
	// Buttons, check boxes, radio buttons, text controls, menu fields, both
	// sliders, tab views, lists and scroll bars.
	EXPECT_EQ(focused.size(), 10u);
	for (BView* view : focused) {
		window->Lock();
		view->MakeFocus(true);
		BRect frame = InWindow(view);
		window->Unlock();
		std::unique_ptr<BBitmap> shot(BWindowSnapshot::Take(messenger, kWait));
		ASSERT_NE(shot, nullptr);
		sheet.Draw([&](BView* canvas) { canvas->DrawBitmap(shot.get(), frame, frame); });
	}
	QuitWindow(window);
	ExpectMatchesReference(*sheet.Bitmap(), "gallery", 16);
}


// Labels, marks, bars, fields, rows and tabs all fit their frames.
TEST(Gallery, EveryControlFitsItsFrame)
{
	BWindow* window = NewGalleryWindow();
	window->Lock();
	for (BView* view : GalleryViews(window))
		ExpectFits(view);
	window->Quit();
}


// Tab goes round every enabled control once, in the order of the view
// tree, past the disabled ones and into the tab in front; Shift-Tab goes
// back. Space works the focused control, the arrows move values, rows,
// tabs and menu items, Page Down and End the bars; Enter chooses in an
// open menu, commits a text field and presses the default button.
TEST(Gallery, AKeyboardAloneReachesAndWorksEveryControl)
{
	TempFolder folder;
	std::string script = folder.MakeFile("script",
		"wait Gallery\n"
		"key Tab\nkey Space\n"
		"key Tab\nkey Space\n"
		"key Tab\nkey Space\n"
		"key Tab\nkey Space\nexpect \"check normal\" 1\n"
		"key Tab\nkey Space\nexpect \"check focused\" 1\n"
		"key Tab\nkey Space\nexpect \"check on\" 0\n"
		"key Tab\nkey Space\nexpect \"radio normal\" 1\nexpect \"radio on\" 0\n"
		"key Tab\nkey Space\nexpect \"radio normal\" 0\n"
		"key Tab\nkey Space\nexpect \"radio focused\" 0\nexpect \"radio on\" 1\n"
		"key Tab\nkey A\nkey 5\n"
		"key Tab\nkey B\nkey 5\nexpect \"text normal\" A5\n"
		"key Tab\nkey x\nkey 7\nkey Enter\nexpect \"text focused\" B5\n"
		"expect \"text right\" 7\n"
		"key Tab\nkey Space\nkey Down\nkey Enter\nexpect \"menu normal\" B5\n"
		"key Tab\nkey Up\nkey Up\nkey Enter\nexpect \"menu focused\" Legal\n"
		"key Tab\nkey Down\nkey Escape\nexpect \"menu unlabelled\" A4\n"
		"key Tab\nkey Right\nexpect \"block normal\" 101\n"
		"key Tab\nkey Left\nexpect \"block focused\" 99\n"
		"key Tab\nkey Right\nexpect \"triangle normal\" 3\n"
		"key Tab\nkey Left\nexpect \"triangle focused\" 1\n"
		"key Tab\nkey Right\nkey Space\nexpect \"tabs focused\" Option\n"
		"key Tab\nkey Space\nexpect rotate 1\n"
		"key Tab\nkey Left\nkey Space\nexpect \"tabs normal\" Print\n"
		"key Tab\nkey Space\nexpect collate 1\n"
		"key Tab\nkey Down\nkey Down\nkey Down\nexpect \"list focused\" \"Wren W3\"\n"
		"key Tab\nkey Up\nexpect \"list normal\" \"Tanager T7\"\n"
		"key Tab\nkey Right\nkey PageDown\n"
		"key Tab\nkey End\n"
		"key Tab\nkey Space\n"
		"key Shift+Tab\nkey Home\n"
		"key Shift+Tab\nkey Left\nkey Enter\n"
		"close\n");
	BString error;
	ASSERT_EQ(BScriptedUser::Start(script.c_str(), nullptr, &error), B_OK) << error.String();
	std::vector<SentMessage> sent;
	DeletionRecord record;
	Scrolled scrolled;
	(new GalleryWindow(&sent, &record, &scrolled))->Show();
	record.Wait();
	BString message;
	EXPECT_EQ(BScriptedUser::Stop(&message), B_OK) << message.String();
	EXPECT_EQ(sent,
		(std::vector<SentMessage>{{'bnor', 0, "Normal"}, {'bfoc', 0, "Focused"},
			{'bdef', 0, "Default"}, {'cnor', 1, "Normal"}, {'cfoc', 1, "Focused"},
			{'con ', 0, "On"}, {'rnor', 1, "Normal"}, {'rfoc', 1, "Focused"}, {'ron ', 1, "On"},
			{'tnor', 0, "Normal: "}, {'tfoc', 0, "Focused: "}, {'trig', 0, "Right: "},
			{'bdef', 0, "Default"}, {'mnor', 4, ""}, {'mfoc', 1, ""}, {'bsl0', 101, "Normal"},
			{'bsl1', 99, "Focused"}, {'tsl0', 3, "Normal"}, {'tsl1', 1, "Focused"},
			{'rota', 1, "Rotate 180 degree"}, {'coll', 1, "Collate copies"}, {'lfoc', 2, ""},
			{'lfoc', 3, ""}, {'lfoc', 4, ""}, {'lnor', 0, ""}, {'bnor', 0, "Normal"},
			{'bdef', 0, "Default"}}));
	EXPECT_EQ(scrolled.normal, 45);
	EXPECT_EQ(scrolled.focused, 0);
	EXPECT_EQ(scrolled.disabled, 0);
	EXPECT_GT(scrolled.list, 0);
	EXPECT_EQ(scrolled.listBar, scrolled.list);
}
