// BLooper's posting, handler list and lock.

#include "Looper.h"

#include <algorithm>
#include <chrono>
#include <new>

#include <Message.h>

#include "LooperList.h"

namespace {

// Timeouts beyond this are waited for without a deadline, which also keeps
// the conversion to a duration from overflowing.
const bigtime_t kLongestTimedWait = (bigtime_t)1000000 * 3600 * 24 * 365;

} // namespace


status_t
BLooper::PostMessage(uint32 command, BHandler* handler, BHandler* replyTo)
{
	BMessage message(command);
	return PostMessage(&message, handler, replyTo);
}


status_t
BLooper::PostMessage(BMessage* message, BHandler* handler, BHandler* replyTo)
{
	if (message == nullptr)
		return B_BAD_VALUE;
	int32 handlerToken = LooperList::kPreferredToken;
	if (handler != nullptr) {
		if (handler->Looper() != this)
			return B_MISMATCHED_VALUES;
		handlerToken = handler->_Token();
	}
	int32 replyLooper = LooperList::kNoToken;
	int32 replyHandler = LooperList::kNoToken;
	// A reply handler without a looper is ignored rather than refused: the message is still
	// posted, with both reply tokens left at kNoToken.
	if (replyTo != nullptr && replyTo->Looper() != nullptr) {
		replyLooper = replyTo->Looper()->_Token();
		replyHandler = replyTo->_Token();
	}
	return _Post(*message, handlerToken, replyLooper, replyHandler);
}


status_t
BLooper::_Post(
	const BMessage& message, int32 handlerToken, int32 replyLooperToken, int32 replyHandlerToken)
{
	if (fQuitting.load())
		return B_BAD_PORT_ID;
	// FIXME: a full queue fails at once instead of blocking the sender.
	if (fQueue.CountMessages() >= fCapacity)
		return B_WOULD_BLOCK;
	BMessage* copy = new (std::nothrow) BMessage(message);
	if (copy == nullptr)
		return B_NO_MEMORY;
	// Only the copy is stamped; the caller's message keeps its own tokens. fIsReply is not reset,
	// so the receiving handler can still recognise a reply.
	copy->fTargetToken = handlerToken;
	copy->fReplyLooperToken = replyLooperToken;
	copy->fReplyHandlerToken = replyHandlerToken;
	copy->fWasDelivered = false;
	// The message is queued under the port lock: a looper that quits because
	// of it deletes itself only after taking that lock, so once it is
	// released nothing here touches the looper again.
	std::lock_guard<std::mutex> guard(fPortMutex);
	fQueue.AddMessage(copy);
	// The loop sleeps until fPostCount differs from fSeenCount. A post that slips in between its
	// empty queue check and its wait has already raised the count, say to 5 against a seen 4, so
	// the wait returns at once.
	fPostCount++;
	fPortCond.notify_one();
	return B_OK;
}


void
BLooper::AddHandler(BHandler* handler)
{
	// An attached handler is silently left where it is; moving one means removing it from its old
	// looper first.
	if (handler == nullptr || handler->Looper() != nullptr)
		return;
	std::lock_guard<std::mutex> guard(fHandlersMutex);
	fHandlers.push_back(handler);
	handler->_SetLooper(this);
	// An existing next handler is kept, so a chain set up beforehand survives.
	if (handler->NextHandler() == nullptr)
		handler->SetNextHandler(this);
}


bool
BLooper::RemoveHandler(BHandler* handler)
{
	// The looper cannot be taken out of its own list, so index 0 stays the looper itself.
	if (handler == nullptr || handler == this || handler->Looper() != this)
		return false;
	std::lock_guard<std::mutex> guard(fHandlersMutex);
	fHandlers.erase(std::remove(fHandlers.begin(), fHandlers.end(), handler), fHandlers.end());
	handler->_SetLooper(nullptr);
	if (handler->NextHandler() == this)
		handler->SetNextHandler(nullptr);
	if (fPreferred == handler)
		fPreferred = nullptr;
	return true;
}


int32
BLooper::CountHandlers() const
{
	std::lock_guard<std::mutex> guard(fHandlersMutex);
	return (int32)fHandlers.size();
}


BHandler*
BLooper::HandlerAt(int32 index) const
{
	std::lock_guard<std::mutex> guard(fHandlersMutex);
	if (index < 0 || (size_t)index >= fHandlers.size())
		return nullptr;
	return fHandlers[index];
}


int32
BLooper::IndexOf(BHandler* handler) const
{
	std::lock_guard<std::mutex> guard(fHandlersMutex);
	auto found = std::find(fHandlers.begin(), fHandlers.end(), handler);
	return found == fHandlers.end() ? -1 : (int32)(found - fHandlers.begin());
}


BHandler*
BLooper::PreferredHandler() const
{
	std::lock_guard<std::mutex> guard(fHandlersMutex);
	return fPreferred;
}


void
BLooper::SetPreferredHandler(BHandler* handler)
{
	std::lock_guard<std::mutex> guard(fHandlersMutex);
	// A handler of another looper clears the preference instead of leaving the old one.
	fPreferred = handler != nullptr && handler->Looper() == this ? handler : nullptr;
}


// Matches by token, not address, so a message for a deleted handler finds null even if a new
// handler occupies the same memory.
BHandler*
BLooper::_HandlerForToken(int32 token) const
{
	std::lock_guard<std::mutex> guard(fHandlersMutex);
	for (BHandler* handler : fHandlers) {
		if (handler->_Token() == token)
			return handler;
	}
	return nullptr;
}


bool
BLooper::Lock()
{
	return LockWithTimeout(B_INFINITE_TIMEOUT) == B_OK;
}


status_t
BLooper::LockWithTimeout(bigtime_t timeout)
{
	return _LockFor(find_thread(nullptr), timeout, kFailWhenQuitting);
}


void
BLooper::Unlock()
{
	std::lock_guard<std::mutex> guard(fLockMutex);
	if (fOwner != find_thread(nullptr) || fLockCount <= 0)
		return;
	// Recursive locks are undone one level at a time: after two Lock calls the first Unlock leaves
	// the count at 1 and the owner unchanged.
	if (--fLockCount == 0) {
		fOwner = -1;
		fLockCond.notify_all();
	}
}


bool
BLooper::IsLocked() const
{
	std::lock_guard<std::mutex> guard(fLockMutex);
	return fOwner == find_thread(nullptr);
}


thread_id
BLooper::LockingThread() const
{
	std::lock_guard<std::mutex> guard(fLockMutex);
	return fOwner;
}


int32
BLooper::CountLocks() const
{
	std::lock_guard<std::mutex> guard(fLockMutex);
	return fLockCount;
}


status_t
BLooper::_LockFor(thread_id thread, bigtime_t timeout, QuitPolicy policy)
{
	std::unique_lock<std::mutex> guard(fLockMutex);
	// The owner gets one more level even while the looper is quitting, since this test comes
	// before the quit checks.
	if (fOwner == thread) {
		fLockCount++;
		return B_OK;
	}
	auto ready = [&] { return fOwner < 0 || (policy == kFailWhenQuitting && fQuitting.load()); };
	// Counted while waiting, so that deletion waits until this thread left.
	fPendingLockers++;
	bool acquired = true;
	if (timeout >= kLongestTimedWait)
		fLockCond.wait(guard, ready);
	else {
		// A negative timeout is raised to 0, which tests the condition without waiting. The result
		// is false if the condition still does not hold at the deadline.
		acquired = fLockCond.wait_for(
			guard, std::chrono::microseconds(max_c<bigtime_t>(timeout, 0)), ready);
	}
	if (--fPendingLockers == 0)
		fLockCond.notify_all();
	// Tested before the owner is set: a thread woken by quitting must not take the lock, even if
	// it is free.
	if (policy == kFailWhenQuitting && fQuitting.load())
		return B_BAD_PORT_ID;
	if (!acquired)
		return B_TIMED_OUT;
	fOwner = thread;
	fLockCount = 1;
	return B_OK;
}


// Drops all levels at once without checking the owner, so the caller must hold the lock.
// _QuitFromOtherThread needs this because one remaining level would keep the loop thread from
// locking while the caller waits for that thread to end.
void
BLooper::_ReleaseAll()
{
	std::lock_guard<std::mutex> guard(fLockMutex);
	fOwner = -1;
	fLockCount = 0;
	fLockCond.notify_all();
}
