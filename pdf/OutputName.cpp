/*
 * Turns a path pattern into a job's file name and picks the number for it. NextJob tries numbers
 * through ForJob until one names no existing file, then stores that number on the node, where the
 * next call starts.
 */
#include "OutputName.h"

#include <sys/stat.h>

#include <Node.h>
#include <PrinterRecordSpace.h>

namespace {

using PrinterRecordSpace::kPdfJobNumber;

// Numbers passed over at most for files that exist: beyond them the job
// takes the next number whatever is there.
const int32 kMaxSkipped = 10000;

bool
FileExists(const std::string& path)
{
	// lstat does not follow links, so a dangling link counts as existing too.
	struct stat st;
	return lstat(path.c_str(), &st) == 0;
}

} // namespace


std::string
OutputName::ForJob(const std::string& pattern, int32 number)
{
	std::string name;
	for (size_t i = 0; i < pattern.size(); i++) {
		char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
		// Pairs are taken left to right: "%%d" gives "%d", and a lone '%' stays.
		if (pattern[i] == '%' && (next == 'd' || next == '%')) {
			name += next == 'd' ? std::to_string(number) : "%";
			i++;
		} else {
			name += pattern[i];
		}
	}
	return name;
}


bool
OutputName::NumbersJobs(const std::string& pattern)
{
	return ForJob(pattern, 1) != ForJob(pattern, 2);
}


int32
OutputName::NextJob(BNode* printer, const std::string& pattern)
{
	bool locked = printer->Lock() == B_OK;
	int32 last = 0;
	if (printer->ReadAttr(kPdfJobNumber.name, kPdfJobNumber.type, 0, &last, sizeof(last))
			!= (ssize_t)sizeof(last)
		|| last < 0 || last == INT32_MAX) {
		// INT32_MAX starts over as well, since adding 1 would overflow.
		last = 0;
	}
	int32 number = last + 1;
	bool numbered = NumbersJobs(pattern);
	for (int32 skipped = 0; numbered && skipped < kMaxSkipped && number < INT32_MAX
		 && FileExists(ForJob(pattern, number));
		 skipped++) {
		number++;
	}
	printer->WriteAttr(kPdfJobNumber.name, kPdfJobNumber.type, 0, &number, sizeof(number));
	if (locked)
		printer->Unlock();
	return number;
}
