/*
 * Holds the fixed table that ties each picture's names, description, size and ground colour to the
 * function that draws it. AllArtwork hands out the one shared table, and drawing happens only when
 * a caller uses an entry's draw pointer.
 */
#include "Artwork.h"

#include "Drawings.h"

namespace {

// Ground of the four printable area pictures; the other pictures use kPanel, except the two icons,
// which are transparent.
const rgb_color kWhite = {255, 255, 255, 255};
const rgb_color kPanel = {216, 216, 216, 255};

// Expands to two initialisers, holder and path: PICTURE(QualityPoor) gives
// "QualityPoorBitmapSpace" and "driver/dialogs/pictures/QualityPoorBitmap". The icons spell theirs
// out because they live in another folder.
#define PICTURE(name) #name "BitmapSpace", "driver/dialogs/pictures/" #name "Bitmap"

} // namespace


const std::vector<Artwork>&
AllArtwork()
{
	// Built on the first call and kept until the program ends, so the returned reference stays
	// valid. Values follow the field order of Artwork, width before height.
	static const std::vector<Artwork> sArtwork = {
		{PICTURE(PortraitStandard),
			"Printer, sheet with an upright letter, standard printable area", 115, 115, kWhite,
			DrawPortraitStandard},
		{PICTURE(PortraitCentered), "Printer, sheet with an upright letter, centred printable area",
			115, 115, kWhite, DrawPortraitCentered},
		{PICTURE(LandscapeStandard),
			"Printer, sheet with the letter turned sideways, standard printable area", 115, 115,
			kWhite, DrawLandscapeStandard},
		{PICTURE(LandscapeCentered),
			"Printer, sheet with the letter turned sideways, centred printable area", 115, 115,
			kWhite, DrawLandscapeCentered},
		{PICTURE(CollateNReverse), "Two collated stacks of sheets 1, 2, 3, pages in normal order",
			105, 55, kPanel, DrawCollateNormal},
		{PICTURE(CollateReverse), "Two collated stacks of sheets 3, 2, 1, pages in reverse order",
			105, 55, kPanel, DrawCollateReverse},
		{PICTURE(NCollateNReverse), "Three uncollated stacks 1-1, 2-2, 3-3, pages in normal order",
			105, 55, kPanel, DrawNoCollateNormal},
		{PICTURE(NCollateReverse), "Three uncollated stacks 3-3, 2-2, 1-1, pages in reverse order",
			105, 55, kPanel, DrawNoCollateReverse},
		{PICTURE(QualityPoor), "Ink falling onto a page, pale and sparse", 68, 68, kPanel,
			DrawQualityPoor},
		{PICTURE(QualityNormal), "Ink falling onto a page in full colour", 68, 68, kPanel,
			DrawQualityNormal},
		{PICTURE(QualityBest), "Ink falling onto a page in full colour, under a magnifying glass",
			68, 68, kPanel, DrawQualityBest},
		{PICTURE(PrintingModeColor), "A paint can with coloured stripes", 32, 32, kPanel,
			DrawModeColor},
		{PICTURE(PrintingModeMono), "A grey paint can", 32, 32, kPanel, DrawModeMono},
		{"ZentrovaLargeIconSpace", "tools/resources/ZentrovaLargeIcon",
			"The driver's large icon: a printer with a printed sheet", 32, 32, B_TRANSPARENT_32_BIT,
			DrawLargeIcon},
		{"ZentrovaMiniIconSpace", "tools/resources/ZentrovaMiniIcon",
			"The driver's mini icon: a printer with a printed sheet", 16, 16, B_TRANSPARENT_32_BIT,
			DrawMiniIcon},
	};
	return sArtwork;
}
