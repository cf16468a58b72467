#pragma once

// A PWG Raster document written to a file, for a printer whose URI is a
// file: URI. A job that fails removes what it wrote, so that no partial
// document passes for a printed one.

#include "PwgSink.h"

class FileSink : public PwgSink {
public:
	explicit FileSink(const std::string& path);
	~FileSink() override;

	// Creates or empties the file; false with the reason in Error().
	bool Open();
	bool Write(const uint8* bytes, size_t length) override;
	// Flushes and closes the file; false when its data may not be complete.
	bool Close();
	// Closes the file and deletes it when it is a regular file.
	void Remove();

	const std::string& Error() const override { return fError; }

	// Written bytes are sent on to the disk once this many have gathered.
	static constexpr size_t kWritebackBytes = 4 * 1024 * 1024;

private:
	FileSink(const FileSink&) = delete;
	FileSink& operator=(const FileSink&) = delete;

	bool Fail(const char* what);

	std::string fPath;
	std::string fError;
	int fFile = -1;
	bool fRegular = false;
	size_t fWritten = 0;
	size_t fFlushed = 0;
};
