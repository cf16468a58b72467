// BLooper: its thread, the order of dispatch, its lock and the ways it ends.

#include <thread>

#include <gtest/gtest.h>

#include <AppDefs.h>
#include <Looper.h>
#include <Message.h>

#include "LooperTestSupport.h"

namespace {

// A looper with a recording handler, running; the test quits it.
struct RunningLooper {
	// The looper's destructor marks this record, so it has to outlive the looper.
	DeletionRecord record;
	RecordingHandler* handler = new RecordingHandler;
	TrackedLooper* looper;

	explicit RunningLooper(int32 capacity = B_LOOPER_PORT_DEFAULT_CAPACITY) :
		looper(new TrackedLooper(&record, "tracked", capacity))
	{
		looper->Lock();
		looper->AddHandler(handler);
		looper->Unlock();
	}

	~RunningLooper()
	{
		// A test may have ended the looper already, and then the pointer dangles; the record is
		// asked first.
		if (!record.Deleted()) {
			looper->Lock();
			// No Unlock follows, because Quit ends with the looper deleted.
			looper->Quit();
		}
		// A dispatch may still be using the handler until the looper is gone, so the wait comes
		// before the delete.
		record.Wait();
		delete handler;
	}
};

} // namespace


TEST(Looper, DispatchesInPostingOrderOnItsOwnThreadUnderItsLock)
{
	const int kCount = 300;
	// The capacity equals the number of posts, so all 300 fit even if the looper's thread has not
	// taken a single one yet.
	RunningLooper fixture(kCount);
	thread_id thread = fixture.looper->Run();
	ASSERT_GE(thread, 0);
	EXPECT_EQ(fixture.looper->Thread(), thread);
	// A looper runs only once; the second Run is refused and leaves the first thread alone.
	EXPECT_EQ(fixture.looper->Run(), B_BAD_VALUE);

	for (int i = 0; i < kCount; i++)
		ASSERT_EQ(fixture.looper->PostMessage(1000 + i, fixture.handler), B_OK);
	std::vector<Delivery> seen = fixture.handler->WaitFor(kCount);
	ASSERT_EQ(seen.size(), (size_t)kCount);
	// Message i carries 1000 + i, so the last entry, seen[299], must hold 1299; two swapped
	// messages would fail at both of their places.
	for (int i = 0; i < kCount; i++) {
		EXPECT_EQ(seen[i].what, (uint32)(1000 + i));
		EXPECT_EQ(seen[i].thread, thread);
		EXPECT_TRUE(seen[i].wasCurrent);
		EXPECT_TRUE(seen[i].looperLocked);
	}
	EXPECT_NE(thread, find_thread(nullptr));
	EXPECT_EQ(BLooper::LooperForThread(thread), fixture.looper);
	// Outside a dispatch there is no current message.
	ASSERT_TRUE(fixture.looper->Lock());
	EXPECT_EQ(fixture.looper->CurrentMessage(), nullptr);
	fixture.looper->Unlock();
}


TEST(Looper, PostingChecksTheHandlerAndCopiesTheMessage)
{
	RunningLooper fixture;
	BHandler stranger("stranger");
	// The stranger was never added to this looper, so it cannot be a target here.
	EXPECT_EQ(fixture.looper->PostMessage('x', &stranger), B_MISMATCHED_VALUES);
	EXPECT_EQ(fixture.looper->PostMessage((BMessage*)nullptr), B_BAD_VALUE);

	BMessage message('copy');
	ASSERT_EQ(fixture.looper->PostMessage(&message, fixture.handler), B_OK);
	// The looper is not running yet, so the message is still queued. Had the queue kept a pointer
	// to it instead of a copy, the handler would later see 'chgd'.
	message.what = 'chgd';
	// Without a handler, the preferred one.
	fixture.looper->Lock();
	fixture.looper->SetPreferredHandler(fixture.handler);
	fixture.looper->Unlock();
	ASSERT_EQ(fixture.looper->PostMessage('pref'), B_OK);
	fixture.looper->Run();
	std::vector<Delivery> seen = fixture.handler->WaitFor(2);
	EXPECT_EQ(seen[0].what, (uint32)'copy');
	EXPECT_EQ(seen[1].what, (uint32)'pref');
}


TEST(Looper, FullQueueRefusesInsteadOfGrowing)
{
	// Run is never called, so nothing drains the queue: two posts fill it, the third is refused at
	// once, and the count stays at 2.
	RunningLooper fixture(2);
	EXPECT_EQ(fixture.looper->PostMessage('a'), B_OK);
	EXPECT_EQ(fixture.looper->PostMessage('b'), B_OK);
	EXPECT_EQ(fixture.looper->PostMessage('c'), B_WOULD_BLOCK);
	EXPECT_EQ(fixture.looper->MessageQueue()->CountMessages(), 2);
}


TEST(Looper, LockIsRecursiveAndOwnedByAThread)
{
	RunningLooper fixture;
	BLooper* looper = fixture.looper;
	looper->Run();
	ASSERT_TRUE(looper->Lock());
	ASSERT_TRUE(looper->Lock());
	// Each Lock by the owner adds one, and the lock is free only after as many Unlocks.
	EXPECT_EQ(looper->CountLocks(), 2);
	EXPECT_EQ(looper->LockingThread(), find_thread(nullptr));
	EXPECT_TRUE(looper->IsLocked());

	status_t otherTry = B_OK;
	bool otherSeesLocked = true;
	// IsLocked answers for the calling thread, so this one sees false although the lock is held. A
	// timeout of 0 tries once without waiting.
	std::thread other([&] {
		otherTry = looper->LockWithTimeout(0);
		otherSeesLocked = looper->IsLocked();
		looper->Unlock(); // not the owner: ignored
	});
	// The join makes the other thread's writes to the captured variables visible here before they
	// are read.
	other.join();
	EXPECT_EQ(otherTry, B_TIMED_OUT);
	EXPECT_FALSE(otherSeesLocked);
	EXPECT_EQ(looper->CountLocks(), 2);

	looper->Unlock();
	looper->Unlock();
	EXPECT_FALSE(looper->IsLocked());
	EXPECT_EQ(looper->LockingThread(), -1);
	// With the count back at zero, a new thread gets the lock on its first try.
	std::thread later([&] {
		otherTry = looper->LockWithTimeout(0);
		looper->Unlock();
	});
	later.join();
	EXPECT_EQ(otherTry, B_OK);
}


TEST(Looper, QuitFromAnotherThreadDeletesItOnItsOwnThread)
{
	DeletionRecord record;
	TrackedLooper* looper = new TrackedLooper(&record);
	thread_id thread = looper->Run();
	ASSERT_GE(thread, 0);
	// Pending messages make Quit arrive while the looper still has work queued.
	for (int i = 0; i < 20; i++)
		looper->PostMessage('busy');
	ASSERT_TRUE(looper->Lock());
	looper->Quit();
	// Quit waited for the looper's thread, which deleted the looper.
	EXPECT_TRUE(record.Deleted());
	EXPECT_EQ(record.thread, thread);
	// The lookup by thread must forget the looper too, or it would return a deleted object.
	EXPECT_EQ(BLooper::LooperForThread(thread), nullptr);
}


TEST(Looper, QuitFromItsOwnThreadEndsAfterTheDispatch)
{
	RunningLooper fixture;
	// Queued before Run: everything after 'quit' is dropped.
	fixture.looper->PostMessage('frst', fixture.handler);
	// With no handler named, this reaches the looper itself, whose MessageReceived calls Quit.
	fixture.looper->PostMessage('quit');
	fixture.looper->PostMessage('late', fixture.handler);
	thread_id thread = fixture.looper->Run();
	// After the deletion no delivery can be added, so the count of one below is final.
	fixture.record.Wait();
	EXPECT_EQ(fixture.record.thread, thread);
	std::vector<Delivery> seen = fixture.handler->Deliveries();
	ASSERT_EQ(seen.size(), 1u);
	EXPECT_EQ(seen[0].what, (uint32)'frst');
	// The looper let its handlers go.
	EXPECT_EQ(fixture.handler->Looper(), nullptr);
}


TEST(Looper, QuitRequestedDecidesWhetherAPostedQuitEndsIt)
{
	RunningLooper fixture;
	fixture.looper->fAllowQuit.store(false);
	thread_id thread = fixture.looper->Run();
	fixture.looper->PostMessage(B_QUIT_REQUESTED);
	// 'mark' is queued behind the quit request, so its arrival proves that the request was handled
	// and refused; checking for deletion earlier would prove nothing.
	fixture.looper->PostMessage('mark', fixture.handler);
	fixture.handler->WaitFor(1);
	EXPECT_FALSE(fixture.record.Deleted());

	// Dispatch keeps posting order, so the flag is set before the second request asks
	// QuitRequested.
	fixture.looper->PostMessage('alow');
	fixture.looper->PostMessage(B_QUIT_REQUESTED);
	fixture.record.Wait();
	EXPECT_EQ(fixture.record.thread, thread);
}


TEST(Looper, NeverRunIsDeletedByQuit)
{
	DeletionRecord record;
	TrackedLooper* looper = new TrackedLooper(&record);
	looper->PostMessage('some');
	// No thread was started that could delete the looper, so Quit does it in the caller's thread
	// and the queued message is never dispatched.
	looper->Quit();
	EXPECT_TRUE(record.Deleted());
	EXPECT_EQ(record.thread, find_thread(nullptr));
}


TEST(Looper, UnderstoodNothingRepliesToTheSender)
{
	RunningLooper sender;
	RunningLooper receiver;
	sender.looper->Run();
	receiver.looper->Run();
	// The receiver's looper has no use for 'what?' and says so.
	ASSERT_EQ(receiver.looper->PostMessage('wht?', nullptr, sender.handler), B_OK);
	std::vector<Delivery> seen = sender.handler->WaitFor(1);
	EXPECT_EQ(seen[0].what, (uint32)B_MESSAGE_NOT_UNDERSTOOD);
	EXPECT_TRUE(seen[0].isReply);
	// The reply is dispatched by the looper that owns the reply handler, not by the receiver that
	// sent it.
	EXPECT_EQ(seen[0].thread, sender.looper->Thread());
}


TEST(Looper, HandlersJoinAndLeave)
{
	RunningLooper fixture;
	BLooper* looper = fixture.looper;
	looper->Lock();
	// The looper is a handler in its own list, at index 0, so one added handler makes two.
	EXPECT_EQ(looper->CountHandlers(), 2);
	EXPECT_EQ(looper->HandlerAt(0), looper);
	EXPECT_EQ(looper->IndexOf(fixture.handler), 1);
	EXPECT_EQ(fixture.handler->NextHandler(), looper);
	EXPECT_TRUE(fixture.handler->LockLooper());
	// One count is from the Lock above and one from LockLooper, which takes the same lock through
	// the handler.
	EXPECT_EQ(looper->CountLocks(), 2);
	fixture.handler->UnlockLooper();

	EXPECT_TRUE(looper->RemoveHandler(fixture.handler));
	EXPECT_FALSE(looper->RemoveHandler(fixture.handler));
	// The looper cannot be taken out of its own list.
	EXPECT_FALSE(looper->RemoveHandler(looper));
	EXPECT_EQ(fixture.handler->Looper(), nullptr);
	EXPECT_EQ(fixture.handler->NextHandler(), nullptr);
	EXPECT_FALSE(fixture.handler->LockLooper());
	EXPECT_EQ(looper->HandlerAt(1), nullptr);

	// A handler deleted while attached leaves the looper, and what was
	// posted to it is dropped.
	BHandler* shortLived = new BHandler("short");
	looper->AddHandler(shortLived);
	EXPECT_EQ(looper->PostMessage('gone', shortLived), B_OK);
	delete shortLived;
	EXPECT_EQ(looper->CountHandlers(), 1);
	looper->AddHandler(fixture.handler);
	// Its arrival shows that the looper passes over the dropped 'gone' and goes on with the queue.
	looper->PostMessage('last', fixture.handler);
	looper->Unlock();
	looper->Run();
	EXPECT_EQ(fixture.handler->WaitFor(1)[0].what, (uint32)'last');
}
