#pragma once

// A few helper threads that share the work on one band with the thread that
// asks for them: drawing its strips, and clearing, turning and greying a band
// of tens of megabytes, which is bound by memory, where one core alone
// reaches only part of what the memory gives (or of how fast fresh pages are
// faulted in). RasterSpool owns one for its job; the helpers start with it
// and are joined when it is destroyed, so that none outlives the add-on that
// runs them.

#include <SupportDefs.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class BandWorkers {
public:
	// helpers threads besides the caller's; 0 runs every job on the caller.
	explicit BandWorkers(int32 helpers = DefaultHelpers());
	~BandWorkers();

	// Calls job(i) once for every i in [0, count), on the helpers and the
	// calling thread, and returns when every call has returned. Calls run in
	// any order and at the same time: each must write only its own pixels.
	// A helper that wakes after the caller has taken every index stays out,
	// so a busy machine slows a job down to the caller's pace, not below it.
	void Run(int32 count, const std::function<void(int32)>& job);

	// The threads a job runs on: the helpers and the caller.
	int32 CountThreads() const { return (int32)fHelpers.size() + 1; }

	// Helpers worth having here: memory is saturated by a few cores.
	static int32 DefaultHelpers();

private:
	BandWorkers(const BandWorkers&) = delete;
	BandWorkers& operator=(const BandWorkers&) = delete;

	void Help();
	void Take(const std::function<void(int32)>& job, int32 count);

	std::mutex fLock;
	std::condition_variable fWake;
	std::condition_variable fDone;
	std::vector<std::thread> fHelpers;
	// The open job, null when there is none or it has every index taken.
	const std::function<void(int32)>* fJob = nullptr;
	int32 fCount = 0;
	uint64 fGeneration = 0;
	// Helpers inside the current job.
	int32 fBusy = 0;
	bool fQuit = false;
	std::atomic<int32> fNext{0};
};
