#pragma once

// Where spool -o puts its file: "-" is the standard output; any other path
// names the file to create or replace, through symlinks to their target, as
// long as that target is absent or a regular file (a device, a FIFO or a
// folder is refused, never replaced). The file is written under a temporary
// name next to the target (in $TMPDIR for the standard output) and moved or
// copied into place only when complete.

#include <memory>
#include <string>

class TemporaryFile;

class OutputTarget {
public:
	// The name that stands for the standard output.
	static constexpr const char* kStandardOutput = "-";

	explicit OutputTarget(const std::string& path);
	~OutputTarget();

	bool IsStandardOutput() const { return fPath == kStandardOutput; }

	// Checks the target and creates the temporary file to write; false with
	// *error set when the target cannot be written.
	bool Prepare(std::string* error);
	// The temporary file to write, once prepared.
	std::string WritePath() const;
	// Puts the written file in place.
	bool Commit(std::string* error);

private:
	OutputTarget(const OutputTarget&) = delete;
	OutputTarget& operator=(const OutputTarget&) = delete;

	bool ResolveTarget(std::string* error);

	std::string fPath;
	std::string fTarget;
	std::unique_ptr<TemporaryFile> fTemp;
};
