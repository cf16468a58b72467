/*
 * Carries a print job to an IPP printer over a single libcups connection and follows it until it
 * ends. Connect opens the connection that the other requests use, so it comes first. StartJob,
 * repeated Write calls and FinishJob then form one HTTP exchange: request, document, answer.
 * FinishJob stores the job id that WaitForJob polls with through JobState. Failures go through
 * Fail, which stores the sentence for the caller, while the reason mostly comes from libcups'
 * record of its last error.
 */
#include "IppPrinter.h"

#include <string.h>
#include <time.h>
#include <unistd.h>

#include "IppSpace.h"
#include "PrinterCapabilities.h"

namespace {

const char kPwgRaster[] = "image/pwg-raster";

// Gives up on a read or write that has waited this long.
int
GiveUp(http_t*, void*)
{
	// Zero tells libcups to abandon the stalled operation; any other value would keep it waiting
	// for another timeout period.
	return 0;
}

std::string
LastError()
{
	const char* message = cupsLastErrorString();
	if (message != nullptr && message[0] != '\0')
		return message;
	// Without a message text, the name of the IPP status still gives the user a reason.
	return ippErrorString(cupsLastError());
}

std::string
Values(ipp_t* response, const char* name)
{
	// IPP_TAG_ZERO matches an attribute of any value type. A missing attribute counts zero values,
	// so the result is then an empty string.
	ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
	std::string values;
	for (int i = 0; i < ippGetCount(attribute); i++) {
		const char* value = ippGetString(attribute, i, nullptr);
		if (value != nullptr)
			values += (values.empty() ? "" : ", ") + std::string(value);
	}
	return values;
}

double
Now()
{
	// The monotonic clock keeps a change of the system's time from shortening or stretching a
	// wait.
	timespec ts;
	clock_gettime(CLOCK_MONOTONIC, &ts);
	return ts.tv_sec + ts.tv_nsec * 1e-9;
}

} // namespace


IppPrinter::IppPrinter(const PrinterUri& uri) :
	fUri(uri)
{
}


IppPrinter::~IppPrinter()
{
	if (fHttp != nullptr)
		httpClose(fHttp);
}


bool
IppPrinter::Connect()
{
	http_encryption_t encryption =
		fUri.Encrypted() ? HTTP_ENCRYPTION_ALWAYS : HTTP_ENCRYPTION_IF_REQUESTED;
	std::string why;
	// An open connection skips the loop. Three tries of 10 s with two pauses of 1 s give up after
	// about 32 s, name lookup aside.
	for (int i = 0; i < IppSpace::kConnectTries && fHttp == nullptr; i++) {
		if (i > 0)
			usleep(IppSpace::kRetryPauseMs * 1000);
		fHttp = httpConnect2(fUri.Host().c_str(), fUri.Port(), nullptr, AF_UNSPEC, encryption, 1,
			IppSpace::kConnectTimeoutSeconds * 1000, nullptr);
		if (fHttp == nullptr)
			why = LastError();
	}
	if (fHttp == nullptr) {
		return Fail("cannot connect to the printer at " + fUri.Text() + " ("
			+ std::to_string(IppSpace::kConnectTries) + " tries, "
			+ std::to_string(IppSpace::kConnectTimeoutSeconds) + " s each): " + why);
	}
	httpSetTimeout(fHttp, IppSpace::kIoTimeoutSeconds, GiveUp, nullptr);
	return true;
}


bool
IppPrinter::GetCapabilities(PrinterCapabilities* capabilities)
{
	static const char* const kWanted[] = {
		"document-format-supported",
		"pwg-raster-document-resolution-supported",
		"pwg-raster-document-type-supported",
		"copies-supported",
		"multiple-document-handling-supported",
	};
	ipp_t* request = NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
	ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
		(int)(sizeof(kWanted) / sizeof(kWanted[0])), nullptr, kWanted);
	std::string why;
	ipp_t* response = Ask(request, &why);
	if (response == nullptr)
		return Fail("the printer at " + fUri.Text() + " did not say what it takes: " + why);

	// Gathered in a local and handed over at the end, so a failed request leaves the caller's
	// structure as it was.
	PrinterCapabilities found;
	ipp_attribute_t* formats =
		ippFindAttribute(response, "document-format-supported", IPP_TAG_MIMETYPE);
	found.takesPwgRaster = ippContainsString(formats, kPwgRaster) != 0;
	ipp_attribute_t* resolutions =
		ippFindAttribute(response, "pwg-raster-document-resolution-supported", IPP_TAG_RESOLUTION);
	for (int i = 0; i < ippGetCount(resolutions); i++) {
		int y = 0;
		ipp_res_t units;
		int x = ippGetResolution(resolutions, i, &y, &units);
		// Resolutions per centimetre are passed over; 600 by 600 per inch becomes "600x600".
		if (units == IPP_RES_PER_INCH)
			found.resolutions.push_back(std::to_string(x) + "x" + std::to_string(y));
	}
	ipp_attribute_t* types =
		ippFindAttribute(response, "pwg-raster-document-type-supported", IPP_TAG_KEYWORD);
	for (int i = 0; i < ippGetCount(types); i++)
		found.types.push_back(ippGetString(types, i, nullptr));
	ipp_attribute_t* copies = ippFindAttribute(response, "copies-supported", IPP_TAG_RANGE);
	// The call returns the lower bound, which is dropped, and stores the upper one: a range of 1
	// to 99 sets maxCopies to 99. Without the attribute the default stays.
	if (copies != nullptr)
		ippGetRange(copies, 0, &found.maxCopies);
	ipp_attribute_t* handling =
		ippFindAttribute(response, "multiple-document-handling-supported", IPP_TAG_KEYWORD);
	found.collatedCopies = ippContainsString(handling, "separate-documents-collated-copies");
	found.uncollatedCopies = ippContainsString(handling, "separate-documents-uncollated-copies");
	ippDelete(response);
	*capabilities = found;
	return true;
}


bool
IppPrinter::StartJob(const char* jobName, int32 copies, bool collate)
{
	ipp_t* request = NewRequest(IPP_OP_PRINT_JOB);
	ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, jobName);
	ippAddString(
		request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, kPwgRaster);
	if (copies > 1) {
		ippAddInteger(request, IPP_TAG_JOB, IPP_TAG_INTEGER, "copies", copies);
		ippAddString(request, IPP_TAG_JOB, IPP_TAG_KEYWORD, "multiple-document-handling", nullptr,
			collate ? "separate-documents-collated-copies"
					: "separate-documents-uncollated-copies");
	}
	// The document's size isn't known yet, so the body goes out in chunks. Unlike cupsDoRequest,
	// cupsSendRequest leaves the request to its caller, hence the delete that follows.
	http_status_t status =
		cupsSendRequest(fHttp, request, fUri.Resource().c_str(), CUPS_LENGTH_VARIABLE);
	ippDelete(request);
	// The printer has taken the request's headers and waits for the document's data.
	if (status == HTTP_STATUS_CONTINUE)
		return true;
	// Refused before the document: the answer says why.
	ippDelete(cupsGetResponse(fHttp, fUri.Resource().c_str()));
	return Fail("the printer at " + fUri.Text() + " refused the job: " + LastError());
}


bool
IppPrinter::Write(const uint8* bytes, size_t length)
{
	if (cupsWriteRequestData(fHttp, reinterpret_cast<const char*>(bytes), length)
		== HTTP_STATUS_CONTINUE) {
		return true;
	}
	// A socket error gives the more precise reason; zero means the write ended for another cause,
	// such as an HTTP status, which libcups recorded.
	int error = httpError(fHttp);
	std::string why = error != 0 ? strerror(error) : LastError();
	return Fail("lost the connection to the printer at " + fUri.Text() + ": " + why);
}


bool
IppPrinter::FinishJob()
{
	// Ends the chunked body as well, so no Write may follow.
	ipp_t* response = cupsGetResponse(fHttp, fUri.Resource().c_str());
	if (response == nullptr) {
		return Fail("lost the connection to the printer at " + fUri.Text()
			+ " before it answered the job: " + LastError());
	}
	// Success statuses run up to this one, so a job accepted with some attributes ignored or
	// substituted still passes.
	if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
		ippDelete(response);
		return Fail("the printer at " + fUri.Text() + " refused the job: " + LastError());
	}
	fJobId = ippGetInteger(ippFindAttribute(response, "job-id", IPP_TAG_INTEGER), 0);
	ippDelete(response);
	// A missing job-id reads as 0 and is caught here too; WaitForJob could not ask after such a
	// job.
	if (fJobId <= 0)
		return Fail("the printer at " + fUri.Text() + " took the job without a job id");
	return true;
}


// Needs the job id from a successful FinishJob. The state is asked for before the deadline is
// checked, so even a wait of 0 seconds asks once.
bool
IppPrinter::WaitForJob(int seconds)
{
	std::string job = "job " + std::to_string(fJobId) + " on " + fUri.Text();
	double deadline = Now() + seconds;
	int failures = 0;
	for (;;) {
		std::string why;
		std::string details;
		int state = JobState(&why, &details);
		if (state == IPP_JSTATE_COMPLETED)
			return true;
		if (state == IPP_JSTATE_CANCELED)
			return Fail("the printer canceled " + job + details);
		if (state == IPP_JSTATE_ABORTED)
			return Fail("the printer aborted " + job + details);
		// Only failures in a row count: two failures, an answer and another failure leave the
		// count at 1.
		if (state < 0 && ++failures >= IppSpace::kConnectTries) {
			return Fail("lost contact with the printer while waiting for " + job + ": " + why + " ("
				+ std::to_string(failures) + " tries)");
		}
		if (state >= 0)
			failures = 0;
		if (Now() > deadline) {
			return Fail("the printer did not finish " + job + " within " + std::to_string(seconds)
				+ " s" + details);
		}
		usleep((state < 0 ? IppSpace::kRetryPauseMs : IppSpace::kJobPollMs) * 1000);
	}
}


int
IppPrinter::JobState(std::string* why, std::string* details)
{
	static const char* const kWanted[] = {"job-state", "job-state-reasons", "job-state-message"};
	ipp_t* request = NewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
	ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", fJobId);
	ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
		(int)(sizeof(kWanted) / sizeof(kWanted[0])), nullptr, kWanted);
	ipp_t* response = Ask(request, why);
	if (response == nullptr)
		return -1;
	ipp_attribute_t* state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
	int value = state != nullptr ? ippGetInteger(state, 0) : -1;
	if (value < 0)
		*why = "no job-state in the answer";
	// Both are copied out before the response that holds them is deleted. An aborted job might
	// give: : state aborted, "Out of paper" (media-empty, job-canceled-by-user).
	std::string message = Values(response, "job-state-message");
	std::string reasons = Values(response, "job-state-reasons");
	*details = ": state " + std::string(ippEnumString("job-state", value));
	if (!message.empty())
		*details += ", \"" + message + "\"";
	if (!reasons.empty())
		*details += " (" + reasons + ")";
	ippDelete(response);
	return value;
}


// The caller owns the request until it is sent. The target and user belong to the operation group,
// which must precede job attributes, so they are added here first.
ipp_t*
IppPrinter::NewRequest(ipp_op_t operation) const
{
	ipp_t* request = ippNewRequest(operation);
	ippAddString(
		request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, fUri.Text().c_str());
	ippAddString(
		request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
	return request;
}


ipp_t*
IppPrinter::Ask(ipp_t* request, std::string* why)
{
	// cupsDoRequest frees the request and reconnects when it must.
	ipp_t* response = cupsDoRequest(fHttp, request, fUri.Resource().c_str());
	// An answer with an error status is treated like no answer; otherwise the caller gets the
	// response and must delete it.
	if (response != nullptr && cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
		return response;
	*why = LastError();
	ippDelete(response);
	return nullptr;
}


bool
IppPrinter::Fail(const std::string& what)
{
	fError = what;
	return false;
}
