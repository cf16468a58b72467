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

#include "DeletionRecord.h"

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
	RecordingHandler(const char* name = "recorder") :
		BHandler(name)
	{
	}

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

// A looper that records its deletion; 'quit' makes it quit from its own
// thread, and QuitRequested answers as told.
class TrackedLooper : public BLooper {
public:
	TrackedLooper(DeletionRecord* record, const char* name = "tracked",
		int32 capacity = B_LOOPER_PORT_DEFAULT_CAPACITY) :
		BLooper(name, B_NORMAL_PRIORITY, capacity),
		fRecord(record)
	{
	}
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
