#include "SinkThread.h"


SinkThread::SinkThread(PwgSink* sink) :
	fSink(sink)
{
	fFilling.reserve(kBatchBytes);
	fSending.reserve(kBatchBytes);
	fThread = std::thread([this] { Run(); });
}


SinkThread::~SinkThread()
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		fQuit = true;
	}
	fChanged.notify_all();
	fThread.join();
}


bool
SinkThread::Write(const uint8* bytes, size_t length)
{
	fFilling.insert(fFilling.end(), bytes, bytes + length);
	std::unique_lock<std::mutex> lock(fLock);
	if (fBusy && fFilling.size() < kBatchBytes)
		return !fFailed;
	lock.unlock();
	return Hand();
}


bool
SinkThread::Finish()
{
	if (!fFilling.empty() && !Hand())
		return false;
	std::unique_lock<std::mutex> lock(fLock);
	fChanged.wait(lock, [this] { return !fBusy; });
	return !fFailed;
}


bool
SinkThread::Hand()
{
	std::unique_lock<std::mutex> lock(fLock);
	fChanged.wait(lock, [this] { return !fBusy; });
	if (fFailed)
		return false;
	fSending.swap(fFilling);
	fFilling.clear();
	fBusy = true;
	lock.unlock();
	fChanged.notify_all();
	return true;
}


void
SinkThread::Run()
{
	std::unique_lock<std::mutex> lock(fLock);
	while (true) {
		fChanged.wait(lock, [this] { return fBusy || fQuit; });
		if (!fBusy)
			return;
		lock.unlock();
		bool sent = fSink->Write(fSending.data(), fSending.size());
		lock.lock();
		if (!sent) {
			fFailed = true;
			fError = fSink->Error();
		}
		fBusy = false;
		fChanged.notify_all();
	}
}
