/*
 * Hands out handler tokens and keeps one process-wide list of loopers, so that code can reach a
 * looper by number instead of by pointer. A looper adds itself when constructed and leaves the
 * list before it is deleted. Post and Lock look it up by token and keep it from vanishing: Post
 * holds the list mutex throughout, Lock registers as a pending locker. The list mutex is taken
 * before a looper's own mutexes; the reverse order could deadlock.
 */
#include "LooperList.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include <Looper.h>

namespace {

struct Registry {
	std::mutex lock;
	std::vector<BLooper*> loopers;
};

Registry&
TheRegistry()
{
	// Never destroyed: loopers may still end while the process exits.
	static Registry* registry = new Registry;
	return *registry;
}

} // namespace


// The caller must hold the registry lock.
BLooper*
LooperList::_FindLocked(const std::vector<BLooper*>& loopers, int32 looperToken)
{
	for (BLooper* looper : loopers) {
		if (looper->_Token() == looperToken)
			return looper;
	}
	return nullptr;
}


int32
LooperList::NewToken()
{
	// fetch_add returns the old value, so tokens run 1, 2, 3 and stay distinct when handlers are
	// constructed on several threads.
	static std::atomic<int32> sNext{1};
	return sNext.fetch_add(1);
}


void
LooperList::Add(BLooper* looper)
{
	Registry& registry = TheRegistry();
	std::lock_guard<std::mutex> guard(registry.lock);
	registry.loopers.push_back(looper);
}


void
LooperList::Remove(BLooper* looper)
{
	Registry& registry = TheRegistry();
	std::lock_guard<std::mutex> guard(registry.lock);
	auto& loopers = registry.loopers;
	// BLooper calls this from _Terminate and again from its destructor; the second pass finds
	// nothing to erase.
	loopers.erase(std::remove(loopers.begin(), loopers.end(), looper), loopers.end());
}


bool
LooperList::IsAlive(int32 looperToken)
{
	Registry& registry = TheRegistry();
	std::lock_guard<std::mutex> guard(registry.lock);
	BLooper* looper = _FindLocked(registry.loopers, looperToken);
	// A quitting looper counts as gone although it may still be in the list.
	return looper != nullptr && !looper->fQuitting.load();
}


BLooper*
LooperList::ForThread(thread_id thread)
{
	Registry& registry = TheRegistry();
	std::lock_guard<std::mutex> guard(registry.lock);
	for (BLooper* looper : registry.loopers) {
		if (looper->Thread() == thread)
			return looper;
	}
	return nullptr;
}


status_t
LooperList::Post(int32 looperToken, int32 handlerToken, const BMessage& message,
	int32 replyLooperToken, int32 replyHandlerToken)
{
	Registry& registry = TheRegistry();
	std::lock_guard<std::mutex> guard(registry.lock);
	BLooper* looper = _FindLocked(registry.loopers, looperToken);
	if (looper == nullptr)
		return B_BAD_PORT_ID;
	// The list is still locked here, so the looper cannot get past Remove and be deleted during
	// the post.
	return looper->_Post(message, handlerToken, replyLooperToken, replyHandlerToken);
}


status_t
LooperList::Lock(int32 looperToken, bigtime_t timeout)
{
	Registry& registry = TheRegistry();
	std::unique_lock<std::mutex> guard(registry.lock);
	BLooper* looper = _FindLocked(registry.loopers, looperToken);
	if (looper == nullptr)
		return B_BAD_PORT_ID;
	// Announced while the list is held: the looper's deletion waits for
	// pending lockers, so it stays alive until this thread leaves.
	{
		std::lock_guard<std::mutex> lockGuard(looper->fLockMutex);
		looper->fPendingLockers++;
	}
	guard.unlock();
	// If this thread has to wait, _LockFor raises the count from 1 to 2 and back to 1, so deletion
	// stays blocked until the decrement below.
	status_t status = looper->_LockFor(find_thread(nullptr), timeout, BLooper::kFailWhenQuitting);
	// Without the lock the looper may be deleted as soon as the count
	// drops, so it is not touched after the mutex is released.
	std::lock_guard<std::mutex> lockGuard(looper->fLockMutex);
	looper->fPendingLockers--;
	looper->fLockCond.notify_all();
	return status;
}


BHandler*
LooperList::Target(int32 looperToken, int32 handlerToken, BLooper** looperOut)
{
	Registry& registry = TheRegistry();
	std::lock_guard<std::mutex> guard(registry.lock);
	BLooper* looper = _FindLocked(registry.loopers, looperToken);
	// Set even when the lookup fails, so a caller can tell a missing looper from a null result for
	// the preferred handler.
	if (looperOut != nullptr)
		*looperOut = looper;
	if (looper == nullptr || handlerToken == kPreferredToken)
		return nullptr;
	return looper->_HandlerForToken(handlerToken);
}
