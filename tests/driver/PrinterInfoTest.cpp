/*
 * Checks how PrinterInfo reads and writes a printer's record, kept as attributes on a folder. The
 * fixture makes a new folder for each test and opens it as a node; tests write raw attribute bytes
 * there, or let PrinterInfo write them, then compare what a separate PrinterInfo reads back.
 */
#include <string.h>
#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include <Node.h>
#include <TypeConstants.h>

#include <PrinterInfo.h>
#include <PrinterRecordSpace.h>

#include "TempFolder.h"

namespace {

// A printer folder whose attributes each case sets as raw bytes.
class PrinterInfoTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		fPath = fFolder / "printer";
		ASSERT_EQ(0, mkdir(fPath.c_str(), 0755));
		ASSERT_EQ(B_OK, fNode.SetTo(fPath.c_str()));
	}

	void Set(const PrinterAttribute& attribute, const std::string& bytes)
	{
		// WriteAttr returns the number of bytes written, so a partial write fails as well as an
		// error.
		ASSERT_EQ((ssize_t)bytes.size(),
			fNode.WriteAttr(attribute.name, attribute.type, 0, bytes.data(), bytes.size()));
	}

	TempFolder fFolder;
	std::string fPath;
	BNode fNode;
};

struct Attr {
	// A reference, not a copy: the attribute description must outlive the case table.
	const PrinterAttribute& attribute;
	std::string bytes;
};

// Takes the first size bytes of the value as they lie in memory, so size must not exceed 4. On a
// little-endian machine Bytes(1, 1) is the single byte 1.
std::string
Bytes(uint32 value, size_t size)
{
	return std::string(reinterpret_cast<const char*>(&value), size);
}

} // namespace

TEST_F(PrinterInfoTest, MissingAttributesGiveDefaults)
{
	PrinterInfo info;
	info.Read(&fNode);
	EXPECT_STREQ("", info.PrinterName());
	EXPECT_EQ(nullptr, info.PrinterModel());
	EXPECT_EQ(0, info.Unit());
	EXPECT_EQ(0u, info.Memory());
}

TEST_F(PrinterInfoTest, ReadAppliesTheAttributeLimits)
{
	using namespace PrinterRecordSpace;
	const std::string longName(300, 'n');
	// The slash and 299 letters make 300 bytes, as long as the name, so both are cut by 44 at the
	// limit of 256.
	const std::string longPath = "/" + std::string(299, 'p');
	struct Case {
		const char* what;
		std::vector<Attr> attrs;
		std::string name;
		std::string model;
		uint8 unit;
		uint32 memory;
	} cases[] = {
		{"plain record",
			{{kPrinterName, "Office"}, {kModelPath, "/add-ons/Model"}, {kUnit, Bytes(1, 1)},
				{kMemory, Bytes(4096, 4)}},
			"Office", "/add-ons/Model", 1, 4096},
		{"longer than 256 bytes", {{kPrinterName, longName}, {kModelPath, longPath}},
			longName.substr(0, 256), longPath.substr(0, 256), 0, 0},
		{"embedded NUL",
			{{kPrinterName, std::string("Desk\0Hidden", 11)},
				{kModelPath, std::string("/m\0/x", 5)}},
			"Desk", "/m", 0, 0},
		{"short memory", {{kMemory, Bytes(4096, 2)}}, "", "", 0, 0},
		{"empty unit", {{kUnit, ""}}, "", "", 0, 0},
		{"empty path", {{kModelPath, ""}}, "", "", 0, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		// The cases share one node, so attributes left by the previous case would otherwise be
		// read in this one.
		for (const PrinterAttribute* attribute : {&kPrinterName, &kModelPath, &kUnit, &kMemory})
			fNode.RemoveAttr(attribute->name);
		for (const Attr& attr : c.attrs)
			Set(attr.attribute, attr.bytes);

		PrinterInfo info;
		info.Read(&fNode);
		EXPECT_EQ(c.name, info.PrinterName());
		EXPECT_EQ(c.model, info.PrinterModel() != nullptr ? info.PrinterModel() : "");
		if (c.model.empty()) {
			// The comparison above turns null into an empty string; this insists that a missing or
			// empty path is really reported as null.
			EXPECT_EQ(nullptr, info.PrinterModel());
		}
		EXPECT_EQ(c.unit, info.Unit());
		EXPECT_EQ(c.memory, info.Memory());
	}
}

TEST_F(PrinterInfoTest, WriteThenReadRestoresTheRecord)
{
	using namespace PrinterRecordSpace;
	// Set directly on the node and not in the written object, so reading "Lab" back shows that
	// Write left the name alone.
	Set(kPrinterName, "Lab");
	PrinterInfo written;
	written.PrinterModel("/opt/add-ons/Zentrova Addon/Model");
	written.Unit(1);
	// The top bit is set, so this also checks that the value survives storage under a signed type.
	written.Memory(0xdeadbeef);
	ASSERT_EQ(B_OK, written.Write(&fNode));

	PrinterInfo read;
	read.Read(&fNode);
	EXPECT_STREQ("/opt/add-ons/Zentrova Addon/Model", read.PrinterModel());
	EXPECT_EQ(1, read.Unit());
	EXPECT_EQ(0xdeadbeefu, read.Memory());
	EXPECT_STREQ("Lab", read.PrinterName());

	// The path is stored without a NUL, the unit as one byte, memory as four.
	char buffer[64];
	// The path has 33 characters; a stored NUL would make it 34, which the buffer has room to
	// show.
	EXPECT_EQ(33, fNode.ReadAttr(kModelPath.name, B_STRING_TYPE, 0, buffer, sizeof(buffer)));
	attr_info info;
	ASSERT_EQ(B_OK, fNode.GetAttrInfo(kUnit.name, &info));
	EXPECT_EQ((type_code)B_UINT8_TYPE, info.type);
	EXPECT_EQ(1, info.size);
	ASSERT_EQ(B_OK, fNode.GetAttrInfo(kMemory.name, &info));
	EXPECT_EQ((type_code)B_INT32_TYPE, info.type);
	EXPECT_EQ(4, info.size);
}

TEST_F(PrinterInfoTest, NullNodeIsHarmless)
{
	PrinterInfo info;
	info.Read(nullptr);
	EXPECT_STREQ("", info.PrinterName());
	EXPECT_NE(B_OK, info.Write(nullptr));
}
