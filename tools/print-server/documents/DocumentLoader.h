#pragma once

// Opens a document file for printing and picks its kind from its content:
// a PNG image (by its signature) or plain text (no NUL byte). Anything else
// is refused as unsupported.

#include <string>

#include <Rect.h>

class Document;

class DocumentLoader {
public:
	// Larger files are refused before they are read.
	static const off_t kMaxFileSize = 64 * 1024 * 1024;

	// A new document owned by the caller, laid out for printable, or null
	// with *error set to a short reason.
	static Document* Open(const char* path, BRect printable, std::string* error);
};
