#pragma once

// An object that receives messages from a looper. Views and loopers are
// handlers; a handler belongs to at most one looper at a time.

#include <SupportDefs.h>

class BLooper;
class BMessage;

class _EXPORT BHandler {
public:
	BHandler(const char* name = nullptr);
	virtual ~BHandler();

	// Unknown messages go to the next handler; at the end of the chain the
	// sender gets B_MESSAGE_NOT_UNDERSTOOD if it asked for replies.
	virtual void MessageReceived(BMessage* message);

	BLooper* Looper() const { return fLooper; }
	void SetName(const char* name);
	const char* Name() const { return fName; }

	void SetNextHandler(BHandler* handler) { fNextHandler = handler; }
	BHandler* NextHandler() const { return fNextHandler; }

	// Locks the handler's looper; fails if there is none or the handler
	// moved to another looper while this thread waited.
	bool LockLooper();
	status_t LockLooperWithTimeout(bigtime_t timeout);
	void UnlockLooper();

private:
	friend class BLooper;
	friend class BMessenger;
	friend class LooperList;

	BHandler(const BHandler&) = delete;
	BHandler& operator=(const BHandler&) = delete;

	void _SetLooper(BLooper* looper) { fLooper = looper; }
	int32 _Token() const { return fToken; }

	char* fName = nullptr;
	BLooper* fLooper = nullptr;
	BHandler* fNextHandler = nullptr;
	// Process-unique, never reused, so a messenger can tell a live handler
	// from a new one at the address of a deleted one.
	int32 fToken = -1;
};
