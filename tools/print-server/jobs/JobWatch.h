#pragma once

// Watches the windows of a job while the driver prints it. The sample model
// add-on shows its work in windows: an alert "Scan Page n" before each page
// and a window per band, each waiting to be closed. The watch turns them
// into a progress line on standard error ("page n of N, band k of K"), and
// once Ctrl-C was pressed (InterruptCatcher) it closes the windows shown and
// every window still to come as it appears, so that the job runs out
// quickly. Built before the driver is called, destroyed after it returned.

#include <atomic>
#include <string>
#include <thread>

#include <String.h>

class JobWatch {
public:
	// The spool file gives the page count and the bands of each page.
	explicit JobWatch(const std::string& spoolPath);
	// Stops watching and ends the progress line.
	~JobWatch();

	// Whether the job was cancelled while it was watched.
	bool Cancelled() const { return fCancelled.load(); }

private:
	JobWatch(const JobWatch&) = delete;
	JobWatch& operator=(const JobWatch&) = delete;

	void _Watch(int64 serial);
	void _Cancel();
	void _Report(const BString& title);

	int32 fPages = 0;
	int32 fBands = 0;
	// Written by the watching thread only.
	int32 fPage = 0;
	int32 fBand = 0;
	bool fLineOpen = false;

	const bool fTerminal;
	std::atomic<bool> fStopping{false};
	std::atomic<bool> fCancelled{false};
	std::thread fThread;
};
