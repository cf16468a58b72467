// BAppFileInfo: an application's identity kept in resources, written and
// read back, and refused where the stored resources are damaged.

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>

#include <AppFileInfo.h>
#include <DataIO.h>
#include <Resources.h>
#include <TypeConstants.h>

namespace {

// Each numeric field gets a different value, so that two fields exchanged in storage would show
// up.
version_info
SampleVersion()
{
	version_info version;
	version.major = 2;
	version.middle = 1;
	version.minor = 7;
	version.variety = B_BETA_VERSION;
	version.internal = 3;
	snprintf(version.short_info, sizeof(version.short_info), "Short");
	snprintf(version.long_info, sizeof(version.long_info), "A longer description");
	return version;
}

// Compares field by field and the texts only up to their terminator, since SampleVersion leaves
// the bytes behind the terminator unset and a memcmp could differ there.
void
ExpectSameVersion(const version_info& a, const version_info& b)
{
	EXPECT_EQ(a.major, b.major);
	EXPECT_EQ(a.middle, b.middle);
	EXPECT_EQ(a.minor, b.minor);
	EXPECT_EQ(a.variety, b.variety);
	EXPECT_EQ(a.internal, b.internal);
	EXPECT_STREQ(a.short_info, b.short_info);
	EXPECT_STREQ(a.long_info, b.long_info);
}

// The resources written and read back, as an image would carry them.
void
WriteAndRead(const BResources& written, BResources* read)
{
	// Both streams end with this function while the caller goes on using read, so the tests rely
	// on SetTo having taken in what it needs. The input only points into out's buffer, which must
	// stay unchanged until then.
	BMallocIO out;
	ASSERT_EQ(written.WriteTo(&out), B_OK);
	BMemoryIO in(out.Buffer(), out.BufferLength());
	ASSERT_EQ(read->SetTo(&in), B_OK);
}

} // namespace

TEST(AppFileInfo, KeepsTheIdentityInResources)
{
	// Icons are one byte per pixel: 1024 bytes for the large one, 256 for the mini one. The large
	// one counts 0 to 255 four times, so shifted data would be noticed.
	uint8 large[32 * 32];
	uint8 mini[16 * 16];
	for (size_t i = 0; i < sizeof(large); i++)
		large[i] = (uint8)i;
	memset(mini, 7, sizeof(mini));
	version_info system = SampleVersion();
	// Sets the system's version apart from the application's, 9 against 2, so that reading the
	// wrong kind fails.
	system.major = 9;

	BResources written;
	BAppFileInfo writer(&written);
	ASSERT_EQ(writer.InitCheck(), B_OK);
	ASSERT_EQ(writer.SetSignature("application/x-vnd.Test-App"), B_OK);
	ASSERT_EQ(writer.SetType("application/x-vnd.Be-elfexecutable"), B_OK);
	ASSERT_EQ(writer.SetVersionInfo(&system, B_SYSTEM_VERSION_KIND), B_OK);
	version_info app = SampleVersion();
	// The second kind must not overwrite the first: both are read back below.
	ASSERT_EQ(writer.SetVersionInfo(&app, B_APP_VERSION_KIND), B_OK);
	ASSERT_EQ(writer.SetIcon(large, B_LARGE_ICON), B_OK);
	ASSERT_EQ(writer.SetIcon(mini, B_MINI_ICON), B_OK);

	BResources read;
	WriteAndRead(written, &read);
	// Six values were set but five resources result, because the two version kinds share one.
	EXPECT_EQ(read.CountResources(), 5);
	BAppFileInfo info(&read);
	char text[B_MIME_TYPE_LENGTH];
	ASSERT_EQ(info.GetSignature(text), B_OK);
	EXPECT_STREQ(text, "application/x-vnd.Test-App");
	ASSERT_EQ(info.GetType(text), B_OK);
	EXPECT_STREQ(text, "application/x-vnd.Be-elfexecutable");
	version_info version;
	ASSERT_EQ(info.GetVersionInfo(&version, B_APP_VERSION_KIND), B_OK);
	ExpectSameVersion(version, app);
	ASSERT_EQ(info.GetVersionInfo(&version, B_SYSTEM_VERSION_KIND), B_OK);
	ExpectSameVersion(version, system);
	uint8 icon[32 * 32];
	ASSERT_EQ(info.GetIcon(icon, B_LARGE_ICON), B_OK);
	EXPECT_EQ(memcmp(icon, large, sizeof(large)), 0);
	// The mini icon fills just the first 256 bytes of the buffer; the rest still holds the large
	// icon and is not compared.
	ASSERT_EQ(info.GetIcon(icon, B_MINI_ICON), B_OK);
	EXPECT_EQ(memcmp(icon, mini, sizeof(mini)), 0);
}

TEST(AppFileInfo, MissingPartsAreNotFound)
{
	BResources empty;
	BAppFileInfo info(&empty);
	char text[B_MIME_TYPE_LENGTH];
	version_info version;
	uint8 icon[32 * 32];
	EXPECT_EQ(info.GetSignature(text), B_ENTRY_NOT_FOUND);
	EXPECT_EQ(info.GetType(text), B_ENTRY_NOT_FOUND);
	EXPECT_EQ(info.GetVersionInfo(&version, B_APP_VERSION_KIND), B_ENTRY_NOT_FOUND);
	EXPECT_EQ(info.GetIcon(icon, B_LARGE_ICON), B_ENTRY_NOT_FOUND);
	// 24 is no known icon size, which is reported as a bad argument and not as a missing icon.
	EXPECT_EQ(info.GetIcon(icon, (icon_size)24), B_BAD_VALUE);
	EXPECT_EQ(info.SetIcon(icon, (icon_size)24), B_BAD_VALUE);

	// Without resources behind it the object reports B_BAD_VALUE on reading but B_NO_INIT on
	// writing, even though "text/plain" is a valid type.
	BAppFileInfo unset;
	EXPECT_EQ(unset.InitCheck(), B_BAD_VALUE);
	EXPECT_EQ(unset.GetSignature(text), B_BAD_VALUE);
	EXPECT_EQ(unset.SetSignature("text/plain"), B_NO_INIT);
}

TEST(AppFileInfo, OnlyMimeStringsAreTaken)
{
	// One character below the buffer size leaves room for the terminator, so this is the longest
	// string accepted; one more "a" is refused. The slash at index 4 makes it a type and a
	// subtype.
	std::string longest(B_MIME_TYPE_LENGTH - 1, 'a');
	longest[4] = '/';
	struct Case {
		std::string text;
		bool valid;
	} cases[] = {
		{"application/x-vnd.Zentrova", true},
		{"text", true},
		{"text/plain", true},
		{"image/svg+xml", true},
		{longest, true},
		{longest + "a", false},
		{"", false},
		{"/plain", false},
		{"text/", false},
		{"text/plain/x", false},
		{"text plain", false},
		{"text/pl@in", false},
		{"text/\"x\"", false},
		{"t\xc3\xa9xt/plain", false},
		{"text/\tx", false},
	};
	BResources resources;
	BAppFileInfo info(&resources);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.text);
		EXPECT_EQ(BAppFileInfo::IsValidMimeString(c.text.c_str()), c.valid);
		EXPECT_EQ(info.SetSignature(c.text.c_str()), c.valid ? B_OK : B_BAD_VALUE);
	}
	EXPECT_FALSE(BAppFileInfo::IsValidMimeString(nullptr));
}

// Resources put there by hand: what a damaged or foreign image may hold.
TEST(AppFileInfo, DamagedPartsAreRefused)
{
	BResources resources;
	BAppFileInfo info(&resources);
	char text[B_MIME_TYPE_LENGTH];
	// Each size breaks one rule: 10 leaves out the terminator of "text/plain", 13 takes in a
	// second text behind an inner terminator, 11 is a terminated string with a space in it, and 0
	// stores nothing at all.
	const char* stored[] = {"text/plain", "text/plain\0x", "text plain", ""};
	const size_t sizes[] = {10, 13, 11, 0};
	for (size_t i = 0; i < 4; i++) {
		// The same type and id are used each time, so every round replaces the resource of the
		// round before.
		ASSERT_EQ(resources.AddResource(B_MIME_STRING_TYPE, 1, stored[i], sizes[i]), B_OK);
		EXPECT_EQ(info.GetSignature(text), B_BAD_DATA) << i;
	}
	std::string tooLong(B_MIME_TYPE_LENGTH + 1, 'a');
	ASSERT_EQ(resources.AddResource(B_MIME_STRING_TYPE, 2, tooLong.c_str(), tooLong.size()), B_OK);
	EXPECT_EQ(info.GetType(text), B_BAD_DATA);

	// One record only: the application's reads, the system's does not.
	version_info version = SampleVersion();
	ASSERT_EQ(info.SetVersionInfo(&version, B_APP_VERSION_KIND), B_OK);
	size_t length;
	// Two records of 340 bytes: five 4-byte numbers make 20, followed by texts of 64 and 256
	// bytes. The application's record comes first, and it is copied out before the resource is
	// replaced.
	const void* both = resources.LoadResource('APPV', 1, &length);
	ASSERT_EQ(length, 680u);
	std::string first((const char*)both, 340);
	// Texts that fill their fields come back terminated.
	memset(&first[20], 'x', 320);
	ASSERT_EQ(resources.AddResource('APPV', 1, first.data(), first.size()), B_OK);
	ASSERT_EQ(info.GetVersionInfo(&version, B_APP_VERSION_KIND), B_OK);
	// One less than the field sizes 64 and 256: the last byte of each gives way to the terminator.
	EXPECT_EQ(strlen(version.short_info), 63u);
	EXPECT_EQ(strlen(version.long_info), 255u);
	EXPECT_EQ(info.GetVersionInfo(&version, B_SYSTEM_VERSION_KIND), B_BAD_DATA);
	// A single byte short of a whole record is enough to be refused.
	ASSERT_EQ(resources.AddResource('APPV', 1, first.data(), 339), B_OK);
	EXPECT_EQ(info.GetVersionInfo(&version, B_APP_VERSION_KIND), B_BAD_DATA);

	uint8 icon[32 * 32] = {};
	// Sizes must match exactly: 1000 bytes are too few for a large icon's 1024, and 1024 are too
	// many for a mini icon's 256.
	ASSERT_EQ(resources.AddResource('ICON', 101, icon, 1000), B_OK);
	EXPECT_EQ(info.GetIcon(icon, B_LARGE_ICON), B_BAD_DATA);
	ASSERT_EQ(resources.AddResource('MICN', 101, icon, 32 * 32), B_OK);
	EXPECT_EQ(info.GetIcon(icon, B_MINI_ICON), B_BAD_DATA);
}
