/*
 * Pairs an owned message with a messenger and sends the one through the other. Sending ends in
 * Invoke, which falls back on the stored message; InvokeNotify wraps that call with a temporary
 * kind that InvokeKind reports. CopyForInvoke prepares the stamped copy that overrides such as
 * BListView::Invoke pass on, so the stamps do not pile up in the stored message.
 */
#include "Invoker.h"

#include <Handler.h>
#include <Looper.h>
#include <Message.h>
#include <OS.h>


BInvoker::BInvoker() = default;


BInvoker::BInvoker(BMessage* message, const BHandler* handler, const BLooper* looper) :
	fMessage(message)
{
	SetTarget(handler, looper);
}


BInvoker::BInvoker(BMessage* message, BMessenger target) :
	fMessage(message),
	fMessenger(target)
{
}


BInvoker::~BInvoker()
{
	delete fMessage;
}


status_t
BInvoker::SetMessage(BMessage* message)
{
	// Setting the message already held must not delete it, since the pointer is stored again
	// below.
	if (message != fMessage)
		delete fMessage;
	fMessage = message;
	return B_OK;
}


uint32
BInvoker::Command() const
{
	return fMessage != nullptr ? fMessage->what : 0;
}


status_t
BInvoker::SetTarget(const BHandler* handler, const BLooper* looper)
{
	if (handler == nullptr && looper == nullptr) {
		fMessenger = BMessenger();
		return B_OK;
	}
	status_t status = B_OK;
	// Built aside and assigned only on success, so a failed call leaves the previous target in
	// place.
	BMessenger messenger(handler, looper, &status);
	if (status != B_OK)
		return status;
	fMessenger = messenger;
	return B_OK;
}


status_t
BInvoker::SetTarget(BMessenger messenger)
{
	fMessenger = messenger;
	return B_OK;
}


BHandler*
BInvoker::Target(BLooper** looper) const
{
	return fMessenger.Target(looper);
}


status_t
BInvoker::SetHandlerForReply(BHandler* handler)
{
	fReplyTo = handler;
	return B_OK;
}


status_t
BInvoker::Invoke(BMessage* message)
{
	if (message == nullptr)
		message = fMessage;
	if (message == nullptr)
		return B_BAD_VALUE;
	return fMessenger.SendMessage(message, fReplyTo);
}


bool
BInvoker::CopyForInvoke(const BMessage* message, const void* source, BMessage* copy) const
{
	if (message == nullptr)
		message = fMessage;
	if (message == nullptr)
		return false;
	*copy = *message;
	copy->AddInt64("when", system_time());
	copy->AddPointer("source", source);
	return true;
}


status_t
BInvoker::InvokeNotify(BMessage* message, uint32 kind)
{
	// Saved and put back rather than reset, so an InvokeNotify nested inside Invoke leaves the
	// outer call's values intact.
	uint32 previousKind = fNotifyKind;
	bool previousNotifying = fNotifying;
	fNotifyKind = kind;
	fNotifying = true;
	status_t status = Invoke(message);
	fNotifyKind = previousKind;
	fNotifying = previousNotifying;
	return status;
}


uint32
BInvoker::InvokeKind(bool* notify) const
{
	if (notify != nullptr)
		*notify = fNotifying;
	return fNotifyKind;
}


// FIXME: sending does not block, so the timeout is only kept.
status_t
BInvoker::SetTimeout(bigtime_t timeout)
{
	fTimeout = timeout;
	return B_OK;
}
