#include "FileCopy.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TemporaryFile.h"

namespace {

bool
CopyContents(int in, int out)
{
	char buffer[65536];
	for (;;) {
		ssize_t got = read(in, buffer, sizeof(buffer));
		if (got < 0 && errno == EINTR)
			continue;
		if (got < 0)
			return false;
		if (got == 0)
			return true;
		for (ssize_t done = 0; done < got;) {
			ssize_t put = write(out, buffer + done, got - done);
			if (put < 0 && errno == EINTR)
				continue;
			if (put <= 0)
				return false;
			done += put;
		}
	}
}

} // namespace


bool
FileCopy::Copy(const char* from, const char* to, mode_t mode, std::string* error)
{
	int in = open(from, O_RDONLY | O_CLOEXEC);
	if (in < 0) {
		*error = std::string(from) + ": " + strerror(errno);
		return false;
	}
	std::string folder = FolderOf(to);
	TemporaryFile temp(folder, ".copy-");
	const std::string& path = temp.Path();
	int out = path.empty() ? -1 : open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
	if (out < 0) {
		*error = folder + ": " + strerror(errno);
		close(in);
		return false;
	}
	bool copied = CopyContents(in, out);
	copied = fchmod(out, mode) == 0 && copied;
	copied = close(out) == 0 && copied;
	close(in);
	if (!copied || !temp.MoveTo(to)) {
		*error = std::string("cannot copy ") + from + " to " + to + ": " + strerror(errno);
		return false;
	}
	return true;
}
