#pragma once

// A spooled job written as a PDF document: a page for every page the job
// prints, in the job's order and with its copies, each the size of the
// job's paper with the printable area where the settings put it, its
// pictures played as vectors (text stays text), grey for a monochrome job.
// The document is written to a new file beside its target, which takes the
// target's place once it is complete, so that a job that fails leaves the
// target as it was.

#include <string>

#include <SupportDefs.h>

class BDataIO;
class SpoolFile;

class PdfJob {
public:
	// The job is borrowed for the object's life.
	explicit PdfJob(SpoolFile* spool);

	// Writes the job to path, an absolute path; false with the reason in
	// Error().
	bool Write(const std::string& path);
	const std::string& Error() const { return fError; }

private:
	bool CheckJob();
	bool ResolveTarget(const std::string& path, std::string* target);
	bool WriteTo(const std::string& temporary);
	status_t WriteDocument(BDataIO* output);
	bool Fail(const std::string& why);

	SpoolFile* fSpool = nullptr;
	std::string fError;
};
