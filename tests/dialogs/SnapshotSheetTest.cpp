// Writes the snapshot sheet of the setting pictures for a person to look
// at: every picture (and the driver's icons, drawn with them) at its size and
// four times as large, then every picture view in every state, each with its
// name.

#include <stdio.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <Bitmap.h>
#include <Font.h>
#include <PngCodec.h>
#include <View.h>

#include "PageOrderView.h"
#include "PagePrintStyleView.h"
#include "PictureBitmap.h"
#include "PrintingModeView.h"
#include "PrintingQualityView.h"
#include "SettingPictures.h"
#include "ZentrovaLargeIcon.h"
#include "ZentrovaMiniIcon.h"

namespace {

const float kGap = 16;
const float kLabelHeight = 16;

// Items laid out left to right in rows, each with a label under it.
class Sheet {
public:
	Sheet(float width, float height) :
		fBitmap(BRect(0, 0, width - 1, height - 1), B_RGBA32, true),
		fRoot(new BView(fBitmap.Bounds(), "sheet", B_FOLLOW_NONE, B_WILL_DRAW))
	{
		fBitmap.AddChild(fRoot);
		fRoot->SetHighColor(168, 168, 168);
		fRoot->FillRect(fRoot->Bounds());
		fRoot->SetFont(be_plain_font);
	}

	bool IsValid() const { return fBitmap.IsValid(); }
	const BBitmap* Bitmap() const { return &fBitmap; }

	// The top-left corner of the next item of the given size.
	BPoint Place(float width, float height, const std::string& label)
	{
		BPoint where(fX, fY);
		fRoot->SetHighColor(0, 0, 0);
		fRoot->DrawString(label.c_str(), BPoint(fX, fY + height + kLabelHeight - 4));
		fX += std::max(width, fRoot->StringWidth(label.c_str())) + kGap;
		fRowHeight = std::max(fRowHeight, height + kLabelHeight);
		return where;
	}

	void NextRow()
	{
		fX = kGap;
		fY += fRowHeight + kGap;
		fRowHeight = 0;
	}

	void Picture(const SettingPicture& picture, float scale)
	{
		BBitmap bitmap(BRect(0, 0, picture.width - 1, picture.height - 1), B_CMAP8);
		bitmap.SetBits(picture.bits, (int32)picture.size, 0, B_CMAP8);
		float width = picture.width * scale, height = picture.height * scale;
		char label[64];
		snprintf(label, sizeof(label), "%s%s", picture.name, scale > 1 ? " x4" : "");
		BPoint at = Place(width, height, label);
		// Over the sheet, so that an icon's transparent pixels show it.
		fRoot->SetDrawingMode(B_OP_OVER);
		fRoot->DrawBitmap(&bitmap, BRect(at.x, at.y, at.x + width - 1, at.y + height - 1));
		fRoot->SetDrawingMode(B_OP_COPY);
	}

	// A picture view as a dialog holds it, drawn in place.
	void View(BView* view, const std::string& label)
	{
		BPoint at = Place(view->Frame().Width() + 1, view->Frame().Height() + 1, label);
		view->MoveTo(at);
		fRoot->AddChild(view);
		view->Draw(view->Bounds());
		view->Sync();
	}

private:
	BBitmap fBitmap;
	BView* fRoot;
	float fX = kGap;
	float fY = kGap;
	float fRowHeight = 0;
};

std::string
StyleName(bool first, const char* yes, const char* no)
{
	return first ? yes : no;
}

} // namespace

TEST(SnapshotSheet, ShowsEveryPictureAndEveryViewState)
{
	Sheet sheet(1920, 1560);
	ASSERT_TRUE(sheet.IsValid());
	const SettingPicture* all[] = {&kPortraitStandard, &kPortraitCentered, &kLandscapeStandard,
		&kLandscapeCentered, &kCollateNormal, &kCollateReverse, &kNoCollateNormal,
		&kNoCollateReverse, &kQualityPoor, &kQualityNormal, &kQualityBest, &kModeColor, &kModeMono};
	const SettingPicture icons[] = {
		SettingPicture::Of<ZentrovaLargeIconSpace>("large icon"),
		SettingPicture::Of<ZentrovaMiniIconSpace>("mini icon"),
	};
	for (const SettingPicture* picture : all)
		sheet.Picture(*picture, 1);
	for (const SettingPicture& icon : icons)
		sheet.Picture(icon, 1);
	sheet.NextRow();
	for (size_t i = 0; i < 13; i++) {
		sheet.Picture(*all[i], 4);
		if (i == 3 || i == 7)
			sheet.NextRow();
	}
	sheet.NextRow();

	for (bool portrait : {true, false}) {
		for (bool standard : {true, false}) {
			sheet.View(new PagePrintStyleView(BRect(0, 0, 119, 119), portrait, standard),
				StyleName(portrait, "portrait", "landscape")
					+ StyleName(standard, ", standard", ", centred"));
		}
	}
	// The page setup dialog's frame, a little smaller than the picture.
	for (bool collate : {true, false}) {
		for (bool reverse : {false, true}) {
			sheet.View(new PageOrderView(BRect(0, 0, 97, 50), collate, reverse),
				StyleName(collate, "collate", "no collate")
					+ StyleName(reverse, ", reverse", ", normal"));
		}
	}
	sheet.View(new PrintingModeView(BRect(0, 0, 32, 32), true), "colour");
	sheet.View(new PrintingModeView(BRect(0, 0, 32, 32), false), "mono");
	for (const SettingPicture& icon : icons)
		sheet.Picture(icon, 4);
	sheet.NextRow();
	const uint8 qualities[][2] = {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 3}, {4, 0},
		{4, 1}, {4, 2}, {4, 3}, {4, 4}};
	for (const uint8* q : qualities) {
		char label[32];
		snprintf(label, sizeof(label), "range %d, value %d", q[0], q[1]);
		sheet.View(new PrintingQualityView(BRect(0, 0, 68, 68), q[0], q[1]), label);
	}

	std::string folder = SNAPSHOT_FOLDER;
	mkdir(folder.c_str(), 0755);
	std::string path = folder + "/setting-pictures.png";
	ASSERT_EQ(BPngCodec::Write(sheet.Bitmap(), path.c_str()), B_OK) << path;
	printf("snapshot sheet: %s\n", path.c_str());
}
