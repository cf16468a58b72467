// make-resources: writes the resources of a built image, by its file name,
// as a resource file; the build adds it to the image as its ".resources"
// section.

#include <stdio.h>

#include <File.h>
#include <Resources.h>

#include "ImageResources.h"

int
main(int argc, char** argv)
{
	if (argc != 3) {
		fprintf(stderr, "usage: make-resources IMAGE_NAME OUTPUT\n");
		return 2;
	}
	const ImageIdentity* identity = FindImageIdentity(argv[1]);
	if (identity == nullptr) {
		fprintf(stderr, "make-resources: no resources are known for \"%s\"\n", argv[1]);
		return 2;
	}
	BResources resources;
	status_t status = AddImageResources(*identity, &resources);
	BFile file;
	if (status == B_OK)
		status = file.SetTo(argv[2], B_WRITE_ONLY | B_CREATE_FILE | B_ERASE_FILE);
	if (status == B_OK)
		status = resources.WriteTo(&file);
	if (status != B_OK) {
		fprintf(stderr, "make-resources: cannot write %s (error %d)\n", argv[2], (int)status);
		return 1;
	}
	return 0;
}
