#include <unistd.h>

#include <atomic>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "TaskThread.h"

// Tasks run one after another in the order handed; once one fails, no
// later task runs, and what a dropped task holds is let go.
TEST(TaskThread, RunsTasksInOrderUntilOneFails)
{
	TaskThread thread;
	std::vector<int> done;
	for (int i = 0; i < 200; i++)
		ASSERT_TRUE(thread.Hand([&done, i] {
			done.push_back(i);
			return true;
		}));
	ASSERT_TRUE(thread.Wait());
	ASSERT_EQ(done.size(), 200u);
	for (int i = 0; i < 200; i++)
		ASSERT_EQ(done[i], i);

	ASSERT_TRUE(thread.Hand([] { return false; }));
	bool ranAfter = false;
	auto held = std::make_shared<int>(1);
	std::weak_ptr<int> watch = held;
	EXPECT_FALSE(thread.Hand([&ranAfter, held] { return ranAfter = true; }));
	held.reset();
	EXPECT_TRUE(watch.expired());
	EXPECT_FALSE(thread.Wait());
	EXPECT_TRUE(thread.Failed());
	EXPECT_FALSE(ranAfter);
}

// The thread ends only once the task in hand has.
TEST(TaskThread, DestroyedWhileBusyFinishesTheTask)
{
	std::atomic<bool> finished{false};
	{
		TaskThread thread;
		ASSERT_TRUE(thread.Hand([&finished] {
			usleep(20 * 1000);
			finished = true;
			return true;
		}));
	}
	EXPECT_TRUE(finished);
}
