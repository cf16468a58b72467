#include "BenchJob.h"

#include <stdio.h>

#include <PrintJob.h>

#include "JobSettingsSpec.h"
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
	JobSettingsSpec spec;
	spec.paper = GetPaperRect(0, kLetter, 0, 0, true, !c.landscape);
	spec.printable = LetterPrintable(c.landscape);
	spec.xres = c.xres;
	spec.yres = c.yres;
	spec.color = c.color;
	spec.landscape = c.landscape;
	return NewJobSettings(spec);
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
