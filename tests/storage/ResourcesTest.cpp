// BResources: the form written and read back, alone in a resource file or in
// the section of an ELF image, and every kind of damage a file can bring.

#include <gtest/gtest.h>

#include <elf.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include <DataIO.h>
#include <Resources.h>

namespace {

// 5 and 6 bytes long, so a length taken from the wrong item is noticed.
const char* kHello = "hello";
const char* kWorld = "world!";

// Two items, one named, as a resource file holds them.
std::string
SampleResources()
{
	BResources resources;
	EXPECT_EQ(resources.AddResource('TEXT', 1, kHello, strlen(kHello), "first"), B_OK);
	EXPECT_EQ(resources.AddResource('TEXT', -2, kWorld, strlen(kWorld)), B_OK);
	BMallocIO out;
	EXPECT_EQ(resources.WriteTo(&out), B_OK);
	return std::string((const char*)out.Buffer(), out.BufferLength());
}

// The stream ends with this function, while callers go on to use the resources. They can do so
// only if SetTo keeps nothing that points into the stream.
status_t
Read(const std::string& bytes, BResources* resources)
{
	BMemoryIO file(bytes.data(), bytes.size());
	return resources->SetTo(&file);
}

// Overwrites 4 bytes with the lowest byte first and leaves the length alone: 15 at offset 8
// becomes 0f 00 00 00. The text must reach at least to offset + 4.
void
PutUInt32(std::string& bytes, size_t offset, uint32 value)
{
	for (int i = 0; i < 4; i++)
		bytes[offset + i] = (char)(value >> (8 * i));
}

// A little-endian ELF file laid out as a linker leaves it: the header, the
// sections' bytes, the section name table, then the section table (a null
// entry, the named sections, the name table). Tests damage its headers
// through edit before it is put together.
template <typename Header, typename Section> struct ElfFile {
	// Starts out as zeros, so fields the constructor does not set are 0.
	Header header = {};
	std::vector<Section> sections;
	std::string content;

	// Adds the sections in file order. The name table starts with a NUL, so offset 0 is the empty
	// name. For ".text" and one more section, the first name is at 1 and the second at 1 + 6 = 7,
	// as ".text" takes 6 bytes with its NUL.
	ElfFile(unsigned char elfClass, const std::vector<std::pair<std::string, std::string>>& named)
	{
		memcpy(header.e_ident, ELFMAG, SELFMAG);
		header.e_ident[EI_CLASS] = elfClass;
		header.e_ident[EI_DATA] = ELFDATA2LSB;
		header.e_ident[EI_VERSION] = EV_CURRENT;
		header.e_type = ET_DYN;
		header.e_ehsize = sizeof(Header);
		header.e_shentsize = sizeof(Section);
		std::string names(1, '\0');
		sections.push_back(Section());
		for (const auto& [name, bytes] : named) {
			// The size of names before the append is the offset at which this section's name will
			// start, so the two lines must keep their order.
			sections.push_back(Add(SHT_PROGBITS, names.size(), bytes));
			names += name + '\0';
		}
		// The table also holds its own name, placed at the end, and goes in last because it has to
		// contain the names before it.
		sections.push_back(Add(SHT_STRTAB, names.size(), names + ".shstrtab" + '\0'));
		header.e_shstrndx = (uint16)(sections.size() - 1);
		header.e_shnum = (uint16)sections.size();
		// Taken after the last Add, since each one makes content longer and moves the section
		// table further back.
		header.e_shoff = sizeof(Header) + content.size();
	}

	// Offsets count from the start of the file, so the header's size is added to what content
	// already holds. The first section of a 64-bit image therefore starts at 64. The caller has to
	// put the returned entry into sections.
	Section Add(uint32 type, size_t name, const std::string& bytes)
	{
		Section section = {};
		section.sh_type = type;
		section.sh_name = (uint32)name;
		section.sh_offset = sizeof(Header) + content.size();
		section.sh_size = bytes.size();
		content += bytes;
		return section;
	}

	// Joins the parts as they are and recalculates nothing, so a field changed by a test reaches
	// the file with the wrong value intact. The structures are copied from memory, which matches
	// ELFDATA2LSB on a little-endian host.
	std::string Bytes() const
	{
		std::string bytes((const char*)&header, sizeof(header));
		bytes += content;
		bytes.append((const char*)sections.data(), sections.size() * sizeof(Section));
		return bytes;
	}
};

typedef ElfFile<Elf64_Ehdr, Elf64_Shdr> Elf64;

Elf64
ImageWith(const std::string& resources)
{
	// The null entry comes first and ".text" second, so the resources are section 2, the index the
	// image damage test uses.
	return Elf64(
		ELFCLASS64, {{".text", std::string(40, '\x90')}, {BResources::kSectionName, resources}});
}

void
ExpectSampleItems(const BResources& resources)
{
	ASSERT_EQ(resources.CountResources(), 2);
	type_code type;
	int32 id;
	const char* name;
	size_t length;
	ASSERT_TRUE(resources.GetResourceInfo(0, &type, &id, &name, &length));
	EXPECT_EQ(type, (type_code)'TEXT');
	EXPECT_EQ(id, 1);
	EXPECT_STREQ(name, "first");
	EXPECT_EQ(length, strlen(kHello));
	// Type and length are passed as null here: a caller may leave out what it does not need.
	ASSERT_TRUE(resources.GetResourceInfo(1, nullptr, &id, &name, nullptr));
	EXPECT_EQ(id, -2);
	// An item added without a name reports an empty text, not a null pointer.
	EXPECT_STREQ(name, "");
	EXPECT_FALSE(resources.GetResourceInfo(2, &type, &id, &name, &length));

	// Looks up by id here and by name below, and both ways must report the length too.
	const void* data = resources.LoadResource('TEXT', -2, &length);
	ASSERT_NE(data, nullptr);
	EXPECT_EQ(std::string((const char*)data, length), kWorld);
	data = resources.LoadResource('TEXT', "first", &length);
	ASSERT_NE(data, nullptr);
	EXPECT_EQ(std::string((const char*)data, length), kHello);
	// An unknown id and an unknown type each give null, even though the other half of the key
	// exists.
	EXPECT_EQ(resources.LoadResource('TEXT', 3, &length), nullptr);
	EXPECT_EQ(resources.LoadResource('BYTE', 1, &length), nullptr);
}

} // namespace

TEST(Resources, ReadBackFromAResourceFileAndFromImages)
{
	std::string sample = SampleResources();
	BResources alone;
	ASSERT_EQ(Read(sample, &alone), B_OK);
	ExpectSampleItems(alone);

	BResources inImage;
	ASSERT_EQ(Read(ImageWith(sample).Bytes(), &inImage), B_OK);
	ExpectSampleItems(inImage);

	// The 32-bit structures have other sizes and field offsets, so this image needs the reader's
	// separate handling of that class.
	ElfFile<Elf32_Ehdr, Elf32_Shdr> elf32(ELFCLASS32, {{BResources::kSectionName, sample}});
	BResources inElf32;
	ASSERT_EQ(Read(elf32.Bytes(), &inElf32), B_OK);
	ExpectSampleItems(inElf32);
}

TEST(Resources, AnImageWithoutThemHasNone)
{
	Elf64 plain(ELFCLASS64, {{".text", "code"}});
	// Keeps its section bytes and table but declares 0 entries, which counts as an image without
	// resources and not as damage.
	Elf64 noSections = plain;
	noSections.header.e_shnum = 0;
	for (const Elf64& image : {plain, noSections}) {
		BResources resources;
		// An item from before, which SetTo must drop even when the image brings nothing to replace
		// it.
		resources.AddResource('TEXT', 1, "x", 1);
		EXPECT_EQ(Read(image.Bytes(), &resources), B_OK);
		EXPECT_EQ(resources.CountResources(), 0);
	}
}

TEST(Resources, AddReplacesByTypeAndIdAndRemoveTakesOut)
{
	BResources resources;
	ASSERT_EQ(resources.AddResource('TEXT', 1, "a", 1, "one"), B_OK);
	ASSERT_EQ(resources.AddResource('TEXT', 2, "b", 1), B_OK);
	// Shares its id with the first item but not its type, so it is an item of its own.
	ASSERT_EQ(resources.AddResource('BYTE', 1, "", 0), B_OK);
	// Takes the place of the first item with its data and name: the count stays at 3 and index 0
	// now reports "uno".
	ASSERT_EQ(resources.AddResource('TEXT', 1, "new", 3, "uno"), B_OK);
	EXPECT_EQ(resources.CountResources(), 3);
	int32 id;
	const char* name;
	ASSERT_TRUE(resources.GetResourceInfo(0, nullptr, &id, &name, nullptr));
	EXPECT_EQ(id, 1);
	EXPECT_STREQ(name, "uno");
	size_t length;
	EXPECT_TRUE(resources.HasResource('BYTE', 1));
	// An item without data still gives a pointer, so null keeps its meaning of not found.
	EXPECT_NE(resources.LoadResource('BYTE', 1, &length), nullptr);
	EXPECT_EQ(length, 0u);

	EXPECT_EQ(resources.RemoveResource('TEXT', 2), B_OK);
	EXPECT_EQ(resources.RemoveResource('TEXT', 2), B_ENTRY_NOT_FOUND);
	EXPECT_FALSE(resources.HasResource('TEXT', 2));
	EXPECT_EQ(resources.CountResources(), 2);

	// One character over the limit.
	std::string longName(BResources::kMaxNameLength + 1, 'n');
	EXPECT_EQ(resources.AddResource('TEXT', 9, "x", 1, longName.c_str()), B_BAD_VALUE);
	EXPECT_EQ(resources.AddResource('TEXT', 9, nullptr, 4), B_BAD_VALUE);
	// Data of exactly kMaxSize bytes is already refused.
	std::vector<uint8> huge(BResources::kMaxSize);
	EXPECT_EQ(resources.AddResource('RAWT', 1, huge.data(), huge.size()), B_BAD_VALUE);
	// 3 items less the removed one are 2, so none of the refused calls added anything.
	EXPECT_EQ(resources.CountResources(), 2);
}

// Damage to the resources themselves, alone and inside an image: each is
// refused and leaves no resources behind.
TEST(Resources, DamagedResourcesAreRefused)
{
	// The offsets in the rows follow the stored layout: a 16-byte header with the version at 4,
	// the total size at 8 and the item count at 12, then 24 bytes for each item. The first item
	// has its name's offset and length at 24 and 28 and its data's at 32 and 36. The second item
	// starts at 40 with its id at 44, so writing 1 there repeats the first item's key.
	struct Case {
		const char* label;
		std::function<void(std::string&)> damage;
	} cases[] = {
		{"other version", [](std::string& b) { PutUInt32(b, 4, 2); }},
		{"total below the header", [](std::string& b) { PutUInt32(b, 8, 15); }},
		{"total past the end", [](std::string& b) { PutUInt32(b, 8, (uint32)b.size() + 1); }},
		{"more items than fit", [](std::string& b) { PutUInt32(b, 12, 3); }},
		{"more items than allowed", [](std::string& b) { PutUInt32(b, 12, 0xffffffff); }},
		{"name inside the item table", [](std::string& b) { PutUInt32(b, 24, 20); }},
		{"name past the end", [](std::string& b) { PutUInt32(b, 28, 0x7fffffff); }},
		{"data past the end", [](std::string& b) { PutUInt32(b, 36, (uint32)b.size()); }},
		{"data offset wraps",
			[](std::string& b) {
				// In 32 bits 0xfffffffe + 4 wraps to 2, which looks like an end well inside the
				// file unless the sum is checked for overflow.
				PutUInt32(b, 32, 0xfffffffe);
				PutUInt32(b, 36, 4);
			}},
		{"name with a NUL", [](std::string& b) { b[b.find("first") + 2] = '\0'; }},
		{"same type and id twice", [](std::string& b) { PutUInt32(b, 44, 1); }},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.label);
		// Built anew for each row, so one kind of damage does not carry over to the next.
		std::string bytes = SampleResources();
		c.damage(bytes);
		// The image is built around the bytes already damaged, so its own headers are right and
		// the fault lies in the resources.
		for (const std::string& file : {bytes, ImageWith(bytes).Bytes()}) {
			BResources resources;
			// Must be gone after the failed read; otherwise the count below would be 1.
			resources.AddResource('TEXT', 1, "x", 1);
			EXPECT_EQ(Read(file, &resources), B_BAD_DATA);
			EXPECT_EQ(resources.InitCheck(), B_BAD_DATA);
			EXPECT_EQ(resources.CountResources(), 0);
		}
	}
	std::string sample = SampleResources();
	// Cuts the file at each length short of the whole. Below 4 bytes it may also be taken for an
	// unknown kind of file, so B_BAD_TYPE is accepted there.
	for (size_t size = 0; size < sample.size(); size++) {
		BResources resources;
		status_t status = Read(sample.substr(0, size), &resources);
		EXPECT_TRUE(status == B_BAD_DATA || (size < 4 && status == B_BAD_TYPE)) << size;
	}
}

TEST(Resources, DamagedImagesAreRefused)
{
	// Position of the resources in the section table that ImageWith builds.
	const size_t kResources = 2;
	struct Case {
		const char* label;
		std::function<void(Elf64&)> damage;
		// B_BAD_TYPE is for an image of a kind that is not read, B_BAD_DATA for one that
		// contradicts itself. The last row expects B_OK: a section whose name cannot be found is
		// not recognised as the resources, so the image has none.
		status_t status;
	} cases[] = {
		{"big-endian", [](Elf64& e) { e.header.e_ident[EI_DATA] = ELFDATA2MSB; }, B_BAD_TYPE},
		{"unknown class", [](Elf64& e) { e.header.e_ident[EI_CLASS] = 7; }, B_BAD_TYPE},
		{"section table past the end", [](Elf64& e) { e.header.e_shoff = 1 << 20; }, B_BAD_DATA},
		{"section table size wraps", [](Elf64& e) { e.header.e_shoff = UINT64_MAX - 8; },
			B_BAD_DATA},
		{"other entry size", [](Elf64& e) { e.header.e_shentsize = 40; }, B_BAD_DATA},
		{"name table out of range", [](Elf64& e) { e.header.e_shstrndx = e.header.e_shnum; },
			B_BAD_DATA},
		{"name table not of strings",
			[](Elf64& e) { e.sections[e.header.e_shstrndx].sh_type = SHT_PROGBITS; }, B_BAD_DATA},
		{"name table past the end",
			[](Elf64& e) { e.sections[e.header.e_shstrndx].sh_size = 1 << 20; }, B_BAD_DATA},
		{"section past the end",
			[](Elf64& e) { e.sections[kResources].sh_offset = e.header.e_shoff; }, B_BAD_DATA},
		{"section size wraps", [](Elf64& e) { e.sections[kResources].sh_size = UINT64_MAX; },
			B_BAD_DATA},
		{"section without bytes", [](Elf64& e) { e.sections[kResources].sh_type = SHT_NOBITS; },
			B_BAD_DATA},
		{"section name past its table", [](Elf64& e) { e.sections[kResources].sh_name = 1 << 20; },
			B_OK},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.label);
		Elf64 image = ImageWith(SampleResources());
		// Has to come before Bytes, which puts the changed headers into the file.
		c.damage(image);
		BResources resources;
		EXPECT_EQ(Read(image.Bytes(), &resources), c.status);
		EXPECT_EQ(resources.CountResources(), 0);
	}
	std::string image = ImageWith(SampleResources()).Bytes();
	// Cuts inside the ELF mark, right after e_ident, one byte before the header is complete, and
	// one byte before the end, where the last section entry is incomplete.
	for (size_t size :
		{(size_t)0, (size_t)3, (size_t)EI_NIDENT, sizeof(Elf64_Ehdr) - 1, image.size() - 1}) {
		BResources resources;
		status_t status = Read(image.substr(0, size), &resources);
		EXPECT_TRUE(status == B_BAD_TYPE || status == B_BAD_DATA) << size;
	}
	// A script is neither a resource file nor an image, and a null stream is refused as a bad
	// argument.
	BResources resources;
	EXPECT_EQ(Read("#!/bin/sh\necho\n", &resources), B_BAD_TYPE);
	EXPECT_EQ(resources.SetTo(nullptr), B_BAD_VALUE);
}
