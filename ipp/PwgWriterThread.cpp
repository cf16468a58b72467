/*
 * Turns the writer's calls into tasks that capture their arguments by value, so a caller's header
 * may go once the call returns; true means only that the task was taken.
 */
#include "PwgWriterThread.h"

#include <memory>

#include <Bitmap.h>


PwgWriterThread::PwgWriterThread(PwgSink* sink) :
	fWriter(sink)
{
}


bool
PwgWriterThread::Open()
{
	return fThread.Hand([this] { return fWriter.Open(); });
}


bool
PwgWriterThread::BeginPage(
	const cups_page_header2_t& header, int32 left, int32 top, BandColor color)
{
	return fThread.Hand(
		[this, header, left, top, color] { return fWriter.BeginPage(header, left, top, color); });
}


bool
PwgWriterThread::AddBand(BBitmap* band, BRect frame)
{
	// std::function needs a copyable callable, hence no unique_ptr; a band whose task is refused
	// is deleted too.
	std::shared_ptr<BBitmap> owned(band);
	return fThread.Hand([this, owned, frame] { return fWriter.AddBand(owned.get(), frame); });
}


bool
PwgWriterThread::EndPage()
{
	return fThread.Hand([this] { return fWriter.EndPage(); });
}


bool
PwgWriterThread::Close()
{
	return fThread.Hand([this] { return fWriter.Close(); });
}


bool
PwgWriterThread::Finish()
{
	return fThread.Wait();
}
