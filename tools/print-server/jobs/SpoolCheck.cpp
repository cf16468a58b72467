#include "SpoolCheck.h"

#include <math.h>
#include <stdio.h>

#include <algorithm>
#include <set>

#include <File.h>
#include <JobSettingsSpace.h>
#include <Message.h>
#include <Picture.h>
#include <PrintJob.h>

#include "JobSettings.h"

namespace {

std::string
Pages(int64 count)
{
	return std::to_string(count) + (count == 1 ? " page" : " pages");
}

} // namespace


SpoolCheck::SpoolCheck(const std::string& path)
{
	const std::string damaged = "the spool file's header or job settings are damaged";
	BFile file(path.c_str(), B_READ_ONLY);
	uint8 header[BPrintJob::kHeaderSize];
	BMessage settings;
	if (file.InitCheck() != B_OK || file.Read(header, sizeof(header)) != (ssize_t)sizeof(header)
		|| settings.Unflatten(&file) != B_OK || !JobSettingsSpace::HasRequiredKeys(settings)) {
		fProblem = damaged + "; nothing can print";
		return;
	}
	fHeaderPages = (int32)((uint32)header[4] | (uint32)header[5] << 8
		| (uint32)header[6] << 16 | (uint32)header[7] << 24);
	std::string why;
	if (!JobSettings::FitsBands(settings, &why)) {
		fProblem = "the spool file's job settings cannot print: " + why;
		return;
	}
	BRect printable;
	settings.FindRect(JobSettingsSpace::kPrintableRect.name, &printable);
	ReadRecords(file, printable.Height());
	if (fDamagedTail) {
		fProblem = "the spool file is damaged: page record " + std::to_string(fRecords + 1)
			+ " cannot be read";
		return;
	}
	CheckPageCount();
}


void
SpoolCheck::ReadRecords(BFile& file, float pageHeight)
{
	off_t size = 0;
	file.GetSize(&size);
	std::set<int64> pages;
	for (;;) {
		off_t start = file.Position();
		float frame[4];
		if (file.Seek(BPrintJob::kRecordPrefixSize, SEEK_CUR) < 0
			|| file.Read(frame, sizeof(frame)) != (ssize_t)sizeof(frame)) {
			fDamagedTail = start != size;
			break;
		}
		BPicture picture;
		if (picture.Unflatten(&file) != B_OK) {
			fDamagedTail = true;
			break;
		}
		fRecords++;
		// A record reaches the page slot its top lies in.
		double slot = floor((double)frame[1] / pageHeight);
		if (isfinite(slot) && slot >= 0 && slot < 1e15) {
			pages.insert((int64)slot);
			fLastPageReached = std::max(fLastPageReached, (int64)slot + 1);
		} else if (!isnan(slot)) {
			fLastPageReached = INT64_MAX;
		}
	}
	fPagesFound = (int32)pages.size();
}


void
SpoolCheck::CheckPageCount()
{
	std::string counts = "the spool file is damaged: its header counts " + Pages(fHeaderPages);
	if (fHeaderPages < 1)
		fProblem = counts;
	else if (fHeaderPages > fRecords)
		fProblem = counts + " but it holds " + std::to_string(fRecords) + " page record"
			+ (fRecords == 1 ? "" : "s");
	else if (fLastPageReached > fHeaderPages)
		fProblem = counts + " but its records reach " + (fLastPageReached == INT64_MAX
			? std::string("far beyond") : "page " + std::to_string(fLastPageReached));
}


std::string
SpoolCheck::Describe() const
{
	if (!fProblem.empty())
		return fProblem;
	char line[80];
	snprintf(line, sizeof(line), "%d of %s readable", (int)fPagesFound,
		Pages(fHeaderPages).c_str());
	return line;
}
