#include "BenchJob.h"

#include <stdio.h>

#include <Message.h>
#include <PrintJob.h>

#include "PaperGeometry.h"
#include "TestPageView.h"

static const int32 kLetter = 2;


std::string
BenchCase::Name() const
{
	char name[64];
	snprintf(name, sizeof(name), "%lldx%lld/%s/%s", (long long)xres, (long long)yres,
		landscape ? "landscape" : "portrait", color ? "colour" : "mono");
	return name;
}


BRect
LetterPrintable(bool landscape)
{
	return GetPrintRect(0, kLetter, 0, 0, true, !landscape);
}


static BMessage*
Settings(const BenchCase& c)
{
	BMessage* settings = new BMessage('okok');
	settings->AddRect("paper_rect", GetPaperRect(0, kLetter, 0, 0, true, !c.landscape));
	settings->AddRect("printable_rect", LetterPrintable(c.landscape));
	settings->AddInt32("internal_copies", 1);
	settings->AddFloat("scaling", 100);
	settings->AddInt64("xres", c.xres);
	settings->AddInt64("yres", c.yres);
	settings->AddInt32("internal_paper_kind", 0);
	settings->AddInt32("internal_paper_feeder", 0);
	settings->AddBool("internal_collate_order", false);
	settings->AddBool("internal_reverse_order", false);
	settings->AddBool("internal_rotate_180", false);
	settings->AddBool("internal_printing_color", c.color);
	settings->AddBool("internal_preview", false);
	settings->AddInt32("first_page", 1);
	settings->AddInt32("last_page", 2147483647);
	settings->AddBool("internal_printable_style", true);
	settings->AddInt32("internal_orientation", c.landscape ? 1 : 0);
	return settings;
}


bool
WriteBenchSpool(const BenchCase& c, const char* path)
{
	BRect printable = LetterPrintable(c.landscape);
	BRect page(0, 0, printable.Width(), printable.Height());
	BPrintJob job("raster bench");
	job.SetSettings(Settings(c));
	job.SetOutputPath(path);
	if (job.BeginJob() != B_OK)
		return false;
	TestPageView view(page, 1);
	job.DrawView(&view, page, BPoint(0, 0));
	job.SpoolPage();
	return job.CommitJob() == B_OK;
}
