#pragma once

// A PWG Raster document written to a file, for a printer whose URI is a
// file: URI. A job that fails removes what it wrote, so that no partial
// document passes for a printed one.

#include "PwgSink.h"
#include "TaskThread.h"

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

	// Written bytes are synced to the disk, on a thread of the sink's own,
	// once this many have gathered.
	static constexpr size_t kWritebackBytes = 4 * 1024 * 1024;

private:
	FileSink(const FileSink&) = delete;
	FileSink& operator=(const FileSink&) = delete;

	bool Fail(const char* what);
	// The failure of a sync on fSyncing.
	bool FailSync();
	// Hands the sync of what has gathered to fSyncing when it is free;
	// false once a sync has failed.
	bool SyncGathered();
	void CloseFile();

	std::string fPath;
	std::string fError;
	int fFile = -1;
	bool fRegular = false;
	size_t fWritten = 0;
	size_t fFlushed = 0;
	// Set by a failed sync on fSyncing; read once it is done.
	int fSyncErrno = 0;
	TaskThread fSyncing;
};
