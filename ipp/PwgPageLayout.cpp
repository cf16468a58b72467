#include "PwgPageLayout.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <Rect.h>

#include "SpoolFileHeader.h"

namespace {

// The standard sheets of the paper table's sizes, from A6 to Legal, that
// its rounded dimensions would otherwise miss.
const char* const kStandardSizes[] = {
	"iso_a6_105x148mm",
	"iso_a5_148x210mm",
	"iso_a4_210x297mm",
	"jis_b5_182x257mm",
	"iso_c6_114x162mm",
	"iso_dl_110x220mm",
	"jpn_hagaki_100x148mm",
	"na_index-4x6_4x6in",
	"na_5x7_5x7in",
	"na_index-5x8_5x8in",
	"na_invoice_5.5x8.5in",
	"na_govt-letter_8x10in",
	"na_executive_7.25x10.5in",
	"na_letter_8.5x11in",
	"na_legal_8.5x14in",
	"na_number-10_4.125x9.5in",
};

int32
PointsToMedia(float points)
{
	return (int32)lroundf(points * 2540.0f / 72.0f);
}

// The nearest standard size within the tolerance, else what libcups makes
// of the size (a standard size at its own small tolerance, or a custom one).
void
ChooseMedia(int32 width, int32 length, PwgPageLayout* layout)
{
	const pwg_media_t* best = nullptr;
	int32 bestDistance = PwgPageLayout::kSnapTolerance + 1;
	for (const char* name : kStandardSizes) {
		const pwg_media_t* media = pwgMediaForPWG(name);
		if (media == nullptr)
			continue;
		int32 distance = abs(media->width - width) + abs(media->length - length);
		if (abs(media->width - width) <= PwgPageLayout::kSnapTolerance
			&& abs(media->length - length) <= PwgPageLayout::kSnapTolerance
			&& distance < bestDistance) {
			best = media;
			bestDistance = distance;
		}
	}
	if (best == nullptr)
		best = pwgMediaForSize(width, length);
	// A custom size lives in a buffer of libcups that the next call reuses.
	layout->mediaName = best->pwg;
	layout->mediaWidth = best->width;
	layout->mediaLength = best->length;
}

} // namespace


PwgPageLayout
PwgPageLayout::Make(const SpoolFileHeader& job, int32 resolution)
{
	PwgPageLayout layout;
	layout.resolution = resolution;
	BRect paper = job.PaperRect();
	BRect printable = job.PrintableRect();
	float width = paper.Width();
	float height = paper.Height();

	// The frame's first pixel in points on the sheet turned into device
	// orientation: a quarter turn clockwise for landscape, counter-clockwise
	// when also rotated, half a turn for a rotated portrait page.
	float x = printable.left;
	float y = printable.top;
	bool rotate = job.Rotate180();
	if (job.Landscape()) {
		x = rotate ? printable.top : height - printable.bottom;
		y = rotate ? width - printable.right : printable.left;
		layout.orientation = rotate ? CUPS_ORIENT_270 : CUPS_ORIENT_90;
		float turned = width;
		width = height;
		height = turned;
	} else if (rotate) {
		x = width - printable.right;
		y = height - printable.bottom;
		layout.orientation = CUPS_ORIENT_180;
	}
	float scale = resolution / 72.0f;
	layout.left = (int32)lroundf(x * scale);
	layout.top = (int32)lroundf(y * scale);
	ChooseMedia(PointsToMedia(width), PointsToMedia(height), &layout);
	return layout;
}


bool
PwgPageLayout::MakeHeader(const char* type, int32 copies, int32 totalPages, const char* mediaType,
	cups_page_header2_t* header) const
{
	pwg_media_t media = {};
	media.pwg = mediaName.c_str();
	media.width = mediaWidth;
	media.length = mediaLength;
	if (!cupsRasterInitPWGHeader(
			header, &media, type, resolution, resolution, "one-sided", nullptr)) {
		return false;
	}
	header->NumCopies = (unsigned)copies;
	header->Orientation = orientation;
	// TotalPageCount in a PWG header.
	header->cupsInteger[0] = (unsigned)totalPages;
	if (mediaType != nullptr)
		snprintf(header->MediaType, sizeof(header->MediaType), "%s", mediaType);
	return true;
}
