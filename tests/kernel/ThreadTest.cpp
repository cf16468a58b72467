/*
 * Exercises threads made with spawn_thread, which stay suspended until resumed or waited for and
 * hand their return value to wait_for_thread. The thread functions at the top record what they
 * see, exit early or block on a semaphore, and the tests compare that with the caller's view.
 * Collecting the result ends the id, so later calls with it must fail. Names, threads started by
 * other means and the clock are covered at the end.
 */
#include <OS.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string.h>
#include <string>
#include <thread>

namespace {

// The thread gets a pointer to this, so a test must wait for its thread before its own Probe goes
// out of scope. ran is stored last and is atomic, so whoever sees it true can read the ids as
// well.
struct Probe {
	std::atomic<bool> ran{false};
	thread_id seenId = -1;
	thread_id foundByName = -1;
	const char* name = "";
};

int32
ReportAndReturn(void* data)
{
	Probe* probe = static_cast<Probe*>(data);
	probe->seenId = find_thread(nullptr);
	probe->foundByName = find_thread(probe->name);
	probe->ran = true;
	return 1234;
}

int32
ExitEarly(void*)
{
	// This call does not return. If it did, the result would be 0 instead of the -77 the test
	// expects.
	exit_thread(-77);
	return 0;
}

int32
WaitOnSemaphore(void* data)
{
	// The status becomes the thread's result, so deleting the semaphore ends the thread with
	// B_BAD_SEM_ID.
	return acquire_sem(*static_cast<sem_id*>(data));
}

}

TEST(ThreadTest, SpawnedThreadWaitsForResumeAndReturnsResult)
{
	Probe probe;
	probe.name = "worker one";
	thread_id thread = spawn_thread(ReportAndReturn, probe.name, B_NORMAL_PRIORITY, &probe);
	ASSERT_GT(thread, 0);
	// Gives a thread that wrongly started by itself time to show it.
	snooze(10000);
	EXPECT_FALSE(probe.ran);
	EXPECT_EQ(find_thread("worker one"), thread);

	EXPECT_EQ(resume_thread(thread), B_OK);
	status_t result = B_ERROR;
	EXPECT_EQ(wait_for_thread(thread, &result), B_OK);
	EXPECT_EQ(result, 1234);
	EXPECT_EQ(probe.seenId, thread);
	EXPECT_EQ(probe.foundByName, thread);
	EXPECT_EQ(find_thread("worker one"), B_NAME_NOT_FOUND);
	EXPECT_EQ(wait_for_thread(thread, &result), B_BAD_THREAD_ID);
	EXPECT_EQ(resume_thread(thread), B_BAD_THREAD_ID);
}

TEST(ThreadTest, WaitResumesASuspendedThread)
{
	Probe probe;
	thread_id thread = spawn_thread(ReportAndReturn, "suspended", B_LOW_PRIORITY, &probe);
	status_t result = B_ERROR;
	// Nothing has resumed the thread, so this would never return unless the wait itself started
	// it.
	EXPECT_EQ(wait_for_thread(thread, &result), B_OK);
	EXPECT_EQ(result, 1234);
	EXPECT_TRUE(probe.ran);
}

TEST(ThreadTest, ResultSurvivesUntilWaitedFor)
{
	Probe probe;
	thread_id thread = spawn_thread(ReportAndReturn, "quick", B_NORMAL_PRIORITY, &probe);
	resume_thread(thread);
	while (!probe.ran)
		snooze(1000);
	// ran is set just before the function returns, so the thread gets a little longer to end.
	// After that it can no longer be resumed, but its result must still be there.
	snooze(10000);
	EXPECT_EQ(resume_thread(thread), B_BAD_THREAD_ID);
	status_t result = B_ERROR;
	EXPECT_EQ(wait_for_thread(thread, &result), B_OK);
	EXPECT_EQ(result, 1234);
}

TEST(ThreadTest, ExitThreadAndBadArguments)
{
	thread_id thread = spawn_thread(ExitEarly, "exits", B_NORMAL_PRIORITY, nullptr);
	status_t result = B_OK;
	EXPECT_EQ(wait_for_thread(thread, &result), B_OK);
	EXPECT_EQ(result, -77);

	EXPECT_EQ(spawn_thread(nullptr, "none", B_NORMAL_PRIORITY, nullptr), B_BAD_VALUE);
	EXPECT_EQ(resume_thread(-3), B_BAD_THREAD_ID);
	EXPECT_EQ(wait_for_thread(987654321, &result), B_BAD_THREAD_ID);
	// A thread waiting for itself would never wake, so the call must refuse.
	EXPECT_EQ(wait_for_thread(find_thread(nullptr), &result), B_DONT_DO_THAT);
}

TEST(ThreadTest, SeveralWaitersAllSeeTheResult)
{
	sem_id sem = create_sem(0, "gate");
	thread_id thread = spawn_thread(WaitOnSemaphore, "gated", B_NORMAL_PRIORITY, &sem);
	resume_thread(thread);
	status_t results[2] = {B_ERROR, B_ERROR};
	status_t waits[2] = {B_ERROR, B_ERROR};
	std::thread waiters[2];
	for (int i = 0; i < 2; i++)
		waiters[i] = std::thread([&, i] { waits[i] = wait_for_thread(thread, &results[i]); });
	// Lets the threads reach their waits, though the result does not depend on it: acquiring a
	// semaphore already deleted gives B_BAD_SEM_ID too.
	snooze(10000);
	delete_sem(sem);
	for (int i = 0; i < 2; i++) {
		waiters[i].join();
		// A waiter arriving after the other collected the result may find
		// the thread gone; one of them must have the result.
		if (waits[i] == B_OK) {
			EXPECT_EQ(results[i], B_BAD_SEM_ID);
		} else {
			EXPECT_EQ(waits[i], B_BAD_THREAD_ID);
		}
	}
	EXPECT_TRUE(waits[0] == B_OK || waits[1] == B_OK);
}

TEST(ThreadTest, FindThreadNamesAndForeignThreads)
{
	thread_id self = find_thread(nullptr);
	EXPECT_GT(self, 0);
	EXPECT_EQ(find_thread(nullptr), self);

	// The start values differ, so the two can only be equal if the thread has filled them in.
	thread_id foreign = -1, foreignAgain = -2;
	std::thread other([&] {
		foreign = find_thread(nullptr);
		foreignAgain = find_thread(nullptr);
	});
	other.join();
	EXPECT_GT(foreign, 0);
	EXPECT_EQ(foreign, foreignAgain);
	EXPECT_NE(foreign, self);

	// Names longer than the platform's limit are kept cut to it.
	std::string longName(100, 'n');
	Probe probe;
	thread_id thread = spawn_thread(ReportAndReturn, longName.c_str(), B_NORMAL_PRIORITY, &probe);
	// The limit includes the ending NUL, so one character less is kept. The name searched for is
	// not cut: all 100 characters find nothing.
	std::string stored(B_OS_NAME_LENGTH - 1, 'n');
	EXPECT_EQ(find_thread(stored.c_str()), thread);
	EXPECT_EQ(find_thread(longName.c_str()), B_NAME_NOT_FOUND);
	EXPECT_EQ(rename_thread(thread, "renamed"), B_OK);
	EXPECT_EQ(find_thread("renamed"), thread);
	EXPECT_EQ(find_thread("no such thread"), B_NAME_NOT_FOUND);
	// The thread is still suspended; waiting runs it to its end while probe exists.
	wait_for_thread(thread, nullptr);
}

TEST(ThreadTest, SystemTimeIsMonotonicAndSnoozeSleeps)
{
	bigtime_t start = system_time();
	EXPECT_EQ(snooze(5000), B_OK);
	bigtime_t end = system_time();
	EXPECT_GE(end - start, 5000);
	// A negative time is not an error.
	EXPECT_EQ(snooze(-1), B_OK);
}
