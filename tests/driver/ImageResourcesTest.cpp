// The resources the build puts into the images, read back from the built
// files as print-server info reads them.

#include <gtest/gtest.h>

#include <string.h>

#include <AppFileInfo.h>
#include <File.h>
#include <Resources.h>

#include "ZentrovaLargeIcon.h"
#include "ZentrovaMiniIcon.h"

namespace {

// GetType must report this string for the driver and for the model add-ons alike, so both tests
// share it.
const char* kElfType = "application/x-vnd.Be-elfexecutable";

} // namespace

TEST(ImageResources, DriverCarriesItsIdentityAndIcons)
{
	BFile file(ZENTROVA_IMAGE, B_READ_ONLY);
	BResources resources(&file);
	ASSERT_EQ(resources.InitCheck(), B_OK);
	// The exact count makes a stray extra resource fail the test even when everything read below
	// is right.
	EXPECT_EQ(resources.CountResources(), 5);
	BAppFileInfo info(&resources);

	char text[B_MIME_TYPE_LENGTH];
	ASSERT_EQ(info.GetSignature(text), B_OK);
	EXPECT_STREQ(text, "application/x-vnd.Zentrova");
	ASSERT_EQ(info.GetType(text), B_OK);
	EXPECT_STREQ(text, kElfType);

	version_info version;
	ASSERT_EQ(info.GetVersionInfo(&version, B_APP_VERSION_KIND), B_OK);
	EXPECT_EQ(version.major, 0u);
	EXPECT_EQ(version.middle, 0u);
	EXPECT_EQ(version.minor, 1u);
	EXPECT_EQ(version.variety, (uint32)B_DEVELOPMENT_VERSION);
	EXPECT_EQ(version.internal, 1u);
	EXPECT_STREQ(version.short_info, "Zentrova");
	EXPECT_STREQ(version.long_info, "Zentrova");

	// One byte per pixel, so 1024 bytes for the large icon and 256 for the mini one. The
	// comparisons below take their lengths from these arrays.
	uint8 large[32 * 32];
	uint8 mini[16 * 16];
	ASSERT_EQ(info.GetIcon(large, B_LARGE_ICON), B_OK);
	ASSERT_EQ(info.GetIcon(mini, B_MINI_ICON), B_OK);
	EXPECT_EQ(memcmp(large, ZentrovaLargeIconSpace::kDataBits, sizeof(large)), 0);
	EXPECT_EQ(memcmp(mini, ZentrovaMiniIconSpace::kDataBits, sizeof(mini)), 0);
}

TEST(ImageResources, ModelAddOnsCarryOnlyTheirFileType)
{
	// An ASSERT that fails for one image ends the whole test, so the images after it go unchecked;
	// the trace names the image concerned.
	for (const char* image : {TANAGER_IMAGE, IPP_IMAGE, PDF_IMAGE}) {
		SCOPED_TRACE(image);
		BFile file(image, B_READ_ONLY);
		BResources resources(&file);
		ASSERT_EQ(resources.InitCheck(), B_OK);
		EXPECT_EQ(resources.CountResources(), 1);
		BAppFileInfo info(&resources);
		char text[B_MIME_TYPE_LENGTH];
		ASSERT_EQ(info.GetType(text), B_OK);
		EXPECT_STREQ(text, kElfType);
		// The exact code matters: it tells a signature that is absent from one that could not be
		// read for another reason.
		EXPECT_EQ(info.GetSignature(text), B_ENTRY_NOT_FOUND);
	}
}
