#pragma once

// The job settings keys the host writes, and small helpers that set a key
// whatever it held before (the dialogs add a missing key and replace a
// present one).

#include <Message.h>

inline constexpr const char* kKeyPaperRect = "paper_rect";
inline constexpr const char* kKeyPrintableRect = "printable_rect";
inline constexpr const char* kKeyScaling = "scaling";
inline constexpr const char* kKeyInternalScaling = "internal_scaling";
inline constexpr const char* kKeyCopies = "internal_copies";
inline constexpr const char* kKeyCollate = "internal_collate_order";
inline constexpr const char* kKeyReverse = "internal_reverse_order";
inline constexpr const char* kKeyRotate180 = "internal_rotate_180";
inline constexpr const char* kKeyColor = "internal_printing_color";
inline constexpr const char* kKeyPreview = "internal_preview";
inline constexpr const char* kKeyFirstPage = "first_page";
inline constexpr const char* kKeyLastPage = "last_page";
inline constexpr const char* kKeyXRes = "xres";
inline constexpr const char* kKeyYRes = "yres";
inline constexpr const char* kKeyMedia = "internal_paper_kind";
inline constexpr const char* kKeyFeeder = "internal_paper_feeder";
inline constexpr const char* kKeyQuality = "internal_quality";
inline constexpr const char* kKeyPaperSize = "internal_paper_size";
inline constexpr const char* kKeyUserWidth = "internal_user_paper_width";
inline constexpr const char* kKeyUserHeight = "internal_user_paper_height";
inline constexpr const char* kKeyPrintableStyle = "internal_printable_style";
inline constexpr const char* kKeyOrientation = "internal_orientation";

// Sets an integer-like key (B_BOOL_TYPE, B_INT32_TYPE or B_INT64_TYPE) to
// value, replacing whatever the key held.
inline void
SetKey(BMessage* settings, const char* key, type_code type, int64 value)
{
	settings->RemoveName(key);
	switch (type) {
		case B_BOOL_TYPE:
			settings->AddBool(key, value != 0);
			break;
		case B_INT32_TYPE:
			settings->AddInt32(key, (int32)value);
			break;
		case B_INT64_TYPE:
			settings->AddInt64(key, value);
			break;
	}
}

inline void
SetFloat(BMessage* settings, const char* key, float value)
{
	settings->RemoveName(key);
	settings->AddFloat(key, value);
}

// Sets the key unless it is present with the given type.
inline void
SetIfMissing(BMessage* settings, const char* key, type_code type, int64 value)
{
	if (!settings->HasData(key, type))
		SetKey(settings, key, type, value);
}
