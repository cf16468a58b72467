// BMessenger: addressing handlers by token, and staying safe once the
// looper is gone.

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include <Looper.h>
#include <Message.h>
#include <Messenger.h>

#include "LooperTestSupport.h"
#include "TestMessages.h"

namespace {

// Gives each test a running looper with one handler. The record lives outside the looper, so it
// can still be asked about the deletion once the looper pointer is dead.
struct MessengerFixture : testing::Test {
	DeletionRecord record;
	RecordingHandler* handler = new RecordingHandler;
	TrackedLooper* looper = new TrackedLooper(&record);

	void SetUp() override
	{
		looper->Lock();
		looper->AddHandler(handler);
		looper->Unlock();
		looper->Run();
	}

	void TearDown() override
	{
		// The handler is not the looper's to delete. It may still be in use until the looper is
		// gone, so the wait has to come before the delete.
		QuitLooper();
		record.Wait();
		delete handler;
	}

	void QuitLooper()
	{
		// Quit deletes the looper, so no Unlock follows it. This check lets a test quit the looper
		// itself and TearDown call this again without touching the dead pointer.
		if (!record.Deleted()) {
			looper->Lock();
			looper->Quit();
		}
	}
};

} // namespace


TEST_F(MessengerFixture, DeliversToItsHandlerOrThePreferredOne)
{
	status_t status = B_ERROR;
	BMessenger toHandler(handler, looper, &status);
	EXPECT_EQ(status, B_OK);
	BMessenger toLooper(nullptr, looper, &status);
	EXPECT_EQ(status, B_OK);
	EXPECT_TRUE(toHandler.IsValid());
	EXPECT_TRUE(toHandler == BMessenger(handler));
	EXPECT_TRUE(toHandler != toLooper);

	BLooper* targetLooper = nullptr;
	EXPECT_EQ(toHandler.Target(&targetLooper), handler);
	EXPECT_EQ(targetLooper, looper);
	// A messenger without a handler returns null here but still fills in its looper.
	EXPECT_EQ(toLooper.Target(&targetLooper), nullptr);
	EXPECT_EQ(targetLooper, looper);

	looper->Lock();
	// toLooper names no handler, so its message goes to the preferred one, and both sends reach
	// the same recorder.
	looper->SetPreferredHandler(handler);
	looper->Unlock();
	ASSERT_EQ(toHandler.SendMessage('one!'), B_OK);
	BMessage two('two!');
	ASSERT_EQ(toLooper.SendMessage(&two), B_OK);
	std::vector<Delivery> seen = handler->WaitFor(2);
	EXPECT_EQ(seen[0].what, (uint32)'one!');
	EXPECT_EQ(seen[1].what, (uint32)'two!');
	EXPECT_EQ(seen[1].thread, looper->Thread());

	ASSERT_TRUE(toHandler.LockTarget());
	EXPECT_TRUE(looper->IsLocked());
	looper->Unlock();
}


TEST_F(MessengerFixture, RefusesHandlersWithoutTheGivenLooper)
{
	BHandler loose("loose");
	DeletionRecord otherRecord;
	TrackedLooper* other = new TrackedLooper(&otherRecord);
	status_t status = B_OK;
	// loose is attached to no looper, which gives B_BAD_HANDLER. Below, handler has a looper but
	// not the one named, which gives B_MISMATCHED_VALUES.
	BMessenger none(&loose, nullptr, &status);
	EXPECT_EQ(status, B_BAD_HANDLER);
	EXPECT_FALSE(none.IsValid());
	EXPECT_EQ(none.SendMessage('x'), B_BAD_PORT_ID);
	BMessenger mismatched(handler, other, &status);
	EXPECT_EQ(status, B_MISMATCHED_VALUES);
	EXPECT_FALSE(BMessenger().IsValid());
	other->Quit();
}


TEST_F(MessengerFixture, FailsSafelyOnceTheLooperIsGone)
{
	BMessenger messenger(handler);
	ASSERT_TRUE(messenger.IsValid());
	QuitLooper();
	ASSERT_TRUE(record.Deleted());

	EXPECT_FALSE(messenger.IsValid());
	EXPECT_EQ(messenger.SendMessage('late'), B_BAD_PORT_ID);
	EXPECT_FALSE(messenger.LockTarget());
	// Starts as non-null, to show that Target writes null and does not just leave the variable
	// alone.
	BLooper* targetLooper = looper;
	EXPECT_EQ(messenger.Target(&targetLooper), nullptr);
	EXPECT_EQ(targetLooper, nullptr);
}


TEST_F(MessengerFixture, SendingWhileTheLooperQuitsNeverTouchesItAfterwards)
{
	BMessenger messenger(handler);
	std::atomic<int> sent{0};
	status_t last = B_OK;
	std::thread sender([&] {
		// Runs until the looper is gone; every send either queues or fails.
		while ((last = messenger.SendMessage('spam')) == B_OK || last == B_WOULD_BLOCK)
			sent++;
	});
	std::thread locker([&] {
		// A successful LockTarget keeps the looper from being deleted until the Unlock, so the raw
		// pointer is used only while the lock is held.
		while (messenger.LockTarget())
			looper->Unlock();
	});
	// Lets 100 sends pass first, counting those refused by a full port, so that the quit meets a
	// sender already in its loop.
	while (sent.load() < 100)
		std::this_thread::yield();
	QuitLooper();
	sender.join();
	locker.join();
	// last is a plain variable, so it may be read only after the sender has been joined.
	EXPECT_EQ(last, B_BAD_PORT_ID);
}


TEST_F(MessengerFixture, TravelsInsideAMessage)
{
	BMessage carrier('carr');
	ASSERT_EQ(carrier.AddMessenger("to", BMessenger(handler)), B_OK);
	std::vector<char> bytes = FlattenToBytes(carrier);
	BMessage read;
	ASSERT_EQ(read.Unflatten(bytes.data(), (ssize_t)bytes.size()), B_OK);
	BMessenger found;
	ASSERT_EQ(read.FindMessenger("to", &found), B_OK);
	// The messenger read back must compare equal and also still deliver.
	EXPECT_TRUE(found == BMessenger(handler));
	ASSERT_EQ(found.SendMessage('via!'), B_OK);
	EXPECT_EQ(handler->WaitFor(1)[0].what, (uint32)'via!');
}
