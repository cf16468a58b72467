/*
 * Turns one picture's indexes into C++ source: a header declaring a struct with the sizes and the
 * array, and a .cpp file defining that array. Each text is built in memory before its file is
 * opened, the header first. Both take the row length from ArtworkBytesPerRow, so the index buffer
 * must be laid out with the same padding.
 */
#include "SourceWriter.h"

#include <stdio.h>

#include "Artwork.h"
#include "Renderer.h"

namespace {

const char* kNotice =
	"// Written by make-artwork (tools/artwork/): change the drawing there and run\n"
	"// it again instead of editing this file.\n"
	"// clang-format off\n";

// Values per line of the data; each picture row starts a new line.
const int32 kPerLine = 20;

std::string
BaseName(const std::string& path)
{
	size_t slash = path.rfind('/');
	return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool
WriteFile(const std::string& path, const std::string& text, std::string* error)
{
	FILE* file = fopen(path.c_str(), "w");
	if (file == nullptr) {
		*error = "cannot write " + path;
		return false;
	}
	bool done = fwrite(text.data(), 1, text.size(), file) == text.size();
	// fclose comes first in the condition so that the file is closed even after a short write; it
	// also reports buffered data that could not be written out.
	done = fclose(file) == 0 && done;
	if (!done)
		*error = "cannot write " + path;
	return done;
}

std::string
Header(const Artwork& art)
{
	char text[1024];
	snprintf(text, sizeof(text),
		"#pragma once\n\n%s\n#include <SupportDefs.h>\n\n"
		"// %s.\n"
		"// %d x %d pixels indexing the system colour map, row after row, each\n"
		"// row padded to %d bytes.\n"
		"struct %s {\n"
		"\tstatic constexpr int32 kWidth = %d;\n"
		"\tstatic constexpr int32 kHeight = %d;\n"
		"\tstatic constexpr int32 kBytesPerRow = %d;\n"
		"\tstatic const uint8 kDataBits[kBytesPerRow * kHeight];\n"
		"};\n",
		kNotice, art.shows, (int)art.width, (int)art.height, (int)ArtworkBytesPerRow(art),
		art.holder, (int)art.width, (int)art.height, (int)ArtworkBytesPerRow(art));
	return text;
}

std::string
Data(const Artwork& art, const std::vector<uint8>& indexes)
{
	std::string text = kNotice;
	text += "\n#include \"" + BaseName(art.path) + ".h\"\n\n";
	text += std::string("const uint8 ") + art.holder + "::kDataBits[kBytesPerRow * kHeight] = {\n";
	int32 bytesPerRow = ArtworkBytesPerRow(art);
	for (int32 y = 0; y < art.height; y++) {
		for (int32 x = 0; x < bytesPerRow; x++) {
			char value[8];
			snprintf(value, sizeof(value), "0x%02x,", indexes[(size_t)y * bytesPerRow + x]);
			// Counted within the row, so a row of 24 bytes takes one line of 20 values and one of
			// 4.
			bool first = x % kPerLine == 0;
			bool last = x % kPerLine == kPerLine - 1 || x == bytesPerRow - 1;
			text += first ? "\t" : " ";
			text += value;
			if (last)
				text += "\n";
		}
	}
	text += "};\n";
	return text;
}

} // namespace


bool
WriteArtworkSources(const Artwork& art, const std::vector<uint8>& indexes, const std::string& root,
	std::string* error)
{
	std::string base = root + "/" + art.path;
	// If the header fails, the data file is left untouched; if only the data fails, the new header
	// stays behind.
	return WriteFile(base + ".h", Header(art), error)
		&& WriteFile(base + ".cpp", Data(art, indexes), error);
}
