#pragma once

// An address for messages: a handler in a looper, or a looper's preferred
// handler. A messenger keeps tokens, not pointers, and looks the looper up
// among the live ones at each use, so it is safe to keep after its target
// is gone: it then reports IsValid() false and SendMessage fails with
// B_BAD_PORT_ID.

#include <SupportDefs.h>

class BHandler;
class BLooper;
class BMessage;

class _EXPORT BMessenger {
public:
	BMessenger();
	// With a handler, the handler (which must belong to a looper, and to
	// the given looper if one is given); with a looper only, its preferred
	// handler. result is B_BAD_HANDLER or B_MISMATCHED_VALUES on failure.
	BMessenger(
		const BHandler* handler, const BLooper* looper = nullptr, status_t* result = nullptr);
	BMessenger(const BMessenger& other) = default;
	BMessenger& operator=(const BMessenger& other) = default;
	~BMessenger();

	bool IsValid() const;
	bool IsTargetLocal() const { return true; }
	// The target handler (null for the preferred handler) and its looper.
	// The pointers are only safe to use while the looper is locked.
	BHandler* Target(BLooper** looper) const;
	bool LockTarget() const;
	status_t LockTargetWithTimeout(bigtime_t timeout) const;

	// The message is copied. FIXME: no synchronous send with a reply.
	status_t SendMessage(uint32 command, BHandler* replyTo = nullptr) const;
	status_t SendMessage(BMessage* message, BHandler* replyTo = nullptr) const;
	status_t SendMessage(BMessage* message, const BMessenger& replyTo) const;

	bool operator==(const BMessenger& other) const;
	bool operator!=(const BMessenger& other) const { return !(*this == other); }

private:
	friend class BMessage;

	BMessenger(int32 looperToken, int32 handlerToken) :
		fLooperToken(looperToken),
		fHandlerToken(handlerToken)
	{
	}

	int32 fLooperToken = -1;
	// The handler's token, or -2 for the looper's preferred handler.
	int32 fHandlerToken = -1;
};
