#pragma once

// A printer spoken to over IPP with libcups' HTTP client: what it takes,
// one Print-Job whose PWG Raster document is streamed to it as it is made,
// and the wait for the job's end. Reaching the printer and asking after
// the job are tried a bounded number of times; a document that broke off
// is never sent again. Every failure leaves a sentence naming the printer
// and the reason in Error().

#include <string>

#include <cups/cups.h>

#include "PrinterUri.h"
#include "PwgSink.h"

struct PrinterCapabilities;

class IppPrinter : public PwgSink {
public:
	explicit IppPrinter(const PrinterUri& uri);
	~IppPrinter() override;

	bool Connect();
	bool GetCapabilities(PrinterCapabilities* capabilities);

	// Sends the Print-Job request; the document follows through Write.
	// copies above 1 ask the printer for that many copies.
	bool StartJob(const char* jobName, int32 copies, bool collate);
	bool Write(const uint8* bytes, size_t length) override;
	// Reads the printer's answer once the document is complete.
	bool FinishJob();
	// Waits until the printer reports the job completed, at most seconds.
	bool WaitForJob(int seconds);
	int32 JobId() const { return fJobId; }

	const std::string& Error() const override { return fError; }

private:
	IppPrinter(const IppPrinter&) = delete;
	IppPrinter& operator=(const IppPrinter&) = delete;

	ipp_t* NewRequest(ipp_op_t operation) const;
	// The request sent and its answer, or null with the reason in *why.
	ipp_t* Ask(ipp_t* request, std::string* why);
	// -1 when the state could not be read, with the reason in *why.
	int JobState(std::string* why, std::string* details);
	bool Fail(const std::string& what);

	PrinterUri fUri;
	http_t* fHttp = nullptr;
	int32 fJobId = -1;
	std::string fError;
};
