#pragma once

// The process-wide list of live loopers, and the token source for handlers.
// Messengers reach loopers only through it, by token, so that a looper
// that is gone is never touched. Internal to the app kit.

#include <vector>

#include <SupportDefs.h>
#include <OS.h>

class BHandler;
class BLooper;
class BMessage;

class LooperList {
public:
	static constexpr int32 kNoToken = -1;
	static constexpr int32 kPreferredToken = -2;

	// Unique for the life of the process.
	static int32 NewToken();

	static void Add(BLooper* looper);
	static void Remove(BLooper* looper);
	static bool IsAlive(int32 looperToken);
	static BLooper* ForThread(thread_id thread);

	// Posts while the list is held, so the looper cannot be deleted
	// meanwhile. B_BAD_PORT_ID when the looper is gone.
	static status_t Post(int32 looperToken, int32 handlerToken, const BMessage& message,
		int32 replyLooperToken, int32 replyHandlerToken);
	// Locks the looper; B_BAD_PORT_ID when it is gone or going.
	static status_t Lock(int32 looperToken, bigtime_t timeout);
	// The handler for the token (null for the preferred handler) and its
	// looper, or null with *looper null when the looper is gone.
	static BHandler* Target(int32 looperToken, int32 handlerToken, BLooper** looper);

private:
	// Called with the list locked.
	static BLooper* _FindLocked(const std::vector<BLooper*>& loopers, int32 looperToken);
};
