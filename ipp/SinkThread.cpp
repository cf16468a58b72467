#include "SinkThread.h"


SinkThread::SinkThread(PwgSink* sink) :
	fSink(sink)
{
	fFilling.reserve(kBatchBytes);
	fSending.reserve(kBatchBytes);
}


bool
SinkThread::Write(const uint8* bytes, size_t length)
{
	fFilling.insert(fFilling.end(), bytes, bytes + length);
	if (fFilling.size() < kBatchBytes && fThread.Busy())
		return !fThread.Failed();
	return Hand();
}


// The thread sets fError before its task counts as failed, so that asking
// whether it failed first makes the reason safe to read.
const std::string&
SinkThread::Error() const
{
	static const std::string kNone;
	return fThread.Failed() ? fError : kNone;
}


bool
SinkThread::Finish()
{
	if (!fFilling.empty() && !Hand())
		return false;
	return fThread.Wait();
}


bool
SinkThread::Hand()
{
	if (!fThread.Wait())
		return false;
	fSending.swap(fFilling);
	fFilling.clear();
	return fThread.Hand([this] {
		if (fSink->Write(fSending.data(), fSending.size()))
			return true;
		fError = fSink->Error();
		return false;
	});
}
