#include "Handler.h"

#include <stdlib.h>
#include <string.h>

#include <AppDefs.h>
#include <Looper.h>
#include <Message.h>

#include "LooperList.h"

BHandler::BHandler(const char* name) :
	fName(name != nullptr ? strdup(name) : nullptr),
	fToken(LooperList::NewToken())
{
}


BHandler::~BHandler()
{
	// A handler deleted while attached would leave a dangling pointer in
	// its looper's list.
	if (fLooper != nullptr && fLooper != this)
		fLooper->RemoveHandler(this);
	free(fName);
}


void
BHandler::MessageReceived(BMessage* message)
{
	if (fNextHandler != nullptr) {
		fNextHandler->MessageReceived(message);
		return;
	}
	// The end of the chain: tell a sender that asked for replies. Replies
	// themselves are never answered, so two handlers cannot ping-pong.
	if (message != nullptr && !message->IsReply())
		message->SendReply(B_MESSAGE_NOT_UNDERSTOOD);
}


void
BHandler::SetName(const char* name)
{
	free(fName);
	fName = name != nullptr ? strdup(name) : nullptr;
}


bool
BHandler::LockLooper()
{
	return LockLooperWithTimeout(B_INFINITE_TIMEOUT) == B_OK;
}


status_t
BHandler::LockLooperWithTimeout(bigtime_t timeout)
{
	BLooper* looper = fLooper;
	if (looper == nullptr)
		return B_BAD_VALUE;
	status_t status = looper->LockWithTimeout(timeout);
	if (status != B_OK)
		return status;
	// The handler may have moved while this thread waited.
	if (fLooper != looper) {
		looper->Unlock();
		return B_MISMATCHED_VALUES;
	}
	return B_OK;
}


void
BHandler::UnlockLooper()
{
	if (fLooper != nullptr)
		fLooper->Unlock();
}
