// Feeds arbitrary bytes to the spool file parser as the driver receives them:
// through a BFile. The bytes go to one temporary file reused for every input.

#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <File.h>
#include <Picture.h>

#include <PictureSpool.h>
#include <SpoolFile.h>

namespace {

char sPath[] = "/tmp/fuzz-spool-XXXXXX";
int sFd = -1;

void
RemoveTempFile()
{
	if (sFd >= 0) {
		close(sFd);
		unlink(sPath);
	}
}

bool
StoreInput(const uint8_t* data, size_t size)
{
	if (sFd < 0) {
		sFd = mkstemp(sPath);
		if (sFd < 0)
			return false;
		atexit(RemoveTempFile);
	}
	if (ftruncate(sFd, 0) != 0)
		return false;
	size_t done = 0;
	while (done < size) {
		ssize_t written = pwrite(sFd, data + done, size - done, (off_t)done);
		if (written <= 0)
			return false;
		done += (size_t)written;
	}
	return true;
}

} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (!StoreInput(data, size))
		return 0;
	BFile file(sPath, B_READ_ONLY);
	SpoolFile spool;
	if (!spool.SetTo(&file))
		return 0;
	// Touch what the driver and the model add-on read.
	volatile float sink = spool.PrintableRect().Width() + spool.Scaling();
	// Pictures are decoded again when asked for, one page at a time.
	for (int32 i = 0; i < spool.CountPictures(); i++) {
		sink = sink + spool.GetPicture(i)->Frame().Height();
		sink = sink + spool.GetPicture(i)->Picture()->_OpCount();
	}
	(void)sink;
	(void)spool.ReversePageNumber(spool.CountPages());
	return 0;
}
