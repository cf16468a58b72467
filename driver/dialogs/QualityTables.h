#pragma once

// The quality tables of a model add-on as the setup dialogs read them: the
// colour or the monochrome pair (the quality rows, and one index row per
// medium that says which stretch of them the medium offers). A dialog uses
// an add-on only when Usable() says its tables serve every medium the
// dialog offers; from then on no row is read outside its table.

#include <ModelAddon.h>

class PrinterAddon;

class QualityTables {
public:
	QualityTables(const PrinterAddon& addon, bool colour);

	// For a medium below CountMedia(), of an add-on that is Usable().
	const ModelQualityIndexRow& IndexRow(int32 medium) const { return fIndex[medium]; }
	// The quality row at slider position p of the medium.
	const ModelQualityRow& Row(int32 medium, int32 position) const
	{
		return fRows[fIndex[medium].first + position];
	}

	// The media the dialogs offer: the rows of the add-on's media list, or
	// one ("Plain paper") when it has none or an empty one.
	static int32 CountMedia(const PrinterAddon& addon);
	// Whether the add-on has all four tables and, in both pairs, an index
	// row for every medium that offers at least one quality row, all within
	// the quality table, with its default among them.
	static bool Usable(const PrinterAddon& addon);

private:
	static bool Covers(const ModelQualityIndexRow* index, int32 indexRows,
		const ModelQualityRow* rows, int32 qualityRows, int32 media);

	const ModelQualityRow* fRows;
	const ModelQualityIndexRow* fIndex;
};
