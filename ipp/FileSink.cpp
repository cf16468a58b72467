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
	CloseFile();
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
	return SyncGathered();
}


// The disk takes what has gathered while more is written, so that Close's
// sync waits for the last of it only: on a disk with a write cache, a sync
// at the end alone waits for all of it.
bool
FileSink::SyncGathered()
{
	if (fSyncing.Failed())
		return FailSync();
	if (!fRegular || fWritten - fFlushed < kWritebackBytes || fSyncing.Busy())
		return true;
	fFlushed = fWritten;
	int file = fFile;
	fSyncing.Hand([this, file] {
		if (fdatasync(file) == 0)
			return true;
		fSyncErrno = errno;
		return false;
	});
	return true;
}


bool
FileSink::Close()
{
	// A failure that a sync on fSyncing saw is not seen again here.
	bool synced =
		fSyncing.Wait() ? fsync(fFile) == 0 || errno == EINVAL || Fail("cannot write") : FailSync();
	int closed = close(fFile);
	fFile = -1;
	return (closed == 0 || Fail("cannot write")) && synced;
}


void
FileSink::Remove()
{
	CloseFile();
	// A device or pipe named by the URI is never removed.
	if (fRegular)
		unlink(fPath.c_str());
}


// The file is closed once no sync runs on it.
void
FileSink::CloseFile()
{
	fSyncing.Wait();
	if (fFile >= 0)
		close(fFile);
	fFile = -1;
}


bool
FileSink::Fail(const char* what)
{
	fError = std::string(what) + " " + fPath + ": " + strerror(errno);
	return false;
}


bool
FileSink::FailSync()
{
	errno = fSyncErrno;
	return Fail("cannot write");
}
