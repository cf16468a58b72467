/*
 * Runs print-server as a child process for the tests and reads back what it leaves: its output,
 * folders, attributes and spool files. Run is Start followed by Finish; a test that has to act
 * while the host works calls the two itself. Both use the same two output files, which Finish
 * reads and then deletes, so one child has to be finished before the next is started.
 */
#include "HostFixture.h"

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <DataIO.h>
#include <Node.h>
#include <Picture.h>
#include <PrintJob.h>

extern char** environ;

namespace {

// Reads a little-endian number: the bytes 00 01 00 00 give 256. The uint8 cast keeps bytes from
// 0x80 up from spreading their sign. The caller makes sure that four bytes are there.
int32
Int32At(const std::string& data, size_t at)
{
	uint32 v = 0;
	for (int i = 3; i >= 0; i--)
		v = (v << 8) | (uint8)data[at + i];
	return (int32)v;
}

} // namespace


const std::string kStatusRemoved = std::string("\"") + BPrintJob::kStatusAttr + "\" removed";


// Follows symlinks, so a link whose target is gone counts as absent.
bool
Exists(const std::string& path)
{
	struct stat st;
	return stat(path.c_str(), &st) == 0;
}


// Counts newlines, so text after the last newline is not a line of its own.
int
CountLines(const std::string& text)
{
	int lines = 0;
	for (char c : text)
		lines += c == '\n';
	return lines;
}


// A folder that cannot be opened gives the same empty list as an empty one. Dot files are
// included, and the names are sorted because readdir promises no order.
std::vector<std::string>
ListFolder(const std::string& path)
{
	std::vector<std::string> names;
	DIR* dir = opendir(path.c_str());
	if (dir == nullptr)
		return names;
	while (struct dirent* entry = readdir(dir)) {
		if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
			names.push_back(entry->d_name);
	}
	closedir(dir);
	std::sort(names.begin(), names.end());
	return names;
}


std::string
StringAttr(const std::string& path, const char* name)
{
	BNode node(path.c_str());
	char buffer[1024];
	ssize_t length = node.ReadAttr(name, B_STRING_TYPE, 0, buffer, sizeof(buffer));
	if (length <= 0)
		return "";
	// Accepts values stored with or without a final NUL.
	return std::string(buffer, strnlen(buffer, (size_t)length));
}


SpoolContents::~SpoolContents()
{
	for (Record& record : records)
		delete record.picture;
}


// Fails only when the header or the settings cannot be read. Damage among the records still
// returns true, with the records before it kept and trailingGarbage set.
bool
SpoolContents::Parse(const std::string& data)
{
	if (data.size() < 28)
		return false;
	version = Int32At(data, 0);
	pageCount = Int32At(data, 4);
	// The low half passes through uint32 so that its top bit does not turn the whole offset
	// negative.
	firstRecord = (int64)(uint32)Int32At(data, 8) | ((int64)Int32At(data, 12) << 32);
	BMemoryIO io(data.data(), data.size());
	io.Seek(28, SEEK_SET);
	if (settings.Unflatten(&io) != B_OK)
		return false;
	settingsEnd = io.Position();
	for (;;) {
		off_t start = io.Position();
		float frame[4];
		// Each record has 60 bytes that are skipped, then the frame, then the picture. Running out
		// of data exactly where a record would start is the normal end; leftover bytes too few for
		// a record are garbage.
		if (io.Seek(60, SEEK_CUR) < 0 || io.Read(frame, sizeof(frame)) != sizeof(frame)) {
			trailingGarbage = start != (off_t)data.size();
			return true;
		}
		BPicture* picture = new BPicture;
		if (picture->Unflatten(&io) != B_OK) {
			delete picture;
			trailingGarbage = true;
			return true;
		}
		records.push_back({BRect(frame[0], frame[1], frame[2], frame[3]), picture});
	}
}


pid_t
HostTest::Start(const std::vector<std::string>& args)
{
	std::vector<std::string> full = {PRINT_SERVER_PATH, "--root", Root()};
	full.insert(full.end(), args.begin(), args.end());
	// These pointers lead into the strings of full, which must stay unchanged until the spawn.
	std::vector<char*> argv;
	for (std::string& arg : full)
		argv.push_back(&arg[0]);
	argv.push_back(nullptr);

	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	posix_spawn_file_actions_addopen(
		&actions, 1, (fOutput / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
	posix_spawn_file_actions_addopen(
		&actions, 2, (fOutput / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
	// In leak-checking builds the checker lists the suppressions it used
	// (fontconfig's, once a font was loaded) on exit; the host's messages
	// are what the tests read.
	std::vector<std::string> variables;
	// Options already set in the environment are kept and the new one is appended after a colon.
	std::string leakOptions = "LSAN_OPTIONS=print_suppressions=0";
	for (char** variable = environ; *variable != nullptr; variable++) {
		if (strncmp(*variable, "LSAN_OPTIONS=", 13) == 0)
			leakOptions = std::string(*variable) + ":print_suppressions=0";
		else
			variables.push_back(*variable);
	}
	variables.push_back(leakOptions);
	std::vector<char*> envp;
	for (std::string& variable : variables)
		envp.push_back(&variable[0]);
	envp.push_back(nullptr);

	pid_t pid = -1;
	// On failure the pid is -1, which Finish takes without waiting.
	if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
		pid = -1;
	posix_spawn_file_actions_destroy(&actions);
	return pid;
}


RunResult
HostTest::Finish(pid_t pid)
{
	RunResult result;
	int status = 0;
	if (pid > 0 && waitpid(pid, &status, 0) == pid) {
		// A child ended by a signal has status -1 and the signal's number in signal.
		result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
		result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
	}
	std::string outPath = fOutput / "stdout";
	std::string errPath = fOutput / "stderr";
	result.out = ReadFile(outPath);
	result.err = ReadFile(errPath);
	// Removed so that a later run cannot pick up this one's output.
	unlink(outPath.c_str());
	unlink(errPath.c_str());
	return result;
}


RunResult
HostTest::Run(const std::vector<std::string>& args)
{
	return Finish(Start(args));
}


void
HostTest::Install()
{
	RunResult install = Run({"install"});
	// A failed ASSERT leaves only this method; the calling test goes on unless it checks for the
	// failure.
	ASSERT_EQ(install.status, 0) << install.err;
}


void
HostTest::AddSamplePrinter()
{
	RunResult add = Run({"add-printer", "Desk", "--model", "Tanager T7"});
	ASSERT_EQ(add.status, 0) << add.err;
}
