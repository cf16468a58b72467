// The paper type, colour and quality choices of the page setup window's
// "Option" tab: the slider's positions, defaults and resolution labels of
// the sample's media in colour and monochrome with the quality picture
// beside them, what loading does with stored values, a model add-on that
// cannot print colour, and the add-ons whose quality tables the dialogs
// refuse.

#include <gtest/gtest.h>

#include <memory>

#include <Bitmap.h>
#include <PrintJob.h>
#include <WindowServer.h>

#include "DriverHooks.h"
#include "PrinterAddon.h"
#include "QualityTables.h"
#include "SettingsExpectations.h"
#include "SetupRun.h"

using namespace JobSettingsSpace;

namespace {

// The resolution label is the fifth control of the "Option" tab.
std::string
ExpectResolution(const char* resolution)
{
	return std::string("expect #5 \"Resolution: ") + resolution + " dpi\"\n";
}

} // namespace


// A medium starts at its default, and a change of medium or of mode starts
// the new one at its default again; the label and the picture follow the
// slider, the monochrome qualities coming from the mono table. The chosen
// medium, mode and position are stored, and no resolution.
TEST(MediaQuality, SliderLabelAndPictureFollowMediumModeAndPosition)
{
	struct Step {
		const char* input;
		const char* position;
		const char* resolution;
		const SettingPicture* picture;
	} steps[] = {
		{"", "1", "360 x 360", &kQualityNormal},
		{"slide Quality 2\n", "2", "720 x 720", &kQualityBest},
		{"slide Quality 0\n", "0", "360 x 120", &kQualityPoor},
		{"choose \"Paper type\" \"360 Inkjet paper\"\n", "0", "360 x 360", &kQualityBest},
		{"choose \"Paper type\" \"Photo Quality Glossy film paper\"\n", "1", "1440 x 720",
			&kQualityBest},
		{"slide Quality 0\n", "0", "720 x 720", &kQualityNormal},
		{"choose \"Paper type\" \"Photo paper\"\nslide Quality 2\n", "2", "1440 x 720",
			&kQualityBest},
		{"choose \"Paper type\" \"Plain paper\"\n", "1", "360 x 360", &kQualityNormal},
		{"click Monochrome\n", "1", "480 x 240", &kQualityNormal},
		{"slide Quality 2\n", "2", "360 x 720", &kQualityBest},
		{"choose \"Paper type\" \"Iron-on cool Transfer paper\"\n", "1", "480 x 240",
			&kQualityNormal},
		{"slide Quality 2\n", "2", "360 x 720", &kQualityBest},
	};
	std::string script = "wait \"Page Setup\"\nselect tabview Option\n";
	int32 number = 0;
	for (const Step& step : steps) {
		script += step.input;
		script += std::string("expect Quality ") + step.position + "\n";
		script += ExpectResolution(step.resolution);
		script += "snapshot step-" + std::to_string(number++) + ".png\n";
	}
	script += "click Save\n";

	SetupRun run;
	BMessage settings;
	ScriptOutcome outcome = run.Window(SAMPLE_MODEL, 0, &settings, script);
	ASSERT_EQ(outcome.status, B_OK) << outcome.message.String();
	EXPECT_TRUE(Holds(settings, {{kPaperKind, 7}, {kPrintingColor, 0}, {kQuality, 2}}));
	EXPECT_FALSE(Has(settings, kXRes));
	EXPECT_FALSE(Has(settings, kYRes));
	for (int32 i = 0; i < number; i++) {
		std::unique_ptr<BBitmap> shown(
			ReadSnapshot(run.SnapshotPath(("step-" + std::to_string(i) + ".png").c_str())));
		ASSERT_NE(shown, nullptr);
		EXPECT_TRUE(ShowsPicture(*shown, *steps[i].picture, PageSetupFrames::Quality()))
			<< "step " << i;
		EXPECT_TRUE(ShowsPicture(*shown, i < 8 ? kModeColor : kModeMono, PageSetupFrames::Mode()))
			<< "step " << i;
	}
}


// A stored position valid for the stored medium is kept; one that is not
// (or none) gives the medium's default; a medium the menu does not have
// gives the first.
TEST(MediaQuality, LoadingKeepsAValidStoredPositionOnly)
{
	struct Case {
		int32 kind;
		int32 quality;
		bool colour;
		const char* medium;
		const char* position;
		const char* resolution;
	} cases[] = {
		{0, 2, true, "Plain paper", "2", "720 x 720"},
		{1, 2, true, "360 Inkjet paper", "0", "360 x 360"},
		{5, -1, true, "Photo Quality Glossy film paper", "1", "1440 x 720"},
		{4, 3, false, "Photo paper", "1", "720 x 720"},
		{0, 0, false, "Plain paper", "0", "360 x 120"},
		{8, 2, true, "Plain paper", "2", "720 x 720"},
	};
	for (const Case& c : cases) {
		BMessage settings;
		settings.AddInt32(kPaperKind.name, c.kind);
		settings.AddInt32(kQuality.name, c.quality);
		settings.AddBool(kPrintingColor.name, c.colour);
		SetupRun run;
		ScriptOutcome outcome = run.Window(SAMPLE_MODEL, 0, &settings,
			std::string("wait \"Page Setup\"\nselect tabview Option\n") + "expect \"Paper type\" \""
				+ c.medium + "\"\n" + "expect Color " + (c.colour ? "1" : "0") + "\n"
				+ "expect Quality " + c.position + "\n" + ExpectResolution(c.resolution)
				+ "click Save\n");
		EXPECT_EQ(outcome.status, B_OK) << outcome.message.String();
	}
}


// An add-on that cannot print colour: "Color" disabled and off whatever
// the settings ask, the grey can, the mono qualities; no feeder stores -1
// and no media list offers "Plain paper" alone.
TEST(MediaQuality, AnAddonWithoutColourForcesMonochrome)
{
	SetupRun run;
	BMessage settings;
	settings.AddBool(kPrintingColor.name, true);
	ScriptOutcome outcome = run.Window(SETUP_MODEL_MONO, 0, &settings,
		"wait \"Page Setup\"\n"
		"expect \"Paper feed\" \"paper feed\"\n"
		"select tabview Option\n"
		"expect \"Paper type\" \"Plain paper\"\n"
		"expect Color 0\n"
		"expect Color disabled\n"
		"expect Monochrome 1\n"
		"expect Quality 1\n"
			+ ExpectResolution("600 x 600") + "slide Quality 0\n" + ExpectResolution("300 x 150")
			+ "snapshot mono.png\n"
			  "click Save\n");
	ASSERT_EQ(outcome.status, B_OK) << outcome.message.String();
	EXPECT_TRUE(
		Holds(settings, {{kPaperFeeder, -1}, {kPaperKind, 0}, {kPrintingColor, 0}, {kQuality, 0}}));
	std::unique_ptr<BBitmap> shown(ReadSnapshot(run.SnapshotPath("mono.png")));
	ASSERT_NE(shown, nullptr);
	EXPECT_TRUE(ShowsPicture(*shown, kModeMono, PageSetupFrames::Mode()));
	// Two qualities: the first shows the normal picture.
	EXPECT_TRUE(ShowsPicture(*shown, kQualityNormal, PageSetupFrames::Quality()));
}


// An add-on whose quality tables do not serve every medium is refused as
// one that cannot be loaded: no window, no settings.
TEST(MediaQuality, AddonsWhoseTablesDoNotServeEveryMediumAreRefused)
{
	struct Case {
		const char* model;
		bool usable;
	} cases[] = {
		{SAMPLE_MODEL, true},
		{SETUP_MODEL_MONO, true},
		{SETUP_MODEL_NO_QUALITY_COLOR, false},
		{SETUP_MODEL_NO_INDEX_MONO, false},
		{SETUP_MODEL_SHORT_INDEX, false},
		{SETUP_MODEL_PAST_TABLE, false},
		{SETUP_MODEL_BAD_DEFAULT, false},
	};
	for (const Case& c : cases) {
		PrinterAddon addon;
		ASSERT_EQ(addon.LoadAddon(c.model), B_OK) << c.model;
		EXPECT_EQ(QualityTables::Usable(addon), c.usable) << c.model;
		if (c.usable)
			continue;
		TestPrinter printer(c.model, 0);
		BMessage given;
		int64 appearances = BWindowServer::LastAppearance();
		EXPECT_EQ(config_page(printer.Node(), &given), nullptr) << c.model;
		EXPECT_EQ(BWindowServer::LastAppearance(), appearances) << c.model;
	}
}
