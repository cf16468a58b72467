#pragma once

// Passes a PWG Raster document's bytes to a sink on a thread of its own, so
// that sending them (to a printer, or through a file to the disk) overlaps
// rasterizing and encoding what follows. Bytes go to the thread as they
// come while it is free, else gather in a batch for it; a full batch waits
// for the thread, so at most two batches are held. A failure of the sink
// shows at the next Write or at Finish.

#include <string>
#include <vector>

#include "PwgSink.h"
#include "TaskThread.h"

class SinkThread : public PwgSink {
public:
	// The sink is not owned; it is written only by the thread until
	// Finish returns.
	explicit SinkThread(PwgSink* sink);

	bool Write(const uint8* bytes, size_t length) override;
	// Waits until every byte written has reached the sink; false when one
	// could not.
	bool Finish();
	// The sink's reason once it failed; empty before, whichever thread asks.
	const std::string& Error() const override;

	// Writing waits for the thread once a batch holds this many bytes; the
	// two batches are small beside the bands being drawn and encoded.
	static constexpr size_t kBatchBytes = 256 * 1024;

private:
	// Gives the filling batch to the thread once it is free; false when
	// the sink has failed.
	bool Hand();

	PwgSink* fSink = nullptr;
	std::vector<uint8> fFilling;
	// The thread's while it sends them.
	std::vector<uint8> fSending;
	std::string fError;
	TaskThread fThread;
};
