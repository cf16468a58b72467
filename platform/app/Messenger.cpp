/*
 * Turns a handler or looper into a pair of tokens, and resolves them through LooperList when the
 * target is locked, looked up or sent to. The SendMessage overloads funnel into the one taking a
 * reply messenger, which posts both the target's and the reply's tokens. A looper token of -1
 * marks a messenger without a target and is answered here without a lookup.
 */
#include "Messenger.h"

#include <Handler.h>
#include <Looper.h>
#include <Message.h>

#include "LooperList.h"

BMessenger::BMessenger() = default;


BMessenger::BMessenger(const BHandler* handler, const BLooper* looper, status_t* result)
{
	// On failure neither token is assigned, so the messenger stays as unset as a default one.
	status_t status = B_OK;
	if (handler != nullptr) {
		BLooper* owner = handler->Looper();
		if (owner == nullptr)
			status = B_BAD_HANDLER;
		else if (looper != nullptr && looper != owner)
			status = B_MISMATCHED_VALUES;
		else {
			fLooperToken = owner->_Token();
			fHandlerToken = handler->_Token();
		}
	} else if (looper != nullptr) {
		fLooperToken = looper->_Token();
		// No handler is fixed now; this token leaves the choice to the looper's preferred handler.
		fHandlerToken = LooperList::kPreferredToken;
	} else
		status = B_BAD_VALUE;
	if (result != nullptr)
		*result = status;
}


BMessenger::~BMessenger() = default;


bool
BMessenger::IsValid() const
{
	return fLooperToken >= 0 && LooperList::IsAlive(fLooperToken);
}


BHandler*
BMessenger::Target(BLooper** looper) const
{
	if (fLooperToken < 0) {
		if (looper != nullptr)
			*looper = nullptr;
		return nullptr;
	}
	return LooperList::Target(fLooperToken, fHandlerToken, looper);
}


bool
BMessenger::LockTarget() const
{
	return LockTargetWithTimeout(B_INFINITE_TIMEOUT) == B_OK;
}


status_t
BMessenger::LockTargetWithTimeout(bigtime_t timeout) const
{
	if (fLooperToken < 0)
		return B_BAD_PORT_ID;
	return LooperList::Lock(fLooperToken, timeout);
}


status_t
BMessenger::SendMessage(uint32 command, BHandler* replyTo) const
{
	BMessage message(command);
	return SendMessage(&message, replyTo);
}


status_t
BMessenger::SendMessage(BMessage* message, BHandler* replyTo) const
{
	// Stays unset when replyTo is null or belongs to no looper; the message is sent all the same,
	// with -1 for both reply tokens.
	BMessenger replyMessenger;
	if (replyTo != nullptr && replyTo->Looper() != nullptr)
		replyMessenger = BMessenger(replyTo);
	return SendMessage(message, replyMessenger);
}


status_t
BMessenger::SendMessage(BMessage* message, const BMessenger& replyTo) const
{
	if (message == nullptr)
		return B_BAD_VALUE;
	if (fLooperToken < 0)
		return B_BAD_PORT_ID;
	return LooperList::Post(
		fLooperToken, fHandlerToken, *message, replyTo.fLooperToken, replyTo.fHandlerToken);
}


bool
BMessenger::operator==(const BMessenger& other) const
{
	// Compares tokens, not resolved targets: a messenger to a looper's preferred handler differs
	// from one naming that same handler directly.
	return fLooperToken == other.fLooperToken && fHandlerToken == other.fHandlerToken;
}
