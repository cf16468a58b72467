#pragma once

// A thread-safe first-in first-out list of messages, the queue a looper
// takes its messages from. Queued messages belong to the queue; a message
// taken out with NextMessage or RemoveMessage belongs to the caller.

#include <deque>
#include <mutex>

#include <SupportDefs.h>

class BMessage;

class _EXPORT BMessageQueue {
public:
	BMessageQueue();
	virtual ~BMessageQueue();

	void AddMessage(BMessage* message);
	void RemoveMessage(BMessage* message);
	BMessage* NextMessage();
	BMessage* FindMessage(int32 index) const;
	BMessage* FindMessage(uint32 what, int32 index = 0) const;
	int32 CountMessages() const;
	bool IsEmpty() const;

	// Holds the queue still across several calls (the calls above lock it
	// themselves as well).
	bool Lock();
	void Unlock();

private:
	BMessageQueue(const BMessageQueue&) = delete;
	BMessageQueue& operator=(const BMessageQueue&) = delete;

	mutable std::recursive_mutex fLock;
	std::deque<BMessage*> fMessages;
};
