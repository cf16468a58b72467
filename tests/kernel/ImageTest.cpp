/*
 * Loads an add-on as an image, looks its symbols up by name and kind, and unloads it again. The
 * fixture does the loading and unloading around its own tests, which reach symbols through Find
 * and the id in fImage. The two tests outside the fixture load for themselves, because the file to
 * load is what they vary. An id is good only from its load to its unload; lookups and unloads
 * after that must give B_BAD_IMAGE_ID.
 */
#include <image.h>

#include <gtest/gtest.h>

#include <string>

#include "FileBytes.h"
#include "TempFolder.h"

namespace {

class ImageTest : public testing::Test {
protected:
	void SetUp() override
	{
		fImage = load_add_on(TEST_ADDON_PATH);
		ASSERT_GT(fImage, 0);
	}

	void TearDown() override
	{
		// TearDown runs even when the assertion in SetUp has failed, so an error code in fImage
		// must not be passed on as an id.
		if (fImage > 0) {
			EXPECT_EQ(unload_add_on(fImage), B_OK);
		}
	}

	status_t Find(const char* name, int32 type, void** location)
	{
		return get_image_symbol(fImage, name, type, location);
	}

	image_id fImage = -1;
};

}

TEST_F(ImageTest, FindsOwnSymbolsOnlyOfTheAskedKind)
{
	struct Case {
		const char* name;
		int32 type;
		bool found;
	};
	const Case cases[] = {
		{"test_data_value", B_SYMBOL_TYPE_DATA, true},
		{"test_data_value", B_SYMBOL_TYPE_ANY, true},
		{"test_data_value", B_SYMBOL_TYPE_TEXT, false},
		{"test_function", B_SYMBOL_TYPE_TEXT, true},
		{"test_function", B_SYMBOL_TYPE_ANY, true},
		{"test_function", B_SYMBOL_TYPE_DATA, false},
		// Defined in libraries the add-on depends on, not in it.
		{"printf", B_SYMBOL_TYPE_TEXT, false},
		{"printf", B_SYMBOL_TYPE_ANY, false},
		{"snprintf", B_SYMBOL_TYPE_ANY, false},
		// system_time() of the platform library, under its C++ name.
		{"_Z11system_timev", B_SYMBOL_TYPE_TEXT, false},
		{"no_such_symbol", B_SYMBOL_TYPE_ANY, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::string(c.name) + " type " + std::to_string(c.type));
		// Starts as null so that a set location can only have come from the lookup.
		void* location = nullptr;
		status_t status = Find(c.name, c.type, &location);
		if (c.found) {
			EXPECT_EQ(status, B_OK);
			EXPECT_NE(location, nullptr);
		} else {
			EXPECT_EQ(status, B_MISSING_SYMBOL);
		}
	}
}

TEST_F(ImageTest, SymbolsAreUsable)
{
	void* data = nullptr;
	ASSERT_EQ(Find("test_data_value", B_SYMBOL_TYPE_DATA, &data), B_OK);
	EXPECT_EQ(*static_cast<int32*>(data), 42);

	void* text = nullptr;
	ASSERT_EQ(Find("test_function", B_SYMBOL_TYPE_TEXT, &text), B_OK);
	auto function = reinterpret_cast<int32 (*)(int32)>(text);
	// The function adds the data value to its argument: 8 + 42 = 50 here, and 8 + 1 = 9 once 1 is
	// written through the data pointer. That shows both symbols come from the same loaded copy.
	EXPECT_EQ(function(8), 50);
	*static_cast<int32*>(data) = 1;
	EXPECT_EQ(function(8), 9);
}

// Through either hash table an image may carry.
TEST(ImageSymbolTest, SizesComeFromTheSymbolTable)
{
	struct Case {
		const char* name;
		int32 type;
		size_t size; // 0: any size above zero
	};
	const Case cases[] = {
		{"test_data_value", B_SYMBOL_TYPE_DATA, sizeof(int32)},
		{"test_five_bytes", B_SYMBOL_TYPE_DATA, 5},
		{"test_five_bytes", B_SYMBOL_TYPE_ANY, 5},
		{"test_function", B_SYMBOL_TYPE_TEXT, 0},
	};
	for (const char* path : {TEST_ADDON_PATH, TEST_ADDON_SYSV_PATH}) {
		SCOPED_TRACE(path);
		image_id image = load_add_on(path);
		ASSERT_GT(image, 0);
		for (const Case& c : cases) {
			SCOPED_TRACE(c.name);
			void* location = nullptr;
			size_t size = 0;
			ASSERT_EQ(get_image_symbol_etc(image, c.name, c.type, &location, &size), B_OK);
			void* plain = nullptr;
			EXPECT_EQ(get_image_symbol(image, c.name, c.type, &plain), B_OK);
			EXPECT_EQ(location, plain);
			// A function's length depends on how it was built, so its case gives 0 and is only
			// checked to be above zero.
			if (c.size > 0)
				EXPECT_EQ(size, c.size);
			else
				EXPECT_GT(size, 0u);
		}
		// The size is optional: a null pointer for it still lets the lookup succeed.
		void* location = nullptr;
		EXPECT_EQ(
			get_image_symbol_etc(image, "test_five_bytes", B_SYMBOL_TYPE_DATA, &location, nullptr),
			B_OK);
		// A marker value: it must still be 99 after both failed lookups, for an unknown symbol and
		// for the wrong kind.
		size_t size = 99;
		EXPECT_EQ(get_image_symbol_etc(image, "printf", B_SYMBOL_TYPE_ANY, &location, &size),
			B_MISSING_SYMBOL);
		EXPECT_EQ(
			get_image_symbol_etc(image, "test_function", B_SYMBOL_TYPE_DATA, &location, &size),
			B_MISSING_SYMBOL);
		EXPECT_EQ(size, 99u);
		EXPECT_EQ(unload_add_on(image), B_OK);
	}
}

TEST_F(ImageTest, EachLoadHasItsOwnIdAndUnloadEndsIt)
{
	// The fixture already holds this file, so one id shared by all loads of a file would fail the
	// check below.
	image_id second = load_add_on(TEST_ADDON_PATH);
	ASSERT_GT(second, 0);
	EXPECT_NE(second, fImage);
	EXPECT_EQ(unload_add_on(second), B_OK);
	void* location = nullptr;
	EXPECT_EQ(
		get_image_symbol(second, "test_function", B_SYMBOL_TYPE_TEXT, &location), B_BAD_IMAGE_ID);
	EXPECT_EQ(unload_add_on(second), B_BAD_IMAGE_ID);
	// The first load is still in place.
	EXPECT_EQ(Find("test_function", B_SYMBOL_TYPE_TEXT, &location), B_OK);
}

TEST_F(ImageTest, BadArguments)
{
	void* location = nullptr;
	EXPECT_EQ(Find(nullptr, B_SYMBOL_TYPE_ANY, &location), B_BAD_VALUE);
	EXPECT_EQ(Find("test_function", B_SYMBOL_TYPE_ANY, nullptr), B_BAD_VALUE);
	// 3 is none of the DATA, TEXT and ANY kinds, and must be refused rather than treated as a
	// symbol that is not there.
	EXPECT_EQ(Find("test_function", 3, &location), B_BAD_VALUE);
	EXPECT_EQ(get_image_symbol(-4, "test_function", B_SYMBOL_TYPE_ANY, &location), B_BAD_IMAGE_ID);
	EXPECT_EQ(unload_add_on(0), B_BAD_IMAGE_ID);
}

TEST(ImageLoadTest, UnloadableFilesFailWithNegativeErrors)
{
	TempFolder folder("image-test");
	ASSERT_FALSE(folder.Path().empty());
	std::string notAnImage = folder / "not an image";
	ASSERT_TRUE(WriteFile(notAnImage, "plain text"));

	// A missing file, a text file and a folder may fail for different reasons, so only the sign of
	// the result is checked.
	const std::string paths[] = {
		folder / "missing",
		notAnImage,
		folder.Path(),
		"",
		// A bare name is a file in the current folder, not a library to
		// look for in the system's library path.
		"libc.so.6",
	};
	for (const std::string& path : paths) {
		image_id image = load_add_on(path.c_str());
		EXPECT_LT(image, 0) << path;
		if (image > 0) {
			unload_add_on(image);
		}
	}
	// Null needs a call of its own, since a std::string cannot be built from it.
	EXPECT_LT(load_add_on(nullptr), 0);
}
