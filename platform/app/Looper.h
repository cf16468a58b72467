#pragma once

// A handler with its own thread and message queue. Run() starts the thread,
// which takes messages in posting order and dispatches each with the
// looper locked. The lock is recursive and owned by a thread.
//
// Unlike some kits, the constructor does not lock the looper and Run() does
// not unlock it: whoever needs the lock takes it.
//
// Quit() ends the looper and deletes it:
// - on the looper's own thread (inside a dispatch) the loop ends once the
//   dispatch returns, then the thread deletes the looper;
// - on another thread, which must hold the lock (Quit takes it if not), the
//   lock is released, the looper's thread deletes the looper, and Quit
//   returns only after that thread is gone; the caller must not touch the
//   looper afterwards;
// - a looper that never ran is deleted at once.
// A running looper is ended only through Quit(), never deleted directly.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include <Handler.h>
#include <MessageQueue.h>
#include <OS.h>

class BMessage;

enum {
	B_LOOPER_PORT_DEFAULT_CAPACITY = 200,
};

class _EXPORT BLooper : public BHandler {
public:
	BLooper(const char* name = nullptr, int32 priority = B_NORMAL_PRIORITY,
		int32 portCapacity = B_LOOPER_PORT_DEFAULT_CAPACITY);
	~BLooper() override;

	// Returns the thread id, or an error (B_BAD_VALUE when already running).
	virtual thread_id Run();
	virtual void Quit();
	virtual bool QuitRequested();

	// The looper queues a copy; the caller keeps the message. A null
	// handler means the preferred handler (the looper itself if none).
	// Fails with B_MISMATCHED_VALUES if the handler belongs elsewhere,
	// B_WOULD_BLOCK when the queue is full, B_BAD_PORT_ID after Quit.
	status_t PostMessage(uint32 command, BHandler* handler = nullptr, BHandler* replyTo = nullptr);
	status_t PostMessage(
		BMessage* message, BHandler* handler = nullptr, BHandler* replyTo = nullptr);

	virtual void DispatchMessage(BMessage* message, BHandler* handler);
	void MessageReceived(BMessage* message) override;
	// The message being dispatched on this looper's thread, else null.
	BMessage* CurrentMessage() const { return fCurrentMessage; }
	// Takes the current message over; the caller deletes it.
	BMessage* DetachCurrentMessage();

	// Changing the handlers requires the lock.
	void AddHandler(BHandler* handler);
	bool RemoveHandler(BHandler* handler);
	int32 CountHandlers() const;
	BHandler* HandlerAt(int32 index) const;
	int32 IndexOf(BHandler* handler) const;
	BHandler* PreferredHandler() const;
	void SetPreferredHandler(BHandler* handler);

	bool Lock();
	void Unlock();
	status_t LockWithTimeout(bigtime_t timeout);
	// Whether the calling thread holds the lock.
	bool IsLocked() const;
	thread_id LockingThread() const;
	int32 CountLocks() const;

	thread_id Thread() const { return fThread.load(); }
	BMessageQueue* MessageQueue() { return &fQueue; }
	bool IsMessageWaiting() const { return !fQueue.IsEmpty(); }

	// The looper running on the given thread, if any.
	static BLooper* LooperForThread(thread_id thread);

private:
	friend class BMessenger;
	friend class LooperList;

	static int32 _Task(void* data);
	void _Loop();
	void _DispatchOne(BMessage* message);
	void _Terminate();
	void _QuitFromOtherThread();
	status_t _Post(const BMessage& message, int32 handlerToken, int32 replyLooperToken,
		int32 replyHandlerToken);
	BHandler* _HandlerForToken(int32 token) const;
	// Only the looper's own thread locks it once it is quitting, to end.
	enum QuitPolicy {
		kFailWhenQuitting,
		kEvenWhenQuitting
	};
	status_t _LockFor(thread_id thread, bigtime_t timeout, QuitPolicy policy);
	void _ReleaseAll();

	// The recursive lock.
	mutable std::mutex fLockMutex;
	std::condition_variable fLockCond;
	thread_id fOwner = -1;
	int32 fLockCount = 0;
	// Threads that a messenger lets wait for the lock; deletion waits for
	// them to leave.
	int32 fPendingLockers = 0;

	// Wakes the loop when a message arrives or the looper quits.
	std::mutex fPortMutex;
	std::condition_variable fPortCond;
	uint64 fPostCount = 0;
	uint64 fSeenCount = 0;
	std::atomic<bool> fQuitting{false};

	BMessageQueue fQueue;
	int32 fCapacity = B_LOOPER_PORT_DEFAULT_CAPACITY;
	int32 fPriority = B_NORMAL_PRIORITY;

	mutable std::mutex fHandlersMutex;
	std::vector<BHandler*> fHandlers;
	BHandler* fPreferred = nullptr;

	BMessage* fCurrentMessage = nullptr;
	std::atomic<thread_id> fThread{-1};
};
