#pragma once

// A PwgRasterWriter on a thread of its own, so that the rasterizer draws
// the next band while the one before is encoded. Each call is handed to
// the thread in order and returns once the thread has taken it, after the
// call before is done: one band is encoded while the next is drawn, and no
// more are held. A failure shows at the next call or at Finish, and Error()
// tells it once Finish has returned.

#include <string>

#include <cups/raster.h>

#include <Rect.h>

#include "BandTransform.h"
#include "PwgRasterWriter.h"
#include "TaskThread.h"

class BBitmap;
class PwgSink;

class PwgWriterThread {
public:
	// The sink is not owned; the thread writes it until Finish returns.
	explicit PwgWriterThread(PwgSink* sink);

	// As PwgRasterWriter's.
	bool Open();
	bool BeginPage(const cups_page_header2_t& header, int32 left, int32 top, BandColor color);
	// Takes the band over; the thread deletes it once it is written.
	bool AddBand(BBitmap* band, BRect frame);
	bool EndPage();
	bool Close();

	// Waits until the thread is done with every call handed to it; false
	// when one failed.
	bool Finish();
	const std::string& Error() const { return fWriter.Error(); }

private:
	PwgRasterWriter fWriter;
	TaskThread fThread;
};
