#pragma once

// Handlers and loopers that record what happens to them, for the looper
// and messenger tests. Waiting is on condition variables without deadlines;
// a hang is caught by the test runner's timeout.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include <Handler.h>
#include <Looper.h>
#include <Message.h>

struct Delivery {
	uint32 what = 0;
	thread_id thread = -1;
	bool wasCurrent = false;
	bool looperLocked = false;
	bool isReply = false;
};

// Records every message it receives; thread-safe to read.
class RecordingHandler : public BHandler {
public:
	RecordingHandler(const char* name = "recorder") : BHandler(name) {}

	void MessageReceived(BMessage* message) override
	{
		Delivery d;
		d.what = message->what;
		d.thread = find_thread(nullptr);
		d.wasCurrent = Looper()->CurrentMessage() == message;
		d.looperLocked = Looper()->IsLocked();
		d.isReply = message->IsReply();
		std::lock_guard<std::mutex> guard(fLock);
		fDeliveries.push_back(d);
		fChanged.notify_all();
	}

	std::vector<Delivery> WaitFor(size_t count)
	{
		std::unique_lock<std::mutex> guard(fLock);
		fChanged.wait(guard, [&] { return fDeliveries.size() >= count; });
		return fDeliveries;
	}

	std::vector<Delivery> Deliveries()
	{
		std::lock_guard<std::mutex> guard(fLock);
		return fDeliveries;
	}

private:
	std::mutex fLock;
	std::condition_variable fChanged;
	std::vector<Delivery> fDeliveries;
};

// Tells when and on which thread a looper was deleted.
struct DeletionRecord {
	std::mutex lock;
	std::condition_variable changed;
	bool deleted = false;
	thread_id thread = -1;

	void Mark()
	{
		std::lock_guard<std::mutex> guard(lock);
		deleted = true;
		thread = find_thread(nullptr);
		changed.notify_all();
	}

	// Waits until the looper is deleted and, as the record is marked by
	// the subclass destructor before the base class part is gone, until
	// the thread that deleted it has ended too.
	void Wait()
	{
		std::unique_lock<std::mutex> guard(lock);
		changed.wait(guard, [&] { return deleted; });
		thread_id deleter = thread;
		guard.unlock();
		status_t result;
		if (deleter != find_thread(nullptr))
			wait_for_thread(deleter, &result);
	}

	bool Deleted()
	{
		std::lock_guard<std::mutex> guard(lock);
		return deleted;
	}
};

// A looper that records its deletion; 'quit' makes it quit from its own
// thread, and QuitRequested answers as told.
class TrackedLooper : public BLooper {
public:
	TrackedLooper(DeletionRecord* record, const char* name = "tracked",
		int32 capacity = B_LOOPER_PORT_DEFAULT_CAPACITY)
		: BLooper(name, B_NORMAL_PRIORITY, capacity), fRecord(record) {}
	~TrackedLooper() override { fRecord->Mark(); }

	bool QuitRequested() override { return fAllowQuit.load(); }

	void MessageReceived(BMessage* message) override
	{
		if (message->what == 'quit') {
			Quit();
			// Still safe: the looper goes once this dispatch returns.
			fAfterQuit = true;
			return;
		}
		if (message->what == 'alow') {
			fAllowQuit.store(true);
			return;
		}
		BLooper::MessageReceived(message);
	}

	std::atomic<bool> fAllowQuit{true};

private:
	DeletionRecord* fRecord;
	bool fAfterQuit = false;
};
