/*
 * Opens a path, accepts only a regular file within the size cap, and hands its bytes to memory or
 * to another descriptor. The constructor sets fFd only after the checks pass, so callers test
 * IsOpen before they read. ReadAll and CopyTo both advance the same file offset, so one object
 * serves one full read.
 */
#include "InputFile.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads up to size bytes, retrying after signals; the count read, or -1.
ssize_t
ReadSome(int fd, char* buffer, size_t size)
{
	for (;;) {
		ssize_t got = read(fd, buffer, size);
		if (got >= 0 || errno != EINTR)
			return got;
	}
}

bool
WriteAll(int fd, const char* data, size_t size)
{
	while (size > 0) {
		ssize_t put = write(fd, data, size);
		if (put < 0 && errno == EINTR)
			continue;
		// A write that puts 0 bytes counts as a failure, or the loop could spin without progress.
		if (put <= 0)
			return false;
		data += put;
		size -= (size_t)put;
	}
	return true;
}

} // namespace


InputFile::InputFile(const char* path, off_t maxSize)
{
	// O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
	// writer before fstat could tell it apart.
	int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
	if (fd < 0) {
		fError = strerror(errno);
		return;
	}
	struct stat st;
	if (fstat(fd, &st) != 0) {
		fError = strerror(errno);
	} else if (!S_ISREG(st.st_mode)) {
		fError = "not a regular file";
	} else if (st.st_size > maxSize) {
		fError = "larger than " + DescribeSize(maxSize);
	} else {
		fFd = fd;
		fSize = st.st_size;
		return;
	}
	// Reached only on refusal; fFd is still -1, so the destructor does not close fd again.
	close(fd);
}


InputFile::~InputFile()
{
	if (fFd >= 0)
		close(fFd);
}


bool
InputFile::ReadAll(std::vector<char>* data)
{
	data->resize((size_t)fSize);
	size_t done = 0;
	while (done < data->size()) {
		ssize_t got = ReadSome(fFd, data->data() + done, data->size() - done);
		if (got < 0)
			return false;
		if (got == 0)
			break;
		done += (size_t)got;
	}
	data->resize(done);
	return true;
}


bool
InputFile::CopyTo(int out)
{
	char buffer[65536];
	for (off_t left = fSize; left > 0;) {
		size_t chunk = left < (off_t)sizeof(buffer) ? (size_t)left : sizeof(buffer);
		ssize_t got = ReadSome(fFd, buffer, chunk);
		if (got < 0)
			return false;
		// The file shrank since it was opened; the shorter copy counts as success.
		if (got == 0)
			return true;
		if (!WriteAll(out, buffer, (size_t)got))
			return false;
		left -= got;
	}
	return true;
}


std::string
DescribeSize(off_t size)
{
	const char* units[] = {"bytes", "KiB", "MiB", "GiB"};
	int unit = 0;
	// Divides only while the result stays whole: 67108864 becomes "64 MiB", but 1536 stays "1536
	// bytes".
	while (unit < 3 && size >= 1024 && size % 1024 == 0) {
		size /= 1024;
		unit++;
	}
	char text[48];
	snprintf(text, sizeof(text), "%lld %s", (long long)size, units[unit]);
	return text;
}
