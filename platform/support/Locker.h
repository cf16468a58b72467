#pragma once

// A recursive lock owned by a thread. The owner may lock again; each Lock
// needs a matching Unlock. Loopers and windows lock through one of these.

#include <condition_variable>
#include <mutex>

#include "SupportDefs.h"

typedef int32 thread_id;

class _EXPORT BLocker {
public:
	BLocker();
	explicit BLocker(const char* name);
	explicit BLocker(bool benaphoreStyle);
	BLocker(const char* name, bool benaphoreStyle);
	virtual ~BLocker();

	status_t InitCheck() const;

	bool Lock();
	// B_OK, B_TIMED_OUT when another thread kept it, B_WOULD_BLOCK for a
	// zero timeout that could not lock at once.
	status_t LockWithTimeout(bigtime_t timeout);
	// Ignored unless the calling thread holds the lock.
	void Unlock();

	// The holder's id, or -1 when free.
	thread_id LockingThread() const;
	// True when the calling thread holds the lock.
	bool IsLocked() const;
	// How many times the holder has locked it.
	int32 CountLocks() const;
	const char* Name() const;

private:
	BLocker(const BLocker&) = delete;
	BLocker& operator=(const BLocker&) = delete;

	void _SetName(const char* name);

	mutable std::mutex fMutex;
	std::condition_variable fReleased;
	thread_id fOwner = -1;
	int32 fCount = 0;
	char fName[32] = "";
};
