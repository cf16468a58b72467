#include "FileSink.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>


FileSink::FileSink(const std::string& path) :
	fPath(path)
{
}


FileSink::~FileSink()
{
	if (fFile >= 0)
		close(fFile);
}


bool
FileSink::Open()
{
	fFile = open(fPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
	if (fFile < 0)
		return Fail("cannot create");
	struct stat st;
	fRegular = fstat(fFile, &st) == 0 && S_ISREG(st.st_mode);
	return true;
}


bool
FileSink::Write(const uint8* bytes, size_t length)
{
	while (length > 0) {
		ssize_t written = write(fFile, bytes, length);
		if (written < 0 && errno == EINTR)
			continue;
		if (written <= 0)
			return Fail("cannot write");
		bytes += written;
		length -= (size_t)written;
		fWritten += (size_t)written;
	}
	// The disk starts on what has gathered, so that Close's sync waits for
	// the last of it only; a failure here shows there.
	if (fRegular && fWritten - fFlushed >= kWritebackBytes) {
		sync_file_range(
			fFile, (off_t)fFlushed, (off_t)(fWritten - fFlushed), SYNC_FILE_RANGE_WRITE);
		fFlushed = fWritten;
	}
	return true;
}


bool
FileSink::Close()
{
	bool synced = fsync(fFile) == 0 || errno == EINVAL;
	if (!synced)
		Fail("cannot write");
	int closed = close(fFile);
	fFile = -1;
	return (closed == 0 || Fail("cannot write")) && synced;
}


void
FileSink::Remove()
{
	if (fFile >= 0)
		close(fFile);
	fFile = -1;
	// A device or pipe named by the URI is never removed.
	if (fRegular)
		unlink(fPath.c_str());
}


bool
FileSink::Fail(const char* what)
{
	fError = std::string(what) + " " + fPath + ": " + strerror(errno);
	return false;
}
