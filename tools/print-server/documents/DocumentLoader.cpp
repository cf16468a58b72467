/*
 * Reads the whole file into memory, then picks the document's kind from the bytes: the PNG
 * signature first, then a search for NUL.
 */
#include "DocumentLoader.h"

#include <errno.h>
#include <string.h>

#include <vector>

#include <PngCodec.h>

#include "ImageDocument.h"
#include "InputFile.h"
#include "TextDocument.h"

namespace {

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

} // namespace


Document*
DocumentLoader::Open(const char* path, BRect printable, std::string* error)
{
	InputFile file(path, kMaxFileSize);
	std::vector<char> data;
	if (!file.IsOpen() || !file.ReadAll(&data)) {
		*error = file.IsOpen() ? strerror(errno) : file.Error();
		return nullptr;
	}
	// The size test keeps memcmp inside the data. This must come before the NUL search, since a
	// PNG's header holds NUL bytes.
	if (data.size() >= sizeof(kPngSignature)
		&& memcmp(data.data(), kPngSignature, sizeof(kPngSignature)) == 0) {
		BBitmap* bitmap = BPngCodec::Read(data.data(), data.size(), BPngCodec::kMaxPixels, error);
		// ImageDocument takes over the bitmap, so nothing is deleted here.
		return bitmap != nullptr ? new ImageDocument(bitmap) : nullptr;
	}
	// An empty file is text without pages; memchr must not see its null data.
	if (!data.empty() && memchr(data.data(), '\0', data.size()) != nullptr) {
		*error = "unsupported document type (neither plain text nor PNG)";
		return nullptr;
	}
	return new TextDocument(data.data(), data.size(), printable);
}
