/*
 * Finds a section by name in a little-endian ELF file and reports where its bytes lie.
 * find_elf_section() checks the identification bytes and picks the 32-bit or 64-bit FindSection(),
 * which locates the table of names and compares them section by section. Ranges taken from the
 * headers are checked against fileSize, so that must be the file's real length.
 */
#include "ElfSection.h"

#include <elf.h>
#include <string.h>

#include "DataIO.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
	"ELF headers are read in host order, which must be the file's");

namespace {

// A range of bytes inside the file, computed without overflow.
bool
InFile(uint64 offset, uint64 size, off_t fileSize)
{
	// Subtracting avoids a sum that could wrap: offset 100 with size 2^64 - 50 would add up to 50
	// and seem to fit. fileSize must not be negative.
	uint64 length = (uint64)fileSize;
	return offset <= length && size <= length - offset;
}

// Both classes of ELF file, through their own header types.
template <typename Header, typename Section>
status_t
FindSection(BPositionIO* file, off_t fileSize, const char* name, off_t* offset, uint64* size)
{
	Header header;
	if (!InFile(0, sizeof(header), fileSize))
		return B_BAD_DATA;
	status_t status = read_exactly(file, 0, &header, sizeof(header));
	if (status != B_OK)
		return status;
	// No section table (or the extended numbering of very large ones,
	// which resources never need): nothing to find.
	if (header.e_shoff == 0 || header.e_shnum == 0)
		return B_NAME_NOT_FOUND;
	// The table is indexed by sizeof(Section), so the file's entry size has to agree. The name
	// table's index must lie inside the table checked here.
	if (header.e_shentsize != sizeof(Section) || header.e_shstrndx == SHN_UNDEF
		|| header.e_shstrndx >= header.e_shnum
		|| !InFile(header.e_shoff, (uint64)header.e_shnum * sizeof(Section), fileSize))
		return B_BAD_DATA;

	Section names;
	status = read_exactly(
		file, header.e_shoff + (off_t)header.e_shstrndx * sizeof(Section), &names, sizeof(names));
	if (status != B_OK)
		return status;
	if (names.sh_type != SHT_STRTAB || !InFile(names.sh_offset, names.sh_size, fileSize))
		return B_BAD_DATA;

	// A section's name matches when the table holds name and its NUL there.
	size_t wanted = strlen(name) + 1;
	char found[64];
	if (wanted > sizeof(found))
		return B_BAD_VALUE;
	for (uint32 i = 0; i < header.e_shnum; i++) {
		Section section;
		status = read_exactly(
			file, header.e_shoff + (off_t)i * sizeof(Section), &section, sizeof(section));
		if (status != B_OK)
			return status;
		// The first test keeps the subtraction in the second from wrapping. A name that cannot fit
		// is skipped, not treated as an error.
		if (section.sh_name >= names.sh_size || names.sh_size - section.sh_name < wanted)
			continue;
		status = read_exactly(file, names.sh_offset + section.sh_name, found, wanted);
		if (status != B_OK)
			return status;
		if (memcmp(found, name, wanted) != 0)
			continue;
		// A SHT_NOBITS section occupies no bytes in the file, so there is nothing to point at.
		// offset and size are written only on success.
		if (section.sh_type == SHT_NOBITS || !InFile(section.sh_offset, section.sh_size, fileSize))
			return B_BAD_DATA;
		*offset = (off_t)section.sh_offset;
		*size = section.sh_size;
		return B_OK;
	}
	return B_NAME_NOT_FOUND;
}

} // namespace


status_t
read_exactly(BPositionIO* file, off_t position, void* buffer, size_t size)
{
	uint8* out = (uint8*)buffer;
	while (size > 0) {
		// ReadAt() may deliver less than asked, so the loop continues from where it stopped. Zero
		// bytes means the file ended early, reported as bad data, not as an I/O error.
		ssize_t got = file->ReadAt(position, out, size);
		if (got < 0)
			return B_IO_ERROR;
		if (got == 0)
			return B_BAD_DATA;
		out += got;
		position += got;
		size -= (size_t)got;
	}
	return B_OK;
}


status_t
find_elf_section(BPositionIO* file, off_t fileSize, const char* name, off_t* offset, uint64* size)
{
	unsigned char ident[EI_NIDENT];
	if (fileSize < EI_NIDENT)
		return B_BAD_TYPE;
	status_t status = read_exactly(file, 0, ident, sizeof(ident));
	if (status != B_OK)
		return status;
	if (memcmp(ident, ELFMAG, SELFMAG) != 0 || ident[EI_DATA] != ELFDATA2LSB)
		return B_BAD_TYPE;
	if (ident[EI_CLASS] == ELFCLASS64)
		return FindSection<Elf64_Ehdr, Elf64_Shdr>(file, fileSize, name, offset, size);
	if (ident[EI_CLASS] == ELFCLASS32)
		return FindSection<Elf32_Ehdr, Elf32_Shdr>(file, fileSize, name, offset, size);
	return B_BAD_TYPE;
}
