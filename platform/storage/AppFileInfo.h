#pragma once

// An application's identity, kept in the resources of its image: the
// signature, the file type, the version and the icons, each under the type
// code, id and name the platform gives it. Works on resources the caller
// owns: ones read from an image (print-server info), or ones being filled
// for the build to write (make-resources).
//
// MIME strings are stored with their NUL. The version resource holds two
// version_info records, the application's then the system's, each as five
// little-endian uint32 and the two texts. Icons are B_CMAP8 pixels indexing
// the system colour map, width x height bytes.

#include "Mime.h"
#include "SupportDefs.h"

class BResources;

enum version_kind {
	B_APP_VERSION_KIND = 0,
	B_SYSTEM_VERSION_KIND = 1,
};

// Stages of a version (version_info::variety).
enum {
	B_DEVELOPMENT_VERSION = 0,
	B_ALPHA_VERSION,
	B_BETA_VERSION,
	B_GAMMA_VERSION,
	B_GOLDEN_MASTER_VERSION,
	B_FINAL_VERSION,
};

struct version_info {
	uint32 major = 0;
	uint32 middle = 0;
	uint32 minor = 0;
	uint32 variety = 0;
	uint32 internal = 0;
	char short_info[64] = {};
	char long_info[256] = {};
};

class _EXPORT BAppFileInfo {
public:
	BAppFileInfo() = default;
	explicit BAppFileInfo(BResources* resources);

	// B_BAD_VALUE for null resources or ones that could not be read.
	status_t SetTo(BResources* resources);
	status_t InitCheck() const;

	// Buffers of B_MIME_TYPE_LENGTH bytes. Get: B_ENTRY_NOT_FOUND when
	// there is none, B_BAD_DATA when the stored one is not a valid MIME
	// string. Set: B_BAD_VALUE for an invalid string.
	status_t GetSignature(char* signature) const;
	status_t SetSignature(const char* signature);
	status_t GetType(char* type) const;
	status_t SetType(const char* type);

	// B_ENTRY_NOT_FOUND when there is none, B_BAD_DATA when the stored
	// resource is too short for the kind; the texts read are always
	// NUL-terminated.
	status_t GetVersionInfo(version_info* info, version_kind kind) const;
	status_t SetVersionInfo(const version_info* info, version_kind kind);

	// which x which bytes. B_BAD_VALUE for another size; Get gives
	// B_ENTRY_NOT_FOUND when there is none and B_BAD_DATA when the stored
	// icon is not exactly that size.
	status_t GetIcon(uint8* bits, icon_size which) const;
	status_t SetIcon(const uint8* bits, icon_size which);

	// Whether text is a MIME string: a type and an optional subtype after
	// one '/', of printable ASCII without spaces or the MIME specials,
	// shorter than B_MIME_TYPE_LENGTH.
	static bool IsValidMimeString(const char* text);

private:
	status_t _GetMimeString(int32 id, char* text) const;
	status_t _SetMimeString(int32 id, const char* name, const char* text);

	BResources* fResources = nullptr;
};
