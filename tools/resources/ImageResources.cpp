/*
 * Maps an image's file name to a fixed table entry and writes that entry's non-null fields into a
 * resource set through BAppFileInfo. Callers look the entry up first and must test it for null
 * before passing it on by reference.
 */
#include "ImageResources.h"

#include <stdio.h>
#include <string.h>

#include <Resources.h>

#include "ZentrovaLargeIcon.h"
#include "ZentrovaMiniIcon.h"

namespace {

const char* kElfFileType = "application/x-vnd.Be-elfexecutable";

version_info
DriverVersion()
{
	version_info version;
	version.major = 0;
	version.middle = 0;
	version.minor = 1;
	version.variety = B_DEVELOPMENT_VERSION;
	version.internal = 1;
	snprintf(version.short_info, sizeof(version.short_info), "Zentrova");
	snprintf(version.long_info, sizeof(version.long_info), "Zentrova");
	return version;
}

// The table below keeps a pointer to this object, so it has to live as long as the table does.
const version_info kDriverVersion = DriverVersion();

// An image needs an entry here, even one with just a file type, or make-resources refuses its
// name.
const ImageIdentity kImages[] = {
	{"Zentrova", "application/x-vnd.Zentrova", kElfFileType, &kDriverVersion,
		ZentrovaLargeIconSpace::kDataBits, ZentrovaMiniIconSpace::kDataBits},
	{"Tanager T7", nullptr, kElfFileType, nullptr, nullptr, nullptr},
	{"IPP Printer", nullptr, kElfFileType, nullptr, nullptr, nullptr},
	{"PDF Printer", nullptr, kElfFileType, nullptr, nullptr, nullptr},
};

} // namespace


const ImageIdentity*
FindImageIdentity(const char* image)
{
	for (const ImageIdentity& identity : kImages) {
		// The match is exact and case-sensitive: "zentrova" finds nothing. A null name finds
		// nothing either.
		if (image != nullptr && strcmp(identity.image, image) == 0)
			return &identity;
	}
	return nullptr;
}


status_t
AddImageResources(const ImageIdentity& identity, BResources* resources)
{
	BAppFileInfo info(resources);
	// The first failure skips the remaining steps and is returned, though fields set earlier may
	// already be in resources. make-resources writes its output only on B_OK.
	status_t status = info.InitCheck();
	if (status == B_OK && identity.signature != nullptr)
		status = info.SetSignature(identity.signature);
	if (status == B_OK && identity.fileType != nullptr)
		status = info.SetType(identity.fileType);
	if (status == B_OK && identity.version != nullptr)
		status = info.SetVersionInfo(identity.version, B_APP_VERSION_KIND);
	if (status == B_OK && identity.largeIcon != nullptr)
		status = info.SetIcon(identity.largeIcon, B_LARGE_ICON);
	if (status == B_OK && identity.miniIcon != nullptr)
		status = info.SetIcon(identity.miniIcon, B_MINI_ICON);
	return status;
}
