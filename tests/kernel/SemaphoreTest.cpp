/*
 * Exercises counting semaphores: taking and giving units, timeouts, deletion and the order in
 * which waiters are served. The tests read the state back with get_sem_count, where a count below
 * zero tells how many units blocked threads still want. Where another thread has to be blocked
 * first, WaitForWaiters watches that count, so that the release or delete that follows really
 * meets a waiter.
 */
#include <OS.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Waits, without a time limit, until the semaphore has the given number
// of blocked waiters, so a test knows its other thread is inside acquire.
void
WaitForWaiters(sem_id sem, int32 waiting)
{
	// The count falls by units wanted, not by threads: one thread asking for 2 brings it from 0 to
	// -2, so callers pass the sum of the units. The loop also ends when the count cannot be read.
	int32 count = 0;
	while (get_sem_count(sem, &count) == B_OK && count > -waiting)
		snooze(1000);
}

}

TEST(SemaphoreTest, CountsAcquiresAndReleases)
{
	sem_id sem = create_sem(2, "counter");
	ASSERT_GT(sem, 0);
	int32 count = -100;
	EXPECT_EQ(get_sem_count(sem, &count), B_OK);
	EXPECT_EQ(count, 2);
	EXPECT_EQ(acquire_sem(sem), B_OK);
	// A zero timeout does not wait: this takes the last unit, and the next call fails at once.
	EXPECT_EQ(acquire_sem_etc(sem, 1, B_RELATIVE_TIMEOUT, 0), B_OK);
	EXPECT_EQ(acquire_sem_etc(sem, 1, B_RELATIVE_TIMEOUT, 0), B_WOULD_BLOCK);
	EXPECT_EQ(release_sem_etc(sem, 3, 0), B_OK);
	// Only 3 units are free. The refused request for 4 must take none of them, or the one for 3
	// would fail too.
	EXPECT_EQ(acquire_sem_etc(sem, 4, B_RELATIVE_TIMEOUT, 0), B_WOULD_BLOCK);
	EXPECT_EQ(acquire_sem_etc(sem, 3, B_RELATIVE_TIMEOUT, 0), B_OK);
	EXPECT_EQ(get_sem_count(sem, &count), B_OK);
	EXPECT_EQ(count, 0);
	EXPECT_EQ(delete_sem(sem), B_OK);
}

TEST(SemaphoreTest, InvalidArgumentsAndDeletedIds)
{
	EXPECT_EQ(create_sem(-1, "negative"), B_BAD_VALUE);
	sem_id sem = create_sem(0, nullptr);
	ASSERT_GT(sem, 0);
	EXPECT_EQ(acquire_sem_etc(sem, 0, 0, 0), B_BAD_VALUE);
	EXPECT_EQ(release_sem_etc(sem, -1, 0), B_BAD_VALUE);
	EXPECT_EQ(get_sem_count(sem, nullptr), B_BAD_VALUE);
	ASSERT_EQ(delete_sem(sem), B_OK);

	int32 count = 0;
	EXPECT_EQ(delete_sem(sem), B_BAD_SEM_ID);
	EXPECT_EQ(acquire_sem(sem), B_BAD_SEM_ID);
	EXPECT_EQ(release_sem(sem), B_BAD_SEM_ID);
	EXPECT_EQ(get_sem_count(sem, &count), B_BAD_SEM_ID);
	EXPECT_EQ(acquire_sem(-5), B_BAD_SEM_ID);

	// A new semaphore does not take over the deleted one's id.
	sem_id next = create_sem(0, "next");
	EXPECT_NE(next, sem);
	delete_sem(next);
}

TEST(SemaphoreTest, TimeoutsGiveTimedOutAndLeaveCount)
{
	sem_id sem = create_sem(1, "timeouts");
	bigtime_t before = system_time();
	// One unit is free, so a request for 2 has to wait. Times are in microseconds, and only the
	// lower bound is checked because a thread may wake late.
	EXPECT_EQ(acquire_sem_etc(sem, 2, B_RELATIVE_TIMEOUT, 20000), B_TIMED_OUT);
	EXPECT_GE(system_time() - before, 20000);
	EXPECT_EQ(acquire_sem_etc(sem, 2, B_ABSOLUTE_TIMEOUT, system_time() + 10000), B_TIMED_OUT);
	// A moment already past counts as timed out, unlike a relative timeout of 0, which gives
	// B_WOULD_BLOCK.
	EXPECT_EQ(acquire_sem_etc(sem, 2, B_ABSOLUTE_TIMEOUT, system_time() - 1), B_TIMED_OUT);
	int32 count = 0;
	EXPECT_EQ(get_sem_count(sem, &count), B_OK);
	EXPECT_EQ(count, 1);
	delete_sem(sem);
}

TEST(SemaphoreTest, ReleaseWakesWaiterAndCountShowsWaiters)
{
	sem_id sem = create_sem(0, "wake");
	std::atomic<status_t> result{B_ERROR};
	std::thread waiter([&] { result = acquire_sem_etc(sem, 2, 0, 0); });
	WaitForWaiters(sem, 2);
	int32 count = 0;
	EXPECT_EQ(get_sem_count(sem, &count), B_OK);
	EXPECT_EQ(count, -2);
	// One unit does not satisfy a request for 2: the count goes from -2 to -1, and only the second
	// release brings it to 0 and lets the waiter finish.
	EXPECT_EQ(release_sem(sem), B_OK);
	EXPECT_EQ(get_sem_count(sem, &count), B_OK);
	EXPECT_EQ(count, -1);
	EXPECT_EQ(release_sem(sem), B_OK);
	waiter.join();
	EXPECT_EQ(result, B_OK);
	EXPECT_EQ(get_sem_count(sem, &count), B_OK);
	EXPECT_EQ(count, 0);
	delete_sem(sem);
}

TEST(SemaphoreTest, DeleteWakesEveryWaiterWithBadSemId)
{
	sem_id sem = create_sem(0, "doomed");
	std::atomic<status_t> results[3] = {{B_OK}, {B_OK}, {B_OK}};
	std::thread waiters[3];
	for (int i = 0; i < 3; i++) {
		waiters[i] = std::thread([&, i] {
			// With and without a (long) timeout.
			results[i] = i == 0 ? acquire_sem(sem)
								: acquire_sem_etc(sem, 1, B_RELATIVE_TIMEOUT, 3600LL * 1000000);
		});
	}
	// Each thread wants one unit, so -3 means all are blocked. Deleting earlier would also give
	// B_BAD_SEM_ID, but without having woken anyone.
	WaitForWaiters(sem, 3);
	EXPECT_EQ(delete_sem(sem), B_OK);
	for (int i = 0; i < 3; i++) {
		waiters[i].join();
		EXPECT_EQ(results[i], B_BAD_SEM_ID) << i;
	}
}

TEST(SemaphoreTest, TimedOutWaiterLetsLaterWaitersThrough)
{
	sem_id sem = create_sem(0, "queue");
	std::atomic<status_t> big{B_OK}, small{B_ERROR};
	std::thread first([&] { big = acquire_sem_etc(sem, 5, B_RELATIVE_TIMEOUT, 200000); });
	WaitForWaiters(sem, 5);
	// The head of the queue wants 5, so the released unit stays free and
	// the next request queues behind the head until it gives up.
	EXPECT_EQ(release_sem(sem), B_OK);
	std::thread second([&] { small = acquire_sem(sem); });
	// The first request gives up after 0.2 seconds. Its place in the queue must then be cleared so
	// that the unit already released reaches the second, leaving 0. The second has no timeout, so
	// its join would hang otherwise.
	first.join();
	second.join();
	EXPECT_EQ(big, B_TIMED_OUT);
	EXPECT_EQ(small, B_OK);
	int32 count = 0;
	EXPECT_EQ(get_sem_count(sem, &count), B_OK);
	EXPECT_EQ(count, 0);
	delete_sem(sem);
}
