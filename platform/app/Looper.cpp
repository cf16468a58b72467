#include "Looper.h"

#include <algorithm>
#include <chrono>
#include <new>

#include <AppDefs.h>
#include <Message.h>

#include "LooperList.h"



BLooper::BLooper(const char* name, int32 priority, int32 portCapacity) :
	BHandler(name),
	fCapacity(portCapacity > 0 ? portCapacity : B_LOOPER_PORT_DEFAULT_CAPACITY),
	fPriority(priority)
{
	// A looper is its own first handler; it has no next handler, so the
	// chain of every handler added later ends here.
	fHandlers.push_back(this);
	_SetLooper(this);
	LooperList::Add(this);
}


BLooper::~BLooper()
{
	LooperList::Remove(this);
	std::lock_guard<std::mutex> guard(fHandlersMutex);
	for (BHandler* handler : fHandlers) {
		if (handler == this)
			continue;
		handler->_SetLooper(nullptr);
		if (handler->NextHandler() == this)
			handler->SetNextHandler(nullptr);
	}
	_SetLooper(nullptr);
}


thread_id
BLooper::Run()
{
	if (fThread.load() >= 0)
		return B_BAD_VALUE;
	thread_id thread =
		spawn_thread(&BLooper::_Task, Name() != nullptr ? Name() : "looper", fPriority, this);
	if (thread < 0)
		return thread;
	fThread.store(thread);
	status_t status = resume_thread(thread);
	return status == B_OK ? thread : status;
}


void
BLooper::Quit()
{
	thread_id me = find_thread(nullptr);
	if (fThread.load() < 0) {
		// Never ran: nothing else knows about the looper's thread.
		if (_LockFor(me, B_INFINITE_TIMEOUT, kFailWhenQuitting) == B_OK)
			_Terminate();
		return;
	}
	if (me == fThread.load()) {
		// Inside a dispatch: the loop ends when the dispatch returns.
		{
			std::lock_guard<std::mutex> guard(fPortMutex);
			fQuitting.store(true);
		}
		fPortCond.notify_all();
		return;
	}
	_QuitFromOtherThread();
}


bool
BLooper::QuitRequested()
{
	return true;
}


void
BLooper::_QuitFromOtherThread()
{
	thread_id me = find_thread(nullptr);
	// Fails when another thread is quitting the looper already.
	if (_LockFor(me, B_INFINITE_TIMEOUT, kFailWhenQuitting) != B_OK)
		return;
	thread_id loopThread = fThread.load();
	{
		std::lock_guard<std::mutex> guard(fPortMutex);
		fQuitting.store(true);
	}
	fPortCond.notify_all();
	// The loop deletes the looper once it has the lock: from here on the
	// looper is not touched.
	_ReleaseAll();
	status_t result;
	wait_for_thread(loopThread, &result);
}


int32
BLooper::_Task(void* data)
{
	static_cast<BLooper*>(data)->_Loop();
	return 0;
}


void
BLooper::_Loop()
{
	thread_id me = find_thread(nullptr);
	while (!fQuitting.load()) {
		BMessage* message = fQueue.NextMessage();
		if (message == nullptr) {
			std::unique_lock<std::mutex> guard(fPortMutex);
			fPortCond.wait(guard, [this] { return fQuitting.load() || fPostCount != fSeenCount; });
			fSeenCount = fPostCount;
			continue;
		}
		_LockFor(me, B_INFINITE_TIMEOUT, kEvenWhenQuitting);
		if (fQuitting.load()) {
			delete message;
			break;
		}
		_DispatchOne(message);
		if (fQuitting.load())
			break;
		Unlock();
	}
	if (!IsLocked())
		_LockFor(me, B_INFINITE_TIMEOUT, kEvenWhenQuitting);
	_Terminate();
}


void
BLooper::_DispatchOne(BMessage* message)
{
	BHandler* handler;
	if (message->fTargetToken == LooperList::kPreferredToken
		|| message->fTargetToken == LooperList::kNoToken) {
		handler = PreferredHandler();
		if (handler == nullptr)
			handler = this;
	} else
		handler = _HandlerForToken(message->fTargetToken);
	if (handler == nullptr) {
		// The target left the looper after the message was posted.
		delete message;
		return;
	}
	message->fWasDelivered = true;
	fCurrentMessage = message;
	DispatchMessage(message, handler);
	// Null when the handler detached the message.
	delete fCurrentMessage;
	fCurrentMessage = nullptr;
}


void
BLooper::_Terminate()
{
	{
		std::lock_guard<std::mutex> guard(fPortMutex);
		fQuitting.store(true);
	}
	// No messenger finds the looper after this, and threads already waiting
	// for the lock fail and leave before it is deleted.
	LooperList::Remove(this);
	{
		std::unique_lock<std::mutex> guard(fLockMutex);
		fLockCond.notify_all();
		fLockCond.wait(guard, [this] { return fPendingLockers == 0; });
	}
	delete this;
}


void
BLooper::DispatchMessage(BMessage* message, BHandler* handler)
{
	if (message == nullptr || handler == nullptr)
		return;
	if (message->what == B_QUIT_REQUESTED && handler == this) {
		if (QuitRequested())
			Quit();
		return;
	}
	handler->MessageReceived(message);
}


void
BLooper::MessageReceived(BMessage* message)
{
	BHandler::MessageReceived(message);
}


BMessage*
BLooper::DetachCurrentMessage()
{
	BMessage* message = fCurrentMessage;
	fCurrentMessage = nullptr;
	return message;
}


BLooper*
BLooper::LooperForThread(thread_id thread)
{
	return LooperList::ForThread(thread);
}
