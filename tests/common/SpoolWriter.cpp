/*
 * Builds spool files in memory and puts them on disk for tests. Settings and pictures are
 * flattened to byte strings, which SpoolBytes joins behind a 28-byte header; the result stays a
 * plain string, so a caller can alter it before WriteFileBytes stores it. TempFolder supplies a
 * directory that lives as long as the object.
 */
#include "SpoolWriter.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <ftw.h>

#include <DataIO.h>

const char* const kRequiredSpoolKeys[17] = {
	"paper_rect", "printable_rect", "internal_copies", "scaling", "xres", "yres",
	"internal_paper_kind", "internal_paper_feeder", "internal_collate_order",
	"internal_reverse_order", "internal_rotate_180", "internal_printing_color",
	"internal_preview", "first_page", "last_page", "internal_printable_style",
	"internal_orientation",
};

BMessage
MakeJobSettings()
{
	BMessage settings('okok');
	settings.AddRect("paper_rect", BRect(0, 0, 612, 792));
	settings.AddRect("printable_rect", BRect(8, 8, 603, 752));
	settings.AddInt32("internal_copies", 3);
	settings.AddFloat("scaling", 100);
	settings.AddInt64("xres", 720);
	settings.AddInt64("yres", 360);
	settings.AddInt32("internal_paper_kind", 2);
	settings.AddInt32("internal_paper_feeder", 1);
	settings.AddBool("internal_collate_order", true);
	settings.AddBool("internal_reverse_order", true);
	settings.AddBool("internal_rotate_180", false);
	settings.AddBool("internal_printing_color", true);
	settings.AddBool("internal_preview", false);
	settings.AddInt32("first_page", 1);
	settings.AddInt32("last_page", 2147483647);
	settings.AddBool("internal_printable_style", false);
	settings.AddInt32("internal_orientation", 1);
	return settings;
}

namespace {

template<typename T>
void
Append(std::string& bytes, T value)
{
	// Copies the value's in-memory bytes, so numbers land in the host's byte order with no padding
	// between them.
	bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

std::string
FlattenMessage(const BMessage& message)
{
	BMallocIO io;
	message.Flatten(&io);
	return std::string(static_cast<const char*>(io.Buffer()), io.BufferLength());
}

}	// namespace

std::string
FlattenPicture(BPicture* picture)
{
	BMallocIO io;
	picture->Flatten(&io);
	return std::string(static_cast<const char*>(io.Buffer()), io.BufferLength());
}

std::string
SpoolBytes(const BMessage& settings, const std::vector<SpoolPage>& pages,
	int32 headerPageCount)
{
	std::string body = FlattenMessage(settings);
	std::string bytes;
	Append<int32>(bytes, 1);
	// Written as given and never compared with pages.size(), so header and records can be made to
	// disagree.
	Append<int32>(bytes, headerPageCount);
	// Offset of the first page record: 4 + 4 + 8 + 12 header bytes, then the settings. A 500-byte
	// body gives 528.
	Append<int64>(bytes, 28 + (int64)body.size());
	bytes.append(12, '\0');
	bytes += body;
	for (size_t i = 0; i < pages.size(); i++) {
		bytes.append(60, '\x5a');
		const BRect& f = pages[i].frame;
		Append<float>(bytes, f.left);
		Append<float>(bytes, f.top);
		Append<float>(bytes, f.right);
		Append<float>(bytes, f.bottom);
		bytes += FlattenPicture(pages[i].picture);
	}
	return bytes;
}

bool
WriteFileBytes(const std::string& path, const std::string& bytes)
{
	FILE* file = fopen(path.c_str(), "wb");
	if (file == nullptr)
		return false;
	bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
	// fclose runs even after a short write, and its result counts because buffered data may fail
	// only when flushed.
	return fclose(file) == 0 && ok;
}

TempFolder::TempFolder()
{
	// mkdtemp replaces the X's in place, so this must be a writable array. On failure fPath stays
	// empty and the destructor removes nothing.
	char pattern[] = "/tmp/zentrova-test-XXXXXX";
	if (mkdtemp(pattern) != nullptr)
		fPath = pattern;
}

static int
RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
	// A nonzero result stops the nftw walk.
	return remove(path);
}

TempFolder::~TempFolder()
{
	// FTW_DEPTH visits contents before their directory, which remove needs empty; FTW_PHYS keeps
	// the walk from following symbolic links.
	if (!fPath.empty())
		nftw(fPath.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}
