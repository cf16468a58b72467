/*
 * Each run writes a script to a file, starts the scripted user on it, opens the dialog on the
 * calling thread and then collects the script's outcome. Start must come before the dialog opens
 * and Stop after it has ended, an order Play keeps for both kinds of run. Snapshots are then
 * searched, pixel by pixel, for a setting's picture inside frames given in window coordinates.
 */
#include "SetupRun.h"

#include <Bitmap.h>
#include <PaperGeometry.h>
#include <PngCodec.h>
#include <ScriptedUser.h>
#include <TabView.h>

#include "BitmapPixels.h"
#include "DriverHooks.h"
#include "PageSetupWindow.h"
#include "PrinterAddon.h"
#include "PrinterInfo.h"


TestPrinter::TestPrinter(const char* model, uint8 unit) :
	fNode(fFolder.Path().c_str())
{
	PrinterInfo info;
	info.PrinterModel(model);
	info.Unit(unit);
	EXPECT_EQ(info.Write(&fNode), B_OK);
}


SetupRun::SetupRun() = default;


void
SetupRun::Start(const std::string& script)
{
	std::string path = fFolder.MakeFile("script", script);
	BString error;
	EXPECT_EQ(BScriptedUser::Start(path.c_str(), fFolder.Path().c_str(), &error), B_OK)
		<< error.String();
}


ScriptOutcome
SetupRun::Stop()
{
	ScriptOutcome outcome;
	outcome.status = BScriptedUser::Stop(&outcome.message);
	return outcome;
}


ScriptOutcome
SetupRun::ConfigPage(
	const char* model, uint8 unit, BMessage* given, const std::string& script, BMessage** result)
{
	// The printer's folder and node must last until the dialog is done, so it is a local that
	// outlives Play.
	TestPrinter printer(model, unit);
	return Play(script, [&] { *result = config_page(printer.Node(), given); });
}


ScriptOutcome
SetupRun::Window(const char* model, uint8 unit, BMessage* settings, const std::string& script)
{
	PrinterAddon addon;
	EXPECT_EQ(addon.LoadAddon(model), B_OK);
	return Play(script, [&] { (new PageSetupWindow(&addon, unit))->Go(settings); });
}


BBitmap*
ReadSnapshot(const std::string& path)
{
	std::string error;
	BBitmap* bitmap = BPngCodec::Read(path.c_str(), BPngCodec::kMaxPixels, &error);
	EXPECT_NE(bitmap, nullptr) << path << ": " << error;
	return bitmap;
}


namespace {

// Whether the picture placed at (left, top) matches every snapshot pixel in
// clip; *compared counts them.
bool
MatchesAt(const BBitmap& snapshot, const SettingPicture& picture, int32 left, int32 top, BRect clip,
	int32* compared)
{
	*compared = 0;
	for (int32 y = 0; y < picture.height; y++) {
		for (int32 x = 0; x < picture.width; x++) {
			// Pixels outside clip are passed over, not counted as differences, so a picture cut
			// off by the frame can still match. A placement with few or no compared pixels also
			// returns true, which is why the caller checks the count.
			if (!clip.Contains(BPoint(left + x, top + y)))
				continue;
			if (OpaquePixelAt(&snapshot, left + x, top + y) != picture.PixelAt(x, y))
				return false;
			(*compared)++;
		}
	}
	return true;
}

// The container of a tab view's tabs in the window: the tab view at (5, 5),
// its container inside its edge, below the tabs.
BPoint
TabOrigin()
{
	BTabView probe(BRect(0, 0, 100, 100), "probe");
	return BPoint(6, 6 + probe.TabHeight());
}

BRect
InTab(BRect frame)
{
	BPoint origin = TabOrigin();
	return frame.OffsetByCopy(origin.x, origin.y);
}

} // namespace


::testing::AssertionResult
ShowsPicture(const BBitmap& snapshot, const SettingPicture& picture, BRect frame)
{
	BRect clip = frame & snapshot.Bounds();
	for (int32 top = (int32)clip.top; top <= (int32)clip.bottom; top++) {
		for (int32 left = (int32)clip.left; left <= (int32)clip.right; left++) {
			int32 compared;
			// At least three quarters of the picture must have been compared: a 32 by 32 picture
			// has 1024 pixels and needs 768 of them.
			if (MatchesAt(snapshot, picture, left, top, clip, &compared)
				&& compared * 4 >= picture.width * picture.height * 3)
				return ::testing::AssertionSuccess();
		}
	}
	return ::testing::AssertionFailure()
		<< picture.name << " is not shown in BRect(" << frame.left << ", " << frame.top << ", "
		<< frame.right << ", " << frame.bottom << ")";
}


BRect
PageSetupFrames::PrintStyle()
{
	// Taking the tab height off here cancels the one InTab adds, so the bottom stays at 299 + 6 =
	// 305 in the window whatever the font, while the top moves with the tabs.
	float tabHeight = TabOrigin().y - 6;
	return InTab(BRect(10, 75, 163, 299 - tabHeight));
}


BRect
PageSetupFrames::PageOrder()
{
	return InTab(BRect(185, 83, 282, 133));
}


BRect
PageSetupFrames::Mode()
{
	return InTab(BRect(20, 109, 52, 141));
}


BRect
PageSetupFrames::Quality()
{
	return InTab(BRect(20, 200, 88, 268));
}


SampleLimits::SampleLimits(uint8 unit)
{
	// Unit 1 gives centimetres and every other value inches; 1260 dots become 3.5 inches, 360 to
	// the inch.
	auto convert = [unit](
					   uint32 dots) { return unit == 1 ? ScreenToCm(dots) : ScreenToInch(dots); };
	minWidth = convert(1260);
	minHeight = convert(1260);
	maxWidth = convert(3420);
	maxHeight = convert(15840);
}
