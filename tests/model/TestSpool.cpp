#include "TestSpool.h"

#include <stdio.h>
#include <stdlib.h>

#include <filesystem>

#include <File.h>
#include <Message.h>
#include <PrintJob.h>
#include <View.h>

#include "SpoolFile.h"

namespace {

class MarkView : public BView {
public:
	explicit MarkView(const std::vector<Mark>& marks)
		: BView(BRect(0, 0, 2000, 2000), "marks", 0, B_WILL_DRAW), fMarks(marks) {}

	void Draw(BRect) override
	{
		for (const Mark& mark : fMarks) {
			SetHighColor(mark.color);
			FillRect(mark.rect);
		}
	}

private:
	std::vector<Mark> fMarks;
};


BMessage*
Settings(const JobSpec& spec)
{
	BMessage* settings = new BMessage('okok');
	BRect paper = spec.printable;
	settings->AddRect("paper_rect", BRect(0, 0, paper.right, paper.bottom));
	settings->AddRect("printable_rect", spec.printable);
	settings->AddInt32("internal_copies", 1);
	settings->AddFloat("scaling", 100);
	settings->AddInt64("xres", spec.xres);
	settings->AddInt64("yres", spec.yres);
	settings->AddInt32("internal_paper_kind", 0);
	settings->AddInt32("internal_paper_feeder", 0);
	settings->AddBool("internal_collate_order", false);
	settings->AddBool("internal_reverse_order", false);
	settings->AddBool("internal_rotate_180", spec.rotate180);
	settings->AddBool("internal_printing_color", spec.color);
	settings->AddBool("internal_preview", false);
	settings->AddInt32("first_page", 1);
	settings->AddInt32("last_page", 2147483647);
	settings->AddBool("internal_printable_style", true);
	settings->AddInt32("internal_orientation", spec.landscape ? 1 : 0);
	return settings;
}

}  // namespace


TestSpool::TestSpool()
{
	char path[] = "/tmp/raster-test-XXXXXX";
	if (mkdtemp(path) != nullptr)
		fFolder = path;
}


TestSpool::~TestSpool()
{
	fSpools.clear();
	if (!fFolder.empty()) {
		std::error_code error;
		std::filesystem::remove_all(fFolder, error);
	}
}


SpoolFile*
TestSpool::Make(const JobSpec& spec)
{
	if (fFolder.empty())
		return nullptr;
	char path[512];
	snprintf(path, sizeof(path), "%s/job-%d", fFolder.c_str(), (int)fCount++);

	BPrintJob job("raster test");
	job.SetSettings(Settings(spec));
	job.SetOutputPath(path);
	if (job.BeginJob() != B_OK)
		return nullptr;
	for (const std::vector<Record>& page : spec.pages) {
		for (const Record& record : page) {
			MarkView view(record.marks);
			job.DrawView(&view, record.rect, record.where);
		}
		job.SpoolPage();
	}
	if (job.CommitJob() != B_OK)
		return nullptr;

	BFile file(path, B_READ_ONLY);
	auto spool = std::make_unique<SpoolFile>();
	if (!spool->SetTo(&file))
		return nullptr;
	fSpools.push_back(std::move(spool));
	return fSpools.back().get();
}
