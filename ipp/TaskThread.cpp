/*
 * Hand fills the single slot fTask and sets fBusy; Run empties the slot, runs the task and clears
 * fBusy. Callers and thread share one condition variable, each waiting on its own predicate.
 */
#include "TaskThread.h"


TaskThread::TaskThread()
{
	fThread = std::thread([this] { Run(); });
}


TaskThread::~TaskThread()
{
	{
		std::unique_lock<std::mutex> lock(fLock);
		fChanged.wait(lock, [this] { return !fBusy; });
		fQuit = true;
	}
	fChanged.notify_all();
	fThread.join();
}


bool
TaskThread::Hand(std::function<bool()> task)
{
	std::unique_lock<std::mutex> lock(fLock);
	fChanged.wait(lock, [this] { return !fBusy; });
	// Looked at only after the wait, so a failure of the task just before already refuses this
	// one.
	if (fFailed)
		return false;
	fTask = std::move(task);
	fBusy = true;
	lock.unlock();
	fChanged.notify_all();
	return true;
}


bool
TaskThread::Wait()
{
	std::unique_lock<std::mutex> lock(fLock);
	fChanged.wait(lock, [this] { return !fBusy; });
	return !fFailed;
}


bool
TaskThread::Busy() const
{
	std::lock_guard<std::mutex> lock(fLock);
	return fBusy;
}


bool
TaskThread::Failed() const
{
	std::lock_guard<std::mutex> lock(fLock);
	return fFailed;
}


// The task is dropped, and what it holds let go, before the thread counts
// as free.
void
TaskThread::Run()
{
	std::unique_lock<std::mutex> lock(fLock);
	while (true) {
		fChanged.wait(lock, [this] { return fBusy || fQuit; });
		if (!fBusy)
			return;
		std::function<bool()> task;
		task.swap(fTask);
		// Unlocked while the task runs, so that Busy and Failed answer at once instead of blocking
		// until it ends.
		lock.unlock();
		bool done = task();
		task = nullptr;
		lock.lock();
		fFailed = fFailed || !done;
		fBusy = false;
		fChanged.notify_all();
	}
}
