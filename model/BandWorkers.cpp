/*
 * Shares one job at a time between the calling thread and helpers that sleep on fWake. Run
 * publishes the job under fLock, then everyone claims indexes from the atomic fNext without it.
 * There is a single job slot, so calls to Run must not overlap.
 */
#include "BandWorkers.h"

// More helpers than this only queue on the memory bus.
static const int32 kMaxHelpers = 7;


BandWorkers::BandWorkers(int32 helpers)
{
	for (int32 i = 0; i < helpers; i++)
		fHelpers.emplace_back([this]() { Help(); });
}


BandWorkers::~BandWorkers()
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		fQuit = true;
	}
	fWake.notify_all();
	for (std::thread& helper : fHelpers)
		helper.join();
}


int32
BandWorkers::DefaultHelpers()
{
	int32 cores = (int32)std::thread::hardware_concurrency();
	if (cores <= 1)
		return 0;
	// 4 cores give 3 helpers, 16 give 7.
	return cores - 1 < kMaxHelpers ? cores - 1 : kMaxHelpers;
}


void
BandWorkers::Run(int32 count, const std::function<void(int32)>& job)
{
	if (fHelpers.empty() || count <= 1) {
		for (int32 i = 0; i < count; i++)
			job(i);
		return;
	}
	{
		std::lock_guard<std::mutex> lock(fLock);
		fJob = &job;
		fCount = count;
		fNext.store(0, std::memory_order_relaxed);
		fGeneration++;
	}
	fWake.notify_all();
	Take(job, count);
	std::unique_lock<std::mutex> lock(fLock);
	// Cleared under the lock, so a late helper cannot enter a job that may die once Run returns;
	// fBusy covers those already inside.
	fJob = nullptr;
	fDone.wait(lock, [this]() { return fBusy == 0; });
}


void
BandWorkers::Take(const std::function<void(int32)>& job, int32 count)
{
	for (int32 i; (i = fNext.fetch_add(1, std::memory_order_relaxed)) < count;)
		job(i);
}


void
BandWorkers::Help()
{
	uint64 seen = 0;
	std::unique_lock<std::mutex> lock(fLock);
	for (;;) {
		fWake.wait(lock, [&]() { return fQuit || (fJob != nullptr && fGeneration != seen); });
		if (fQuit)
			return;
		// Keeps a helper that finishes early from re-entering the same open job.
		seen = fGeneration;
		const std::function<void(int32)>* job = fJob;
		int32 count = fCount;
		fBusy++;
		lock.unlock();
		Take(*job, count);
		lock.lock();
		if (--fBusy == 0)
			fDone.notify_one();
	}
}
