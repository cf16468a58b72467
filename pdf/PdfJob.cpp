/*
 * Checks the job and its target, then has the document drawn page by page into a temporary file
 * that is finally renamed over the target. Document bytes pass through SinkOutput into a FileSink.
 * Each step reports failure through Fail, and Write removes the temporary file when a later step
 * fails.
 */
#include "PdfJob.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <DataIO.h>
#include <PdfDocument.h>

#include "FileSink.h"
#include "PagePlan.h"
#include "SpoolFile.h"
#include "SpooledPageView.h"

namespace {

// The document's bytes, written to the file as they come.
class SinkOutput : public BDataIO {
public:
	explicit SinkOutput(FileSink* sink) :
		fSink(sink)
	{
	}

	ssize_t Read(void*, size_t) override { return B_NOT_ALLOWED; }
	ssize_t Write(const void* buffer, size_t size) override
	{
		return fSink->Write((const uint8*)buffer, size) ? (ssize_t)size : (ssize_t)B_IO_ERROR;
	}

private:
	FileSink* fSink;
};

// The mode of a new file: what the process's umask leaves of 0666.
mode_t
UsualMode()
{
	// The mask can be read only by setting it, so the old one is put back at once. With 022 the
	// result is 0644.
	mode_t mask = umask(0);
	umask(mask);
	return 0666 & ~mask;
}

} // namespace


PdfJob::PdfJob(SpoolFile* spool) :
	fSpool(spool)
{
}


bool
PdfJob::Write(const std::string& path)
{
	std::string target;
	if (!CheckJob() || !ResolveTarget(path, &target))
		return false;
	size_t slash = target.rfind('/');
	std::string folder = slash == 0 ? "/" : target.substr(0, slash);
	// "/a/b.pdf" gives "/a/.b.pdf-XXXXXX". Being in the target's own folder lets rename replace
	// the target in one step.
	std::string temporary =
		target.substr(0, slash + 1) + "." + target.substr(slash + 1) + "-XXXXXX";
	int fd = mkostemp(&temporary[0], O_CLOEXEC);
	if (fd < 0)
		return Fail("cannot create a file in " + folder + ": " + strerror(errno));
	// mkostemp creates the file readable and writable by its owner only.
	fchmod(fd, UsualMode());
	close(fd);
	if (!WriteTo(temporary)) {
		// The reason names the file the document goes to.
		size_t at = fError.find(temporary);
		if (at != std::string::npos)
			fError.replace(at, temporary.size(), target);
		unlink(temporary.c_str());
		return false;
	}
	if (rename(temporary.c_str(), target.c_str()) != 0) {
		// Saved first, because unlink may change errno.
		int error = errno;
		unlink(temporary.c_str());
		return Fail("cannot put the document in place at " + target + ": " + strerror(error));
	}
	return true;
}


bool
PdfJob::CheckJob()
{
	if (fSpool->CountPages() < 1)
		return Fail("the job has no pages");
	BRect paper = fSpool->PaperRect();
	// Written as a negated comparison so that a NaN size is refused too.
	if (!paper.IsValid() || !(paper.Width() >= 1) || !(paper.Height() >= 1))
		return Fail("the job has no paper size");
	return true;
}


// The file the document replaces: path, or the file a link there names.
bool
PdfJob::ResolveTarget(const std::string& path, std::string* target)
{
	if (path.empty() || path[0] != '/' || path.back() == '/')
		return Fail("the path " + path + " does not name a file from the root");
	*target = path;
	struct stat st;
	// Resolved here because rename would replace the link itself, not the file it names.
	if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
		char* resolved = realpath(path.c_str(), nullptr);
		if (resolved == nullptr)
			return Fail("cannot follow the link " + path + ": " + strerror(errno));
		*target = resolved;
		free(resolved);
	}
	// A failing stat passes: the target need not exist yet.
	if (stat(target->c_str(), &st) == 0 && !S_ISREG(st.st_mode))
		return Fail(path + " exists and is not a regular file");
	return true;
}


bool
PdfJob::WriteTo(const std::string& temporary)
{
	FileSink file(temporary);
	if (!file.Open())
		return Fail(file.Error());
	SinkOutput output(&file);
	if (WriteDocument(&output) != B_OK) {
		return Fail(!file.Error().empty() ? file.Error()
										  : "the document for " + temporary + " could not be made");
	}
	// The job succeeds only if closing does; Fail returns false, which becomes the result.
	return file.Close() || Fail(file.Error());
}


status_t
PdfJob::WriteDocument(BDataIO* output)
{
	BPdfDocument document(output, fSpool->ColorPrint() ? TargetColor::kKeep : TargetColor::kGray);
	SpooledPageView view(fSpool);
	// The plan lists pages in printing order, so a page number may come up more than once.
	PagePlan plan = PagePlan::Make(fSpool->CountPages(), fSpool->CountCopies(),
		fSpool->CollateOrder(), fSpool->ReverseOrder(), false);
	BRect paper = fSpool->PaperRect();
	for (int32 page : plan.pages) {
		view.SetPage(page);
		if (document.AddPage(&view, paper.Width(), paper.Height()) != B_OK)
			break;
	}
	return document.Finish();
}


bool
PdfJob::Fail(const std::string& why)
{
	// The first reason is kept, so a later, more general one cannot hide it.
	if (fError.empty())
		fError = why;
	return false;
}
