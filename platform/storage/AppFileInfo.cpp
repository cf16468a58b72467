/*
 * Keeps an application's signature, file type, version and icons as resources with fixed type
 * codes, ids and names, and reads them back. SetTo() stores a pointer to resources the caller
 * owns, so they must stay alive as long as this object uses them; null or failed ones leave it
 * with none. Without resources the getters answer B_BAD_VALUE and the setters B_NO_INIT. Getters
 * check the stored length before copying, so a malformed resource leaves the caller's buffer
 * untouched. Setters check their arguments and return what AddResource() returns.
 */
#include "AppFileInfo.h"

#include <string.h>

#include <algorithm>
#include <vector>

#include "Resources.h"
#include "TypeConstants.h"

namespace {

// Where the platform keeps each part of an application's identity.
const int32 kSignatureId = 1;
const char* kSignatureName = "BEOS:APP_SIG";
const int32 kFileTypeId = 2;
const char* kFileTypeName = "BEOS:TYPE";
const type_code kVersionType = 'APPV';
const int32 kVersionId = 1;
const char* kVersionName = "BEOS:APP_VERSION";
const type_code kLargeIconType = 'ICON';
const type_code kMiniIconType = 'MICN';
const int32 kIconId = 101;
const char* kLargeIconName = "BEOS:L:STD_ICON";
const char* kMiniIconName = "BEOS:M:STD_ICON";

// One version_info as stored: five uint32, then the two texts.
const size_t kNumbersSize = 5 * 4;
// 340 bytes: 20 for the numbers, 64 and 256 for the texts. The application's record starts at byte
// 0, the system's at byte 340.
const size_t kVersionSize =
	kNumbersSize + sizeof(version_info::short_info) + sizeof(version_info::long_info);

bool
IsIconSize(icon_size which)
{
	return which == B_LARGE_ICON || which == B_MINI_ICON;
}

// Copies a stored text into a fixed field, always NUL-terminated.
void
CopyText(char* field, size_t fieldSize, const uint8* stored)
{
	// Copies the full field however short the text is, so stored must have fieldSize readable
	// bytes. A text that fills them all loses its last byte to the NUL.
	memcpy(field, stored, fieldSize);
	field[fieldSize - 1] = '\0';
}

void
ReadVersion(const uint8* at, version_info* info)
{
	uint32* numbers[] = {
		&info->major, &info->middle, &info->minor, &info->variety, &info->internal};
	// Built byte by byte, lowest first, so neither the host's byte order nor the alignment of at
	// matters: 1, 2, 0, 0 reads as 513. The loop leaves at on the first text.
	for (int i = 0; i < 5; i++, at += 4)
		*numbers[i] =
			(uint32)at[0] | (uint32)at[1] << 8 | (uint32)at[2] << 16 | (uint32)at[3] << 24;
	CopyText(info->short_info, sizeof(info->short_info), at);
	CopyText(info->long_info, sizeof(info->long_info), at + sizeof(info->short_info));
}

void
WriteVersion(const version_info* info, uint8* at)
{
	const uint32 numbers[] = {
		info->major, info->middle, info->minor, info->variety, info->internal};
	for (uint32 value : numbers) {
		for (int i = 0; i < 4; i++)
			*at++ = (uint8)(value >> (8 * i));
	}
	memcpy(at, info->short_info, sizeof(info->short_info));
	memcpy(at + sizeof(info->short_info), info->long_info, sizeof(info->long_info));
	// Texts end within their fields even when the caller's do not.
	at[sizeof(info->short_info) - 1] = '\0';
	// at has moved 20 bytes past the record's start by now, so its last byte is at 340 - 20 - 1 =
	// 319.
	at[kVersionSize - kNumbersSize - 1] = '\0';
}

} // namespace


BAppFileInfo::BAppFileInfo(BResources* resources)
{
	SetTo(resources);
}


status_t
BAppFileInfo::SetTo(BResources* resources)
{
	fResources = resources != nullptr && resources->InitCheck() == B_OK ? resources : nullptr;
	return InitCheck();
}


status_t
BAppFileInfo::InitCheck() const
{
	return fResources != nullptr ? B_OK : B_BAD_VALUE;
}


bool
BAppFileInfo::IsValidMimeString(const char* text)
{
	if (text == nullptr)
		return false;
	// Bounds the scan: a text with no NUL within B_MIME_TYPE_LENGTH bytes is refused here, so the
	// loop below is sure to meet one.
	size_t length = strnlen(text, B_MIME_TYPE_LENGTH);
	if (length == 0 || length >= B_MIME_TYPE_LENGTH)
		return false;
	const char* slash = nullptr;
	for (const char* p = text; *p != '\0'; p++) {
		if (*p == '/') {
			// One separator, with something on both sides.
			if (slash != nullptr || p == text || p[1] == '\0')
				return false;
			slash = p;
			continue;
		}
		// Bytes from 0x80 up are refused whether char is signed or not: as negative values they
		// fall under the first test, as positive ones under the second.
		if (*p <= ' ' || *p >= 0x7f || strchr("()<>@,;:\\\"[]?=", *p) != nullptr)
			return false;
	}
	return true;
}


// The length is tested before the text is read as a string, and must be exactly the text plus one
// NUL: "a/b" is valid as 4 bytes, but not as 3 without its NUL or as 5 with two.
status_t
BAppFileInfo::_GetMimeString(int32 id, char* text) const
{
	if (fResources == nullptr || text == nullptr)
		return B_BAD_VALUE;
	size_t length;
	const char* stored = (const char*)fResources->LoadResource(B_MIME_STRING_TYPE, id, &length);
	if (stored == nullptr)
		return B_ENTRY_NOT_FOUND;
	// The string, its NUL last and alone.
	if (length < 2 || length > B_MIME_TYPE_LENGTH || strnlen(stored, length) != length - 1
		|| !IsValidMimeString(stored))
		return B_BAD_DATA;
	memcpy(text, stored, length);
	return B_OK;
}


status_t
BAppFileInfo::_SetMimeString(int32 id, const char* name, const char* text)
{
	if (fResources == nullptr)
		return B_NO_INIT;
	if (!IsValidMimeString(text))
		return B_BAD_VALUE;
	// The extra byte stores the NUL, which _GetMimeString() insists on.
	return fResources->AddResource(B_MIME_STRING_TYPE, id, text, strlen(text) + 1, name);
}


status_t
BAppFileInfo::GetSignature(char* signature) const
{
	return _GetMimeString(kSignatureId, signature);
}


status_t
BAppFileInfo::SetSignature(const char* signature)
{
	return _SetMimeString(kSignatureId, kSignatureName, signature);
}


status_t
BAppFileInfo::GetType(char* type) const
{
	return _GetMimeString(kFileTypeId, type);
}


status_t
BAppFileInfo::SetType(const char* type)
{
	return _SetMimeString(kFileTypeId, kFileTypeName, type);
}


status_t
BAppFileInfo::GetVersionInfo(version_info* info, version_kind kind) const
{
	if (fResources == nullptr || info == nullptr
		|| (kind != B_APP_VERSION_KIND && kind != B_SYSTEM_VERSION_KIND))
		return B_BAD_VALUE;
	size_t length;
	const uint8* stored = (const uint8*)fResources->LoadResource(kVersionType, kVersionId, &length);
	if (stored == nullptr)
		return B_ENTRY_NOT_FOUND;
	// kind is 0 or 1 and so also counts the records before the wanted one: the application's needs
	// 340 bytes, the system's 680.
	if (length < kVersionSize * (kind + 1))
		return B_BAD_DATA;
	ReadVersion(stored + kVersionSize * kind, info);
	return B_OK;
}


// Both kinds share one resource, so setting one means reading the pair, replacing one record and
// storing both. If no version was stored, the other kind becomes zeros with empty texts.
status_t
BAppFileInfo::SetVersionInfo(const version_info* info, version_kind kind)
{
	if (fResources == nullptr)
		return B_NO_INIT;
	if (info == nullptr || (kind != B_APP_VERSION_KIND && kind != B_SYSTEM_VERSION_KIND))
		return B_BAD_VALUE;
	// Both records, keeping the other kind's as it is.
	std::vector<uint8> both(2 * kVersionSize, 0);
	size_t length;
	const uint8* stored = (const uint8*)fResources->LoadResource(kVersionType, kVersionId, &length);
	// A stored resource shorter than 680 bytes leaves the rest zero; a longer one is cut there.
	if (stored != nullptr)
		memcpy(both.data(), stored, std::min(length, both.size()));
	WriteVersion(info, both.data() + kVersionSize * kind);
	return fResources->AddResource(
		kVersionType, kVersionId, both.data(), both.size(), kVersionName);
}


status_t
BAppFileInfo::GetIcon(uint8* bits, icon_size which) const
{
	if (fResources == nullptr || bits == nullptr || !IsIconSize(which))
		return B_BAD_VALUE;
	size_t length;
	const void* stored = fResources->LoadResource(
		which == B_LARGE_ICON ? kLargeIconType : kMiniIconType, kIconId, &length);
	if (stored == nullptr)
		return B_ENTRY_NOT_FOUND;
	// bits has room for which x which bytes only, so the length must match before the copy.
	if (length != (size_t)which * which)
		return B_BAD_DATA;
	memcpy(bits, stored, length);
	return B_OK;
}


status_t
BAppFileInfo::SetIcon(const uint8* bits, icon_size which)
{
	if (fResources == nullptr)
		return B_NO_INIT;
	if (bits == nullptr || !IsIconSize(which))
		return B_BAD_VALUE;
	bool large = which == B_LARGE_ICON;
	// Both sizes share one id, and GetIcon() looks them up by type code and id, so the type code
	// must follow which in the same way there.
	return fResources->AddResource(large ? kLargeIconType : kMiniIconType, kIconId, bits,
		(size_t)which * which, large ? kLargeIconName : kMiniIconName);
}
