#pragma once

// A file the host reads as input (a document, a spool file, a printer's
// last settings, an add-on to install): opened without blocking and checked
// with fstat before any byte is read, so that a FIFO, a device or a folder
// is refused at once instead of read forever, and a file larger than its
// cap is refused before it is read. Only the bytes the file had when it was
// opened are read, so a file that keeps growing cannot make the reader
// work without end.

#include <string>
#include <vector>

#include <sys/types.h>

class InputFile {
public:
	InputFile(const char* path, off_t maxSize);
	~InputFile();

	// False when the file could not be opened or was refused; Error() then
	// says why in a few words ("not a regular file", "larger than 64 MiB").
	bool IsOpen() const { return fFd >= 0; }
	const std::string& Error() const { return fError; }
	off_t Size() const { return fSize; }

	// The file's bytes, up to the size it had when it was opened (fewer
	// when it shrank since).
	bool ReadAll(std::vector<char>* data);
	// Writes the same bytes to the open file out; false when a read or a
	// write fails (errno says why).
	bool CopyTo(int out);

private:
	InputFile(const InputFile&) = delete;
	InputFile& operator=(const InputFile&) = delete;

	int fFd = -1;
	off_t fSize = 0;
	std::string fError;
};

// "64 MiB", "2 GiB", "512 bytes": a size limit as a message says it.
std::string DescribeSize(off_t size);
