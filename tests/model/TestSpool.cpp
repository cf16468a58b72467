/*
 * Turns a TestJobValues into a spool file on disk and parses it back. Make sends every page
 * through BPrintJob, with Settings supplying the job's settings and one MarkView per record doing
 * the drawing, then opens the committed file as a SpoolFile. The TestSpool keeps both, so the
 * returned pointer is valid only while that object lives.
 */
#include "TestSpool.h"

#include <stdio.h>

#include <File.h>
#include <Message.h>
#include <PrintJob.h>
#include <View.h>

#include "JobSettingsValues.h"
#include "SpoolFile.h"

namespace {

class MarkView : public BView {
public:
	explicit MarkView(const Record& record) :
		BView(BRect(0, 0, 2000, 2000), "marks", 0, B_WILL_DRAW),
		fRecord(record)
	{
	}

	void Draw(BRect) override
	{
		// Later marks cover earlier ones, and the callback paints over them all, starting with the
		// last mark's high colour.
		for (const Mark& mark : fRecord.marks) {
			SetHighColor(mark.color);
			FillRect(mark.rect);
		}
		if (fRecord.draw)
			fRecord.draw(this);
	}

private:
	const Record& fRecord;
};


BMessage*
Settings(const TestJobValues& values)
{
	JobSettingsValues settings;
	// The paper starts at the origin, so a printable area of (10, 10, 100, 100) gives paper of (0,
	// 0, 100, 100).
	settings.paper = BRect(0, 0, values.printable.right, values.printable.bottom);
	settings.printable = values.printable;
	settings.xres = values.xres;
	settings.yres = values.yres;
	settings.rotate180 = values.rotate180;
	settings.color = values.color;
	settings.landscape = values.landscape;
	return NewJobSettings(settings);
}

} // namespace


TestSpool::TestSpool() = default;


// Defined here because the unique_ptr members need the complete BFile and SpoolFile, which the
// header only declares.
TestSpool::~TestSpool() = default;


SpoolFile*
TestSpool::Make(const TestJobValues& values)
{
	if (fFolder.Path().empty())
		return nullptr;
	char path[512];
	// The count advances even if the job fails later, so no two calls share a path.
	snprintf(path, sizeof(path), "%s/job-%d", fFolder.Path().c_str(), (int)fCount++);

	BPrintJob job("raster test");
	job.SetSettings(Settings(values));
	job.SetOutputPath(path);
	if (job.BeginJob() != B_OK)
		return nullptr;
	for (const std::vector<Record>& page : values.pages) {
		for (const Record& record : page) {
			MarkView view(record);
			job.DrawView(&view, record.rect, record.where);
		}
		job.SpoolPage();
	}
	if (job.CommitJob() != B_OK)
		return nullptr;

	// A spool file reads its pictures from the file when they are drawn.
	auto file = std::make_unique<BFile>(path, B_READ_ONLY);
	auto spool = std::make_unique<SpoolFile>();
	if (!spool->SetTo(file.get()))
		return nullptr;
	fFiles.push_back(std::move(file));
	fSpools.push_back(std::move(spool));
	return fSpools.back().get();
}
