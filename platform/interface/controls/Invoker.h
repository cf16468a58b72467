#pragma once

// Something that sends a message to a target when it is invoked: a
// control when the user works it, an alert when a button is pressed. The
// invoker owns its message; the target is kept as a messenger, so an
// invoker whose target is gone fails to send instead of touching it.

#include <AppDefs.h>
#include <Messenger.h>

class BHandler;
class BLooper;
class BMessage;

class _EXPORT BInvoker {
public:
	BInvoker();
	// Takes message over; the target as BMessenger(handler, looper) makes it.
	BInvoker(BMessage* message, const BHandler* handler, const BLooper* looper = nullptr);
	BInvoker(BMessage* message, BMessenger target);
	virtual ~BInvoker();

	// Takes message over (null clears it) and deletes the previous one.
	virtual status_t SetMessage(BMessage* message);
	BMessage* Message() const { return fMessage; }
	uint32 Command() const;

	// A null handler with a looper aims at the looper's preferred handler;
	// both null clear the target. B_BAD_HANDLER for a handler without a
	// looper, B_MISMATCHED_VALUES when it belongs to another.
	virtual status_t SetTarget(const BHandler* handler, const BLooper* looper = nullptr);
	virtual status_t SetTarget(BMessenger messenger);
	bool IsTargetLocal() const { return fMessenger.IsTargetLocal(); }
	// Only safe to use while the target's looper is locked.
	BHandler* Target(BLooper** looper = nullptr) const;
	BMessenger Messenger() const { return fMessenger; }

	virtual status_t SetHandlerForReply(BHandler* handler);
	BHandler* HandlerForReply() const { return fReplyTo; }

	// Sends message, or the invoker's own when null, to the target. B_BAD_VALUE
	// without a message, B_BAD_PORT_ID when the target is gone.
	virtual status_t Invoke(BMessage* message = nullptr);
	// Invoke with kind as the kind of this invocation (InvokeKind).
	status_t InvokeNotify(BMessage* message, uint32 kind = B_CONTROL_INVOKED);
	uint32 InvokeKind(bool* notify = nullptr) const;

	status_t SetTimeout(bigtime_t timeout);
	bigtime_t Timeout() const { return fTimeout; }

protected:
	// What the Invoke of a control, a menu item or a list starts from: a
	// copy of message, or of the invoker's own when null, with "when" (the
	// system time) and "source" added. False, with copy untouched, when
	// there is no message.
	bool CopyForInvoke(const BMessage* message, const void* source, BMessage* copy) const;

private:
	BInvoker(const BInvoker&) = delete;
	BInvoker& operator=(const BInvoker&) = delete;

	BMessage* fMessage = nullptr;
	BMessenger fMessenger;
	BHandler* fReplyTo = nullptr;
	bigtime_t fTimeout = B_INFINITE_TIMEOUT;
	uint32 fNotifyKind = B_CONTROL_INVOKED;
	bool fNotifying = false;
};
