#include "DocumentLoader.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include <PngCodec.h>

#include "ImageDocument.h"
#include "TextDocument.h"

namespace {

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool
ReadWholeFile(const char* path, std::vector<char>* data, std::string* error)
{
	int fd = open(path, O_RDONLY | O_CLOEXEC);
	if (fd < 0) {
		*error = strerror(errno);
		return false;
	}
	struct stat st;
	if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
		*error = "not a regular file";
		close(fd);
		return false;
	}
	if (st.st_size > DocumentLoader::kMaxFileSize) {
		*error = "file too large";
		close(fd);
		return false;
	}
	data->resize((size_t)st.st_size);
	size_t done = 0;
	while (done < data->size()) {
		ssize_t got = read(fd, data->data() + done, data->size() - done);
		if (got < 0 && errno == EINTR)
			continue;
		if (got <= 0)
			break;
		done += (size_t)got;
	}
	close(fd);
	// A file that shrank while being read is taken as it was read.
	data->resize(done);
	return true;
}

} // namespace


Document*
DocumentLoader::Open(const char* path, BRect printable, std::string* error)
{
	std::vector<char> data;
	if (!ReadWholeFile(path, &data, error))
		return nullptr;
	if (data.size() >= sizeof(kPngSignature)
		&& memcmp(data.data(), kPngSignature, sizeof(kPngSignature)) == 0) {
		BBitmap* bitmap = BPngCodec::Read(data.data(), data.size(), BPngCodec::kMaxPixels, error);
		return bitmap != nullptr ? new ImageDocument(bitmap) : nullptr;
	}
	if (memchr(data.data(), '\0', data.size()) != nullptr) {
		*error = "unsupported document type (neither plain text nor PNG)";
		return nullptr;
	}
	return new TextDocument(data.data(), data.size(), printable);
}
