/*
 * Turns a benchmark case into a spooled print job. The case yields the job settings and a list of
 * documents: one holding all the pages for text, or one per page for test pages. SpoolDocuments
 * then draws them as a single run of pages. Paper, printable area and text layout must follow the
 * same landscape flag, or the content would not match the sheet.
 */
#include "BenchJob.h"

#include <stdio.h>

#include <memory>
#include <vector>

#include <Message.h>
#include <PrintJob.h>

#include "DocumentView.h"
#include "JobSettingsValues.h"
#include "PaperGeometry.h"
#include "TestPageDocument.h"
#include "TextDocument.h"

static const int32 kLetter = 2;


std::string
BenchCase::Name() const
{
	char name[96];
	const char* orientation = landscape ? "landscape" : "portrait";
	snprintf(name, sizeof(name), "%lldx%lld/%s%s/%s", (long long)xres, (long long)yres, orientation,
		rotate180 ? "180" : "", color ? "colour" : "mono");
	std::string result = name;
	// Text names always carry the page count, but a single test page gets no suffix:
	// 600x600/portrait/mono against 600x600/portrait/mono/text-1.
	if (content == BenchContent::kText)
		result += "/text-" + std::to_string(pages);
	else if (pages != 1)
		result += "/test-page-" + std::to_string(pages);
	return result;
}


BRect
LetterPrintable(bool landscape)
{
	// The last argument has the opposite sense to landscape, hence the negation, as for the paper
	// in Settings.
	return GetPrintRect(0, kLetter, 0, 0, true, !landscape);
}


static BMessage
Settings(const BenchCase& c)
{
	JobSettingsValues values;
	values.paper = GetPaperRect(0, kLetter, 0, 0, true, !c.landscape);
	values.printable = LetterPrintable(c.landscape);
	values.xres = c.xres;
	values.yres = c.yres;
	values.color = c.color;
	values.landscape = c.landscape;
	values.rotate180 = c.rotate180;
	return MakeJobSettings(values);
}


// Pages of prose in the fixed font, one form feed between pages, so that
// each page is full.
static std::string
TextPages(int32 pages)
{
	std::string text;
	char line[128];
	for (int32 page = 1; page <= pages; page++) {
		for (int32 i = 1; i <= 60; i++) {
			snprintf(line, sizeof(line),
				"%04d:%02d  The quick brown fox jumps over the lazy dog; pack my box.\n", (int)page,
				(int)i);
			text += line;
		}
		// Form feeds only separate pages, so three pages get two and none trails.
		if (page < pages)
			text += '\f';
	}
	return text;
}


// The documents' pages spooled one after another, as the host's print
// command spools them.
static bool
SpoolDocuments(
	const BenchCase& c, const std::vector<std::unique_ptr<Document>>& documents, const char* path)
{
	BPrintJob job("raster bench");
	job.SetSettings(new BMessage(Settings(c)));
	job.SetOutputPath(path);
	if (job.BeginJob() != B_OK)
		return false;
	// The view takes its size from the job, so this follows SetSettings.
	DocumentView view(job.PrintableRect());
	for (const std::unique_ptr<Document>& document : documents) {
		for (int32 page = 0; page < document->CountPages() && job.CanContinue(); page++) {
			view.SetPage(document.get(), page);
			job.DrawView(&view, view.Bounds(), BPoint(0, 0));
			job.SpoolPage();
		}
	}
	// The loops also end early when the job cannot continue, so that is checked again before
	// committing.
	return job.CanContinue() && job.CommitJob() == B_OK;
}


bool
WriteBenchSpool(const BenchCase& c, const char* path)
{
	std::vector<std::unique_ptr<Document>> documents;
	if (c.content == BenchContent::kText) {
		std::string text = TextPages(c.pages);
		documents.emplace_back(
			new TextDocument(text.data(), text.size(), LetterPrintable(c.landscape)));
	} else {
		// Test pages are numbered from 1, while SetPage above counts from 0 within each document.
		for (int32 page = 1; page <= c.pages; page++)
			documents.emplace_back(new TestPageDocument(page));
	}
	return SpoolDocuments(c, documents, path);
}
