// make-artwork: draws the setting pictures of the dialogs and the driver's
// icons and writes them as source files into the source tree given.

#include <stdio.h>
#include <sys/stat.h>

#include <string>

#include "Artwork.h"
#include "Renderer.h"
#include "SourceWriter.h"

int
main(int argc, char** argv)
{
	if (argc != 2) {
		fprintf(stderr, "usage: make-artwork SOURCE_TREE\n");
		return 2;
	}
	std::string root = argv[1];
	struct stat st;
	if (stat((root + "/driver/dialogs").c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
		fprintf(
			stderr, "make-artwork: %s is not the source tree (no driver/dialogs)\n", root.c_str());
		return 2;
	}
	for (const Artwork& art : AllArtwork()) {
		std::string error;
		if (!WriteArtworkSources(art, RenderArtwork(art), root, &error)) {
			fprintf(stderr, "make-artwork: %s\n", error.c_str());
			return 1;
		}
		printf("%s (%d x %d)\n", art.path, (int)art.width, (int)art.height);
	}
	return 0;
}
