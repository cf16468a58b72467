#pragma once

// Add-on images: shared objects loaded at run time.

#include "SupportDefs.h"

typedef int32 image_id;

enum {
	B_SYMBOL_TYPE_DATA = 0x1,
	B_SYMBOL_TYPE_TEXT = 0x2,
	B_SYMBOL_TYPE_ANY = 0x5,
};

// Returns a positive image id, or a negative error.
_EXPORT image_id load_add_on(const char* path);
_EXPORT status_t unload_add_on(image_id image);
// Finds a symbol defined in the image itself (not in the libraries it
// depends on) and of the kind asked for: data symbols are objects, text
// symbols are functions.
_EXPORT status_t get_image_symbol(
	image_id image, const char* name, int32 symbolType, void** location);
// Platform extension: get_image_symbol that also reports, in *size when it
// is not null, the symbol's size in bytes as the image's symbol table gives
// it (the object's size for data, the code's for text), so that a caller
// reads a data symbol only within its object.
_EXPORT status_t get_image_symbol_etc(
	image_id image, const char* name, int32 symbolType, void** location, size_t* size);
