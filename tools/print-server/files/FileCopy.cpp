#include "FileCopy.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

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


std::string
FileCopy::MakeTemp(const std::string& folder, const char* prefix)
{
	std::string pattern = folder + "/" + prefix + "XXXXXX";
	int fd = mkstemp(&pattern[0]);
	if (fd < 0)
		return "";
	close(fd);
	return pattern;
}


bool
FileCopy::Copy(const char* from, const char* to, mode_t mode, std::string* error)
{
	int in = open(from, O_RDONLY | O_CLOEXEC);
	if (in < 0) {
		*error = std::string(from) + ": " + strerror(errno);
		return false;
	}
	std::string target(to);
	size_t slash = target.rfind('/');
	std::string folder = slash == std::string::npos ? "." : target.substr(0, slash);
	std::string temp = MakeTemp(folder, ".copy-");
	int out = temp.empty() ? -1 : open(temp.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
	if (out < 0) {
		*error = folder + ": " + strerror(errno);
		close(in);
		if (!temp.empty())
			unlink(temp.c_str());
		return false;
	}
	bool copied = CopyContents(in, out);
	copied = fchmod(out, mode) == 0 && copied;
	copied = close(out) == 0 && copied;
	close(in);
	if (!copied || rename(temp.c_str(), to) != 0) {
		*error = std::string("cannot copy ") + from + " to " + to + ": " + strerror(errno);
		unlink(temp.c_str());
		return false;
	}
	return true;
}
