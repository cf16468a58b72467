#pragma once

// What each built image carries in its resources, by the image's file name.
// The build writes them with make-resources; print-server info and the tests
// read them back.

#include <AppFileInfo.h>

class BResources;

struct ImageIdentity {
	// The image's file name.
	const char* image;
	// Null where the image carries none.
	const char* signature;
	const char* fileType;
	const version_info* version;
	const uint8* largeIcon;
	const uint8* miniIcon;
};

// The identity of the image called image, null for an unknown one.
const ImageIdentity* FindImageIdentity(const char* image);

// Adds everything the identity holds to resources.
status_t AddImageResources(const ImageIdentity& identity, BResources* resources);
