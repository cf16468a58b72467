#include "SpoolCheck.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <set>

#include <File.h>
#include <JobSettingsSpace.h>
#include <Message.h>
#include <Picture.h>
#include <PrintJob.h>

SpoolCheck::SpoolCheck(const std::string& path)
{
	BFile file(path.c_str(), B_READ_ONLY);
	uint8 header[BPrintJob::kHeaderSize];
	if (file.InitCheck() != B_OK || file.Read(header, sizeof(header)) != (ssize_t)sizeof(header))
		return;
	fHeaderPages = (int32)((uint32)header[4] | (uint32)header[5] << 8
		| (uint32)header[6] << 16 | (uint32)header[7] << 24);
	BMessage settings;
	if (settings.Unflatten(&file) != B_OK || !JobSettingsSpace::HasRequiredKeys(settings))
		return;
	fSettingsReadable = true;
	BRect printable;
	settings.FindRect(JobSettingsSpace::kPrintableRect.name, &printable);
	ReadRecords(file, printable.Height());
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
		// A picture belongs to the page slot its top lies in.
		if (pageHeight > 0 && isfinite(frame[1]) && fabsf(frame[1] / pageHeight) < 1e9f)
			pages.insert((int64)floorf(frame[1] / pageHeight));
	}
	fPagesFound = (int32)pages.size();
}


bool
SpoolCheck::Complete() const
{
	return fSettingsReadable && !fDamagedTail && fPagesFound >= fHeaderPages;
}


std::string
SpoolCheck::Describe() const
{
	if (!fSettingsReadable)
		return "the spool file's header or job settings are damaged; nothing can print";
	char line[160];
	snprintf(line, sizeof(line), "%d of %d page%s readable%s", (int)fPagesFound,
		(int)fHeaderPages, fHeaderPages == 1 ? "" : "s",
		fDamagedTail ? ", the rest of the spool file is damaged" : "");
	return line;
}
