#pragma once

// Writes a picture's header and data source into the source tree.

#include <string>
#include <vector>

#include <SupportDefs.h>

struct Artwork;

// Writes root/<path>.h and root/<path>.cpp; false with a message on error.
bool WriteArtworkSources(const Artwork& art, const std::vector<uint8>& indexes,
	const std::string& root, std::string* error);
