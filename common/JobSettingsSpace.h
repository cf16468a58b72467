#pragma once

// The job settings vocabulary: every key of the job settings message that
// the page and job setup dialogs write and the spool file carries back to
// the driver, with its type, whether the spool parser requires it, and what
// the print server host puts into a job that lacks it. Whoever spells a key
// takes it from here; the keys a platform print job reads itself keep the
// platform's names.

#include <Message.h>
#include <PrintJob.h>
#include <SupportDefs.h>
#include <TypeConstants.h>

struct JobSettingsKey {
	// Whether the spool parser fails without the key.
	enum Parser {
		kOptional,
		kRequired
	};
	// What the host gives a job that lacks the key: nothing, the value
	// below, or (for the two rectangles) what the paper size, orientation
	// and printable style make.
	enum Default {
		kNoDefault,
		kValue,
		kFromPaper
	};

	const char* name;
	type_code type;
	Parser parser;
	Default hostDefault;
	// The host's value when hostDefault is kValue; a double holds each of
	// these values exactly, whatever the key's type.
	double value;
};

namespace JobSettingsSpace {

using Key = JobSettingsKey;

// Listed in the order the host adds missing keys: the page geometry first,
// the rectangles computed from it last, then the keys it leaves out.
inline constexpr Key kPaperSize = {
	"internal_paper_size", B_INT32_TYPE, Key::kOptional, Key::kValue, 5};
inline constexpr Key kOrientation = {
	"internal_orientation", B_INT32_TYPE, Key::kRequired, Key::kValue, 0};
inline constexpr Key kPrintableStyle = {
	"internal_printable_style", B_BOOL_TYPE, Key::kRequired, Key::kValue, 1};
inline constexpr Key kCopies = {"internal_copies", B_INT32_TYPE, Key::kRequired, Key::kValue, 1};
inline constexpr Key kCollateOrder = {
	"internal_collate_order", B_BOOL_TYPE, Key::kRequired, Key::kValue, 0};
inline constexpr Key kReverseOrder = {
	"internal_reverse_order", B_BOOL_TYPE, Key::kRequired, Key::kValue, 0};
inline constexpr Key kRotate180 = {
	"internal_rotate_180", B_BOOL_TYPE, Key::kRequired, Key::kValue, 0};
inline constexpr Key kPrintingColor = {
	"internal_printing_color", B_BOOL_TYPE, Key::kRequired, Key::kValue, 1};
inline constexpr Key kPreview = {"internal_preview", B_BOOL_TYPE, Key::kRequired, Key::kValue, 0};
inline constexpr Key kFirstPage = {
	BPrintJob::kFirstPageKey, B_INT32_TYPE, Key::kRequired, Key::kValue, 1};
inline constexpr Key kLastPage = {
	BPrintJob::kLastPageKey, B_INT32_TYPE, Key::kRequired, Key::kValue, INT32_MAX};
inline constexpr Key kXRes = {"xres", B_INT64_TYPE, Key::kRequired, Key::kValue, 360};
inline constexpr Key kYRes = {"yres", B_INT64_TYPE, Key::kRequired, Key::kValue, 360};
inline constexpr Key kPaperKind = {
	"internal_paper_kind", B_INT32_TYPE, Key::kRequired, Key::kValue, 0};
inline constexpr Key kPaperFeeder = {
	"internal_paper_feeder", B_INT32_TYPE, Key::kRequired, Key::kValue, 0};
inline constexpr Key kScaling = {"scaling", B_FLOAT_TYPE, Key::kRequired, Key::kValue, 100};
inline constexpr Key kInternalScaling = {
	"internal_scaling", B_FLOAT_TYPE, Key::kOptional, Key::kValue, 100};
inline constexpr Key kPaperRect = {
	BPrintJob::kPaperRectKey, B_RECT_TYPE, Key::kRequired, Key::kFromPaper, 0};
inline constexpr Key kPrintableRect = {
	BPrintJob::kPrintableRectKey, B_RECT_TYPE, Key::kRequired, Key::kFromPaper, 0};
inline constexpr Key kQuality = {
	"internal_quality", B_INT32_TYPE, Key::kOptional, Key::kNoDefault, 0};
inline constexpr Key kUserPaperWidth = {
	"internal_user_paper_width", B_FLOAT_TYPE, Key::kOptional, Key::kNoDefault, 0};
inline constexpr Key kUserPaperHeight = {
	"internal_user_paper_height", B_FLOAT_TYPE, Key::kOptional, Key::kNoDefault, 0};

inline constexpr const Key* kKeys[] = {
	&kPaperSize,
	&kOrientation,
	&kPrintableStyle,
	&kCopies,
	&kCollateOrder,
	&kReverseOrder,
	&kRotate180,
	&kPrintingColor,
	&kPreview,
	&kFirstPage,
	&kLastPage,
	&kXRes,
	&kYRes,
	&kPaperKind,
	&kPaperFeeder,
	&kScaling,
	&kInternalScaling,
	&kPaperRect,
	&kPrintableRect,
	&kQuality,
	&kUserPaperWidth,
	&kUserPaperHeight,
};

// Whether settings hold the key with its type.
inline bool
Has(const BMessage& settings, const Key& key)
{
	return settings.HasData(key.name, key.type);
}

// Whether settings hold every key the spool parser requires, each with its
// type: what a spool file needs for the driver to print it.
inline bool
HasRequiredKeys(const BMessage& settings)
{
	for (const Key* key : kKeys) {
		if (key->parser == Key::kRequired && !Has(settings, *key))
			return false;
	}
	return true;
}

} // namespace JobSettingsSpace
