// How windows end: by Quit from another thread, by the close box while a
// caller waits on a semaphore, and how their messages are handled. Meant
// for the thread and address sanitizers as much as for the plain build.

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include <InputInjector.h>
#include <Message.h>
#include <OS.h>

#include "WindowTestSupport.h"

namespace {

// The dialogs' shape: the caller shows the window and blocks on a
// semaphore; the window ends the wait in QuitRequested or in Quit, and may
// delete the semaphore there or leave that to the caller.
class DialogWindow : public TestWindow {
public:
	enum class Ending {
		kReleaseInQuitRequested,
		kReleaseInQuit,
		kDeleteInQuit
	};

	DialogWindow(DeletionRecord* record, Ending ending) :
		TestWindow(BRect(100, 100, 299, 199), "Dialog", record),
		fEnding(ending),
		fSem(create_sem(0, "dialog"))
	{
	}
	~DialogWindow() override
	{
		if (fEnding == Ending::kReleaseInQuitRequested)
			delete_sem(fSem);
	}

	bool QuitRequested() override
	{
		if (fEnding == Ending::kReleaseInQuitRequested)
			release_sem(fSem);
		return true;
	}
	void Quit() override
	{
		if (fEnding == Ending::kDeleteInQuit)
			delete_sem(fSem);
		else if (fEnding == Ending::kReleaseInQuit)
			release_sem(fSem);
		TestWindow::Quit();
	}

	// Runs on the caller's thread. Once the wait is over it reaches the
	// window only through a messenger, which finds it gone after the close
	// box, as a dialog's caller must.
	status_t Go(bool* reachedWindow)
	{
		sem_id sem = fSem;
		bool deleteSem = fEnding == Ending::kReleaseInQuit;
		BMessenger messenger(this);
		Lock();
		Show();
		Unlock();
		status_t status = acquire_sem(sem);
		if (deleteSem)
			delete_sem(sem);
		*reachedWindow = messenger.LockTarget();
		return status;
	}

private:
	Ending fEnding;
	sem_id fSem;
};

class DetachRecorder : public BView {
public:
	DetachRecorder(std::atomic<thread_id>* thread) :
		BView(BRect(0, 0, 10, 10), "recorder", B_FOLLOW_NONE, 0),
		fThread(thread)
	{
	}
	void DetachedFromWindow() override { fThread->store(find_thread(nullptr)); }

private:
	std::atomic<thread_id>* fThread;
};

} // namespace


// The thread that quits holds the lock; the window ends on its own thread,
// its views leave there, and Quit returns only once it is gone.
TEST(WindowLifecycle, QuitFromAnotherThreadWhileLockedEndsOnTheWindowsThread)
{
	DeletionRecord record;
	std::atomic<thread_id> detachThread{-1};
	TestWindow* window = new TestWindow(BRect(0, 0, 99, 99), "Quit", &record);
	window->AddChild(new DetachRecorder(&detachThread));
	ShowAndWait(window);
	thread_id windowThread = window->Thread();

	std::thread quitter([&] {
		ASSERT_TRUE(window->Lock());
		window->Quit();
		EXPECT_TRUE(record.Deleted());
	});
	quitter.join();
	record.Wait();
	EXPECT_EQ(record.thread, windowThread);
	EXPECT_EQ(detachThread.load(), windowThread);
}


struct CloseCase {
	const char* name;
	DialogWindow::Ending ending;
	status_t waiterResult;
};

class CloseBoxDuringWait : public ::testing::TestWithParam<CloseCase> {};

// The close box ends the caller's wait, with an error when the window
// deleted the semaphore; the window is gone, deleted on its own thread,
// and a messenger no longer reaches it.
TEST_P(CloseBoxDuringWait, WakesTheWaiterAndTheWindowDeletesItself)
{
	const CloseCase& c = GetParam();
	DeletionRecord record;
	DialogWindow* window = new DialogWindow(&record, c.ending);
	std::atomic<status_t> result{1};
	std::atomic<bool> reached{true};
	std::thread caller([&] {
		bool reachedWindow = true;
		result.store(window->Go(&reachedWindow));
		reached.store(reachedWindow);
	});

	BMessenger shown;
	ASSERT_EQ(BWindowServer::WaitForWindow("Dialog", kWait, &shown), B_OK);
	ASSERT_EQ(BWindowServer::WaitUntilIdle(shown, kWait), B_OK);
	ASSERT_EQ(BInputInjector::CloseBox(shown), B_OK);
	caller.join();
	// A semaphore released and deleted before the caller waited on it
	// gives B_BAD_SEM_ID too.
	if (c.waiterResult == B_OK)
		EXPECT_TRUE(result.load() == B_OK || result.load() == B_BAD_SEM_ID) << result.load();
	else
		EXPECT_EQ(result.load(), c.waiterResult);
	EXPECT_FALSE(reached.load());
	record.Wait();
	EXPECT_NE(record.thread, find_thread(nullptr));
	EXPECT_FALSE(shown.IsValid());
	EXPECT_EQ(BWindowServer::WaitUntilGone(shown, kWait), B_OK);
}

INSTANTIATE_TEST_SUITE_P(Endings, CloseBoxDuringWait,
	::testing::Values(CloseCase{"DeletedInQuit", DialogWindow::Ending::kDeleteInQuit, B_BAD_SEM_ID},
		CloseCase{"ReleasedInQuit", DialogWindow::Ending::kReleaseInQuit, B_OK},
		CloseCase{"ReleasedInQuitRequested", DialogWindow::Ending::kReleaseInQuitRequested, B_OK}),
	[](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });


namespace {

class OrderWindow : public TestWindow {
public:
	OrderWindow() :
		TestWindow(BRect(0, 0, 50, 50), "Order")
	{
	}

	void MessageReceived(BMessage* message) override
	{
		if (message->what != 'numb') {
			TestWindow::MessageReceived(message);
			return;
		}
		int32 number = -1;
		message->FindInt32("n", &number);
		fNumbers.push_back(number);
		fThreads.push_back(find_thread(nullptr));
		fLocked.push_back(IsLocked());
	}

	std::vector<int32> fNumbers;
	std::vector<thread_id> fThreads;
	std::vector<bool> fLocked;
};

} // namespace


// Messages posted from two threads keep each thread's order, and every one
// is handled on the window's thread with the window locked.
TEST(WindowLifecycle, MessagesAreHandledInOrderOnTheWindowsThread)
{
	OrderWindow* window = new OrderWindow;
	ShowAndWait(window);
	const int32 kEach = 100;
	auto post = [&](int32 first) {
		for (int32 i = 0; i < kEach; i++) {
			BMessage message('numb');
			message.AddInt32("n", first + i);
			ASSERT_EQ(window->PostMessage(&message), B_OK);
		}
	};
	std::thread a(post, 0);
	std::thread b(post, 1000);
	a.join();
	b.join();
	WaitIdle(window);

	window->Lock();
	ASSERT_EQ(window->fNumbers.size(), (size_t)(2 * kEach));
	int32 lastA = -1;
	int32 lastB = 999;
	for (size_t i = 0; i < window->fNumbers.size(); i++) {
		int32& last = window->fNumbers[i] < 1000 ? lastA : lastB;
		EXPECT_EQ(window->fNumbers[i], last + 1);
		last = window->fNumbers[i];
		EXPECT_EQ(window->fThreads[i], window->Thread());
		EXPECT_TRUE(window->fLocked[i]);
	}
	window->Unlock();
	QuitWindow(window);
}


// A window that was never shown has no thread; Quit deletes it at once.
TEST(WindowLifecycle, NeverShownWindowIsDeletedByQuit)
{
	DeletionRecord record;
	TestWindow* window = new TestWindow(BRect(0, 0, 10, 10), "Hidden", &record);
	EXPECT_TRUE(window->IsHidden());
	QuitWindow(window);
	EXPECT_TRUE(record.Deleted());
	EXPECT_EQ(record.thread, find_thread(nullptr));
}


// Every appearance is told, in order and with the title the window had,
// also of windows gone again before anyone looked.
TEST(WindowLifecycle, AppearancesAreToldAfterTheWindowsAreGone)
{
	int64 serial = BWindowServer::LastAppearance();
	const char* titles[] = {"First", "Second"};
	for (const char* title : titles) {
		TestWindow* window = new TestWindow(BRect(0, 0, 10, 10), title);
		ShowAndWait(window);
		QuitWindow(window);
	}
	for (const char* title : titles) {
		int64 before = serial;
		BMessenger window;
		BString told;
		ASSERT_EQ(BWindowServer::WaitForAppearance(&serial, kWait, &window, &told), B_OK);
		EXPECT_GT(serial, before);
		EXPECT_EQ(told, title);
		EXPECT_FALSE(window.IsValid());
	}
	EXPECT_EQ(BWindowServer::WaitForAppearance(&serial, 0, nullptr, nullptr), B_TIMED_OUT);
}
