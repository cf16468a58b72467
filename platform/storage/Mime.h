#pragma once

// Limits and kinds shared by MIME strings and the icons of files.

#include "StorageDefs.h"

// Bytes a MIME string may take, its NUL included.
#define B_MIME_TYPE_LENGTH (B_ATTR_NAME_LENGTH - 15)

// Icon kinds by their width and height in pixels.
enum icon_size {
	B_LARGE_ICON = 32,
	B_MINI_ICON = 16,
};
