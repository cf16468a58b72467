#pragma once

// The file a PDF printer writes a job to, from the path on its node: "%d"
// in the path stands for the job's number and "%%" for "%". Jobs are
// numbered per printer from 1, the last number kept on the printer's node;
// a number whose file exists already is passed over, so that a job never
// writes over an earlier one's file.

#include <string>

#include <SupportDefs.h>

class BNode;

class OutputName {
public:
	// pattern with every "%d" replaced by number.
	static std::string ForJob(const std::string& pattern, int32 number);
	// Whether pattern holds a "%d".
	static bool NumbersJobs(const std::string& pattern);
	// Takes the printer's next job number, under the node's lock so that
	// two jobs never take the same one.
	static int32 NextJob(BNode* printer, const std::string& pattern);
};
