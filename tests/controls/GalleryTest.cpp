// The look of the controls: every kind in its normal, focused, disabled
// and on states, one window per kind, compared as one sheet with a
// reference image; and nothing a control shows is cut off by its frame.

#include <memory>

#include <gtest/gtest.h>

#include <Control.h>
#include <TabView.h>
#include <WindowSnapshot.h>

#include "Gallery.h"
#include "PixelCanvas.h"
#include "ReferenceImage.h"
#include "WindowTestSupport.h"

namespace {

const int32 kSheetWidth = 420;
const int32 kGap = 4;

}	// namespace


TEST(Gallery, LooksLikeItsReference)
{
	std::vector<std::unique_ptr<BBitmap>> shots;
	int32 height = 0;
	for (GalleryKind kind : GalleryKinds()) {
		BWindow* window = NewGalleryWindow(kind);
		ShowAndWait(window);
		shots.emplace_back(BWindowSnapshot::Take(BMessenger(window), kWait));
		QuitWindow(window);
		ASSERT_NE(shots.back(), nullptr);
		ASSERT_EQ(shots.back()->Bounds().Width() + 1, kSheetWidth);
		height += (int32)shots.back()->Bounds().Height() + 1 + kGap;
	}
	PixelCanvas sheet(kSheetWidth, height - kGap);
	sheet.Fill(0xff404040);
	float y = 0;
	for (const auto& shot : shots) {
		sheet.Draw([&](BView* view) { view->DrawBitmap(shot.get(), BPoint(0, y)); });
		y += shot->Bounds().Height() + 1 + kGap;
	}
	ExpectMatchesReference(*sheet.Bitmap(), "choices-sliders-tabs", 16);
}


// Labels, marks, bars and tabs all fit: each control's preferred size is
// within its frame, and a tab view's tabs within its width.
TEST(Gallery, EveryControlFitsItsFrame)
{
	for (GalleryKind kind : GalleryKinds()) {
		BWindow* window = NewGalleryWindow(kind);
		window->Lock();
		for (BView* view : GalleryControls(window)) {
			BRect bounds = view->Bounds();
			if (BControl* control = dynamic_cast<BControl*>(view)) {
				float width;
				float height;
				control->GetPreferredSize(&width, &height);
				EXPECT_LE(width, bounds.Width() + 1) << control->Label();
				EXPECT_LE(height, bounds.Height()) << control->Label();
			} else if (BTabView* tabs = dynamic_cast<BTabView*>(view)) {
				EXPECT_LE(tabs->TabFrame(tabs->CountTabs() - 1).right, bounds.right)
					<< tabs->Name();
			}
		}
		window->Quit();
	}
}
