#pragma once

// Where a PWG Raster document goes as it is written: a file, or the body of
// an IPP request on its way to the printer.

#include <stddef.h>

#include <string>

#include <SupportDefs.h>

class PwgSink {
public:
	virtual ~PwgSink() = default;

	// Takes all length bytes; false when they could not be sent, with the
	// reason in Error().
	virtual bool Write(const uint8* bytes, size_t length) = 0;
	virtual const std::string& Error() const = 0;
};
