/*
 * Keeps message pointers in a deque, added at the back and taken from the front. Each operation
 * takes the same recursive mutex that Lock holds, so a thread that has locked the queue can still
 * call the other methods. Messages still queued at destruction are deleted.
 */
#include "MessageQueue.h"

#include <algorithm>

#include <Message.h>

BMessageQueue::BMessageQueue() = default;


// Takes no lock, so no other thread may still be using the queue.
BMessageQueue::~BMessageQueue()
{
	for (BMessage* message : fMessages)
		delete message;
}


void
BMessageQueue::AddMessage(BMessage* message)
{
	if (message == nullptr)
		return;
	std::lock_guard<std::recursive_mutex> guard(fLock);
	fMessages.push_back(message);
}


void
BMessageQueue::RemoveMessage(BMessage* message)
{
	// Compares addresses, not content, and removes the first match without deleting it.
	std::lock_guard<std::recursive_mutex> guard(fLock);
	auto found = std::find(fMessages.begin(), fMessages.end(), message);
	if (found != fMessages.end())
		fMessages.erase(found);
}


BMessage*
BMessageQueue::NextMessage()
{
	std::lock_guard<std::recursive_mutex> guard(fLock);
	if (fMessages.empty())
		return nullptr;
	BMessage* message = fMessages.front();
	fMessages.pop_front();
	return message;
}


BMessage*
BMessageQueue::FindMessage(int32 index) const
{
	std::lock_guard<std::recursive_mutex> guard(fLock);
	// The negative test comes first, as the cast would turn -1 into a huge size.
	if (index < 0 || (size_t)index >= fMessages.size())
		return nullptr;
	return fMessages[index];
}


BMessage*
BMessageQueue::FindMessage(uint32 what, int32 index) const
{
	std::lock_guard<std::recursive_mutex> guard(fLock);
	for (BMessage* message : fMessages) {
		// index counts down only on a match, so index 1 skips the first match and returns the
		// second.
		if (message->what == what && index-- == 0)
			return message;
	}
	return nullptr;
}


int32
BMessageQueue::CountMessages() const
{
	std::lock_guard<std::recursive_mutex> guard(fLock);
	return (int32)fMessages.size();
}


bool
BMessageQueue::IsEmpty() const
{
	return CountMessages() == 0;
}


bool
BMessageQueue::Lock()
{
	fLock.lock();
	return true;
}


void
BMessageQueue::Unlock()
{
	fLock.unlock();
}
