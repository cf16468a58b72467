/*
 * Writes the test page to a PDF through cairo, and times child gs processes that render a given
 * PDF. One argument list serves both the reported command line and the timed runs, so the two
 * cannot drift apart. A run counts only if the process exits with status 0, and a single failure
 * ends the timing with a negative result.
 */
#include "Ghostscript.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <vector>

#include <cairo-pdf.h>

#include <CairoTarget.h>

#include "BenchJob.h"
#include "TestPageView.h"


static double
Now()
{
	timespec ts;
	// The monotonic clock keeps changes to the system time out of the measured intervals.
	clock_gettime(CLOCK_MONOTONIC, &ts);
	return ts.tv_sec + ts.tv_nsec * 1e-9;
}


static std::vector<std::string>
Arguments(const char* pdf, long resolution)
{
	char r[32];
	snprintf(r, sizeof(r), "-r%ld", resolution);
	return {"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=ppmraw", r,
		"-sOutputFile=/dev/null", pdf};
}


std::string
GhostscriptCommand(const char* pdf, long resolution)
{
	std::string line;
	for (const std::string& argument : Arguments(pdf, resolution))
		line += (line.empty() ? "" : " ") + argument;
	return line;
}


static bool
RunOnce(const std::vector<std::string>& arguments)
{
	std::vector<char*> argv;
	// The pointers borrow the strings' storage, so arguments has to stay unchanged until execvp
	// has used them; execvp also needs the closing null.
	for (const std::string& argument : arguments)
		argv.push_back(const_cast<char*>(argument.c_str()));
	argv.push_back(nullptr);
	pid_t pid = fork();
	if (pid < 0)
		return false;
	if (pid == 0) {
		int null = open("/dev/null", O_WRONLY);
		if (null >= 0) {
			dup2(null, 1);
			dup2(null, 2);
		}
		execvp(argv[0], argv.data());
		// Reached only if execvp fails. _exit skips the parent's stdio buffers, copied by fork,
		// which exit would flush a second time; the nonzero status makes the parent report
		// failure.
		_exit(127);
	}
	int status = 0;
	if (waitpid(pid, &status, 0) != pid)
		return false;
	return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}


double
TimeGhostscript(const char* pdf, long resolution, int runs)
{
	std::vector<std::string> arguments = Arguments(pdf, resolution);
	// Negative means no run yet, so it is also the result when runs is 0. Times of 1.9, 1.7 and
	// 1.8 give 1.7.
	double best = -1;
	for (int i = 0; i < runs; i++) {
		double start = Now();
		if (!RunOnce(arguments))
			return -1;
		double elapsed = Now() - start;
		if (best < 0 || elapsed < best)
			best = elapsed;
	}
	return best;
}


// The test page view drawn straight into the PDF page, through the same
// drawing calls that the spooled picture records.
static bool
DrawTestPageToCairo(cairo_surface_t* surface, BRect page)
{
	BCairoTarget target(surface, page);
	if (target.InitCheck() != B_OK)
		return false;
	TestPageView view(page, 1);
	if (target.AddChild(&view) != B_OK)
		return false;
	view.Draw(page);
	view.Sync();
	target.RemoveChild(&view);
	return true;
}


bool
WriteTestPagePdf(const char* path, bool landscape)
{
	BRect printable = LetterPrintable(landscape);
	// Only the size of the printable rectangle is kept; the page itself starts at 0, 0.
	BRect page(0, 0, printable.Width(), printable.Height());
	cairo_surface_t* surface = cairo_pdf_surface_create(path, page.Width(),
		page.Height());
	if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
		cairo_surface_destroy(surface);
		return false;
	}
	bool ok = DrawTestPageToCairo(surface, page);
	// Finishing writes out the rest of the PDF, so the status is read afterwards to catch write
	// errors too.
	cairo_surface_finish(surface);
	ok = ok && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
	cairo_surface_destroy(surface);
	return ok;
}
