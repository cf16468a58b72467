/*
 * Checks BLocker's ownership rules, its timeouts and the scoped BAutolock. The thread running the
 * test is usually the holder, and a second thread plays the contender. What that thread saw is
 * carried out in captured locals and checked after the join.
 */
#include <Autolock.h>
#include <Locker.h>
#include <OS.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A lockable object that is not a BLocker, like a looper.
struct Lockable {
	int locks = 0;
	bool allow = true;

	bool Lock()
	{
		if (allow)
			locks++;
		return allow;
	}

	void Unlock() { locks--; }
};

// Runs the function on another thread and waits for it.
template <typename Function>
void
OnOtherThread(Function function)
{
	std::thread other(function);
	// Joining here keeps the locals captured by reference alive and makes their new values visible
	// to the caller.
	other.join();
}

}

TEST(LockerTest, RecursiveForTheOwner)
{
	BLocker locker("test");
	EXPECT_EQ(locker.LockingThread(), -1);
	EXPECT_FALSE(locker.IsLocked());
	ASSERT_TRUE(locker.Lock());
	ASSERT_TRUE(locker.Lock());
	EXPECT_EQ(locker.LockWithTimeout(0), B_OK);
	EXPECT_EQ(locker.CountLocks(), 3);
	EXPECT_TRUE(locker.IsLocked());
	EXPECT_EQ(locker.LockingThread(), find_thread(nullptr));

	locker.Unlock();
	locker.Unlock();
	EXPECT_TRUE(locker.IsLocked());
	locker.Unlock();
	EXPECT_FALSE(locker.IsLocked());
	EXPECT_EQ(locker.LockingThread(), -1);
	EXPECT_EQ(locker.CountLocks(), 0);
}

TEST(LockerTest, OtherThreadTimesOutAndSeesNotLocked)
{
	BLocker locker;
	ASSERT_TRUE(locker.Lock());
	thread_id owner = find_thread(nullptr);
	status_t poll = B_OK, timed = B_OK;
	bool lockedThere = true;
	thread_id seenOwner = -1;
	OnOtherThread([&] {
		// A timeout of 0 only polls and gives B_WOULD_BLOCK; 20000 microseconds of waiting ends in
		// B_TIMED_OUT.
		poll = locker.LockWithTimeout(0);
		timed = locker.LockWithTimeout(20000);
		lockedThere = locker.IsLocked();
		seenOwner = locker.LockingThread();
		// Not the holder: must not release the lock.
		locker.Unlock();
	});
	EXPECT_EQ(poll, B_WOULD_BLOCK);
	EXPECT_EQ(timed, B_TIMED_OUT);
	EXPECT_FALSE(lockedThere);
	EXPECT_EQ(seenOwner, owner);
	EXPECT_EQ(locker.CountLocks(), 1);
	locker.Unlock();

	status_t later = B_ERROR;
	OnOtherThread([&] {
		later = locker.LockWithTimeout(20000);
		locker.Unlock();
	});
	EXPECT_EQ(later, B_OK);
}

TEST(LockerTest, WaiterGetsLockWhenOwnerReleases)
{
	BLocker locker;
	ASSERT_TRUE(locker.Lock());
	std::atomic<bool> acquired{false};
	std::thread waiter([&] {
		if (locker.Lock()) {
			acquired = true;
			locker.Unlock();
		}
	});
	// This gives the waiter time to reach Lock(). If it is slower, the check below still holds,
	// because the lock is held until after it.
	snooze(10000);
	EXPECT_FALSE(acquired);
	locker.Unlock();
	waiter.join();
	EXPECT_TRUE(acquired);
}

TEST(LockerTest, AutolockWorksWithLockersAndOtherLockables)
{
	BLocker locker;
	{
		BAutolock byPointer(&locker);
		BAutolock byReference(locker);
		EXPECT_TRUE(byPointer.IsLocked());
		EXPECT_EQ(locker.CountLocks(), 2);
	}
	EXPECT_EQ(locker.CountLocks(), 0);

	Lockable object;
	{
		BAutolock lock(&object);
		EXPECT_TRUE(lock.IsLocked());
		EXPECT_EQ(object.locks, 1);
		// After an early Unlock() the destructor must not unlock again, or the count would be -1.
		lock.Unlock();
		EXPECT_EQ(object.locks, 0);
	}
	EXPECT_EQ(object.locks, 0);

	object.allow = false;
	{
		BAutolock refused(object);
		EXPECT_FALSE(refused.IsLocked());
	}
	EXPECT_EQ(object.locks, 0);

	// The cast gives the null pointer a type, so that the BLocker constructor can be chosen.
	BAutolock none(static_cast<BLocker*>(nullptr));
	EXPECT_FALSE(none.IsLocked());
}
