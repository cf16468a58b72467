#pragma once

// Finds a named section of an ELF file by reading its headers, without
// loading the image: where the storage kit's resources are kept. Internal to
// the storage kit.

#include "SupportDefs.h"

class BPositionIO;

// The file offset and size of the first section called name, in a file of
// fileSize bytes. B_OK; B_NAME_NOT_FOUND when there is no such section;
// B_BAD_TYPE when the file is not a little-endian ELF file; B_BAD_DATA when
// a header, the section table, the name table or the section itself lies
// outside the file, or the section has no bytes in it; B_IO_ERROR when
// reading fails.
status_t find_elf_section(
	BPositionIO* file, off_t fileSize, const char* name, off_t* offset, uint64* size);

// Reads exactly size bytes at position: B_OK, B_BAD_DATA when the file
// ends first, B_IO_ERROR when reading fails.
status_t read_exactly(BPositionIO* file, off_t position, void* buffer, size_t size);
