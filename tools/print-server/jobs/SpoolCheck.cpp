/*
 * Walks a spool file from front to back and keeps the first problem found as text; no text means
 * the job is complete. The file position carries the walk: the header, the flattened settings and
 * the page records are read one after another, each starting where the last ended. The counts
 * gathered from the records are then held against the header's page count.
 */
#include "SpoolCheck.h"

#include <stdio.h>

#include <set>

#include <File.h>
#include <JobSettingsSpace.h>
#include <Message.h>
#include <Picture.h>
#include <PrintJob.h>
#include <SpoolFile.h>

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
	BFile file(path.c_str(), B_READ_ONLY);
	uint8 header[BPrintJob::kHeaderSize];
	BMessage settings;
	if (file.InitCheck() != B_OK || file.Read(header, sizeof(header)) != (ssize_t)sizeof(header)
		|| settings.Unflatten(&file) != B_OK || !JobSettingsSpace::HasRequiredKeys(settings)) {
		fProblem = "the spool file's header or job settings are damaged; nothing can print";
		return;
	}
	// The count is little-endian in bytes 4 to 7 and is put together byte by byte, whatever the
	// host's order: 3, 0, 0, 0 is 3.
	fHeaderPages = (int32)((uint32)header[4] | (uint32)header[5] << 8 | (uint32)header[6] << 16
		| (uint32)header[7] << 24);
	std::string why;
	if (!JobSettings::FitsBands(settings, &why)) {
		fProblem = "the spool file's job settings cannot print: " + why;
		return;
	}
	BRect printable;
	settings.FindRect(JobSettingsSpace::kPrintableRect.name, &printable);
	ReadRecords(file, printable);
	// The unreadable record was not counted, hence the one added to name it.
	if (fDamagedTail) {
		fProblem = "the spool file is damaged: page record " + std::to_string(fRecords + 1)
			+ " cannot be read";
		return;
	}
	CheckPageCount();
}


void
SpoolCheck::ReadRecords(BFile& file, BRect printable)
{
	off_t size = 0;
	file.GetSize(&size);
	std::set<int32> pages;
	for (;;) {
		off_t start = file.Position();
		float edges[4];
		if (file.Seek(BPrintJob::kRecordPrefixSize, SEEK_CUR) < 0
			|| file.Read(edges, sizeof(edges)) != (ssize_t)sizeof(edges)) {
			// Seeking past the end succeeds, so it is the read that fails there. If the record
			// would have started exactly at the file's size, the file ended properly; otherwise
			// bytes of a cut-off record remain.
			fDamagedTail = start != size;
			break;
		}
		BPicture picture;
		if (picture.Unflatten(&file) != B_OK) {
			fDamagedTail = true;
			break;
		}
		fRecords++;
		// Pages as the driver places its records.
		int32 page = SpoolFile::PageOf(BRect(edges[0], edges[1], edges[2], edges[3]), printable);
		// A record that lands on no page still counts as a record. Records on pages 1, 1 and 3
		// give two pages found and a last page of 3.
		if (page > 0)
			pages.insert(page);
	}
	fPagesFound = (int32)pages.size();
	fLastPageReached = pages.empty() ? 0 : *pages.rbegin();
}


// The driver's rule: a count the records disagree with is damaged.
void
SpoolCheck::CheckPageCount()
{
	if (SpoolFile::PagesToPrint(fHeaderPages, fRecords, fLastPageReached) == fHeaderPages)
		return;
	fProblem = "the spool file is damaged: its header counts " + Pages(fHeaderPages);
	// A header count below 1 gets neither addition, as the count itself already shows the problem.
	if (fHeaderPages > fRecords) {
		fProblem += " but it holds " + std::to_string(fRecords) + " page record"
			+ (fRecords == 1 ? "" : "s");
	} else if (fHeaderPages >= 1) {
		fProblem += " but its records reach page " + std::to_string(fLastPageReached);
	}
}


std::string
SpoolCheck::Describe() const
{
	if (!fProblem.empty())
		return fProblem;
	char line[80];
	snprintf(
		line, sizeof(line), "%d of %s readable", (int)fPagesFound, Pages(fHeaderPages).c_str());
	return line;
}
