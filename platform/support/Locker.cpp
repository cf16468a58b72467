/*
 * Builds a recursive, thread-owned lock from a mutex that guards only the owner id and the count,
 * and a condition variable on which contenders sleep. The mutex is not kept while the lock itself
 * is held, so queries from other threads return promptly. The last matching unlock clears the
 * owner and wakes one waiter.
 */
#include "Locker.h"

#include <OS.h>

#include <chrono>
#include <string.h>

BLocker::BLocker()
{
}

BLocker::BLocker(const char* name)
{
	_SetName(name);
}

BLocker::BLocker(bool /*benaphoreStyle*/)
{
}

BLocker::BLocker(const char* name, bool /*benaphoreStyle*/)
{
	_SetName(name);
}

BLocker::~BLocker() = default;

void
BLocker::_SetName(const char* name)
{
	if (name == nullptr)
		return;
	// strncpy adds no terminator when it fills its limit, hence the explicit one; names are cut to
	// 31 bytes.
	strncpy(fName, name, sizeof(fName) - 1);
	fName[sizeof(fName) - 1] = '\0';
}

status_t
BLocker::InitCheck() const
{
	return B_OK;
}

bool
BLocker::Lock()
{
	return LockWithTimeout(B_INFINITE_TIMEOUT) == B_OK;
}

status_t
BLocker::LockWithTimeout(bigtime_t timeout)
{
	thread_id caller = find_thread(nullptr);
	std::unique_lock<std::mutex> guard(fMutex);
	if (fOwner == caller) {
		fCount++;
		return B_OK;
	}
	if (fOwner >= 0) {
		if (timeout <= 0)
			return B_WOULD_BLOCK;
		auto isFree = [this] { return fOwner < 0; };
		// An infinite timeout takes the untimed wait, since adding a huge duration to the clock
		// could overflow.
		if (timeout == B_INFINITE_TIMEOUT)
			fReleased.wait(guard, isFree);
		else if (!fReleased.wait_for(guard, std::chrono::microseconds(timeout), isFree))
			return B_TIMED_OUT;
	}
	fOwner = caller;
	fCount = 1;
	return B_OK;
}

void
BLocker::Unlock()
{
	thread_id caller = find_thread(nullptr);
	std::lock_guard<std::mutex> guard(fMutex);
	// Another thread's unlock would hand the lock to a third one while the
	// holder still works under it.
	if (fOwner != caller)
		return;
	// After three locks the count falls 3, 2, 1, 0, and only the last step frees the lock.
	if (--fCount > 0)
		return;
	fOwner = -1;
	fReleased.notify_one();
}

thread_id
BLocker::LockingThread() const
{
	std::lock_guard<std::mutex> guard(fMutex);
	return fOwner;
}

bool
BLocker::IsLocked() const
{
	thread_id caller = find_thread(nullptr);
	std::lock_guard<std::mutex> guard(fMutex);
	return fOwner == caller;
}

int32
BLocker::CountLocks() const
{
	std::lock_guard<std::mutex> guard(fMutex);
	return fCount;
}

const char*
BLocker::Name() const
{
	return fName;
}
