#include <elf.h>
#include <string.h>

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FileBytes.h"

namespace {

bool
InFile(const std::string& bytes, uint64_t offset, uint64_t size)
{
	return offset <= bytes.size() && size <= bytes.size() - offset;
}

// Names of the symbols the image defines in its dynamic symbol table.
bool
DefinedDynamicSymbols(const std::string& bytes, std::set<std::string>& names)
{
	if (!InFile(bytes, 0, sizeof(Elf64_Ehdr)) || memcmp(bytes.data(), ELFMAG, SELFMAG) != 0
		|| bytes[EI_CLASS] != ELFCLASS64) {
		return false;
	}
	Elf64_Ehdr header;
	memcpy(&header, bytes.data(), sizeof(header));
	if (header.e_shentsize != sizeof(Elf64_Shdr)
		|| !InFile(bytes, header.e_shoff, (uint64_t)header.e_shnum * sizeof(Elf64_Shdr))) {
		return false;
	}
	std::vector<Elf64_Shdr> sections(header.e_shnum);
	memcpy(sections.data(), bytes.data() + header.e_shoff,
		sections.size() * sizeof(Elf64_Shdr));

	for (const Elf64_Shdr& section : sections) {
		if (section.sh_type != SHT_DYNSYM)
			continue;
		if (section.sh_link >= sections.size() || !InFile(bytes, section.sh_offset, section.sh_size))
			return false;
		const Elf64_Shdr& strings = sections[section.sh_link];
		if (!InFile(bytes, strings.sh_offset, strings.sh_size))
			return false;
		size_t count = section.sh_size / sizeof(Elf64_Sym);
		for (size_t i = 1; i < count; i++) {
			Elf64_Sym symbol;
			memcpy(&symbol, bytes.data() + section.sh_offset + i * sizeof(Elf64_Sym),
				sizeof(symbol));
			if (symbol.st_shndx == SHN_UNDEF || symbol.st_name >= strings.sh_size)
				continue;
			const char* name = bytes.data() + strings.sh_offset + symbol.st_name;
			names.insert(std::string(name, strnlen(name, strings.sh_size - symbol.st_name)));
		}
		return true;
	}
	return false;
}

}	// namespace

TEST(SymbolTable, DriverImageExportsOnlyTheFourHooks)
{
	std::string bytes = ReadFile(ZENTROVA_IMAGE);
	ASSERT_FALSE(bytes.empty()) << ZENTROVA_IMAGE;
	std::set<std::string> names;
	ASSERT_TRUE(DefinedDynamicSymbols(bytes, names));

	const std::set<std::string> hooks = {"take_job", "config_page", "config_job",
		"add_printer"};
	const std::set<std::string> linkerMade = {"_init", "_fini", "__bss_start",
		"_edata", "_end"};
	for (const std::string& hook : hooks)
		EXPECT_EQ(1u, names.count(hook)) << "missing " << hook;
	for (const std::string& name : names) {
		EXPECT_TRUE(hooks.count(name) == 1 || linkerMade.count(name) == 1)
			<< "unexpected export " << name;
	}
}
