#pragma once

// The page header of a PWG Raster document as it goes on the wire: the
// 1796 bytes that start every page, its numbers big-endian. Written from
// libcups' page header structure, whose fields the format shares; the
// fields the format reserves, and the vendor data this add-on never sets,
// are zero.

#include <stddef.h>

#include <cups/raster.h>

#include <SupportDefs.h>

struct PwgPageHeader {
	static constexpr size_t kBytes = 1796;

	static void Write(const cups_page_header2_t& header, uint8* bytes);
};
