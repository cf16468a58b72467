/*
 * Picks the colour or the monochrome pair of an add-on's tables and tells beforehand whether reads
 * through them stay in bounds. The constructor checks nothing, so Usable() has to pass first; it
 * tests both pairs, since the user may switch mode later.
 */
#include "QualityTables.h"

#include "PrinterAddon.h"

QualityTables::QualityTables(const PrinterAddon& addon, bool colour) :
	fRows(colour ? addon.SupportQualityColor() : addon.SupportQualityMono()),
	fIndex(colour ? addon.SupportQualityIndexColor() : addon.SupportQualityIndexMono())
{
}


int32
QualityTables::CountMedia(const PrinterAddon& addon)
{
	const ModelListRow* media = addon.SupportPaperMedia();
	int32 count = 0;
	while (media != nullptr && media[count].id >= 0)
		count++;
	return count > 0 ? count : 1;
}


bool
QualityTables::Usable(const PrinterAddon& addon)
{
	int32 media = CountMedia(addon);
	return Covers(addon.SupportQualityIndexColor(), addon.CountQualityIndexColor(),
			   addon.SupportQualityColor(), addon.CountQualityColor(), media)
		&& Covers(addon.SupportQualityIndexMono(), addon.CountQualityIndexMono(),
			addon.SupportQualityMono(), addon.CountQualityMono(), media);
}


bool
QualityTables::Covers(const ModelQualityIndexRow* index, int32 indexRows,
	const ModelQualityRow* rows, int32 qualityRows, int32 media)
{
	if (index == nullptr || rows == nullptr || indexRows < media)
		return false;
	for (int32 m = 0; m < media; m++) {
		const ModelQualityIndexRow& row = index[m];
		// Subtracting avoids an overflow that first + count could have: with 10 quality rows and a
		// count of 4, first may be 6 at most.
		if (row.first < 0 || row.count < 1 || row.first > qualityRows - row.count
			|| row.defaultOffset < 0 || row.defaultOffset >= row.count)
			return false;
	}
	return true;
}
