/*
 * Keeps printers as folders on disk, with no state in memory beyond a name and the path derived
 * from it. The constructor leaves the path empty when the name is invalid or the printers folder
 * cannot be found, and the methods that test for a printer or touch its settings file treat an
 * empty path as no printer. The record is read through a node on that path, while single texts are
 * written and taken through a PrinterNode opened by name. Create must succeed before the rest has
 * a folder to work on.
 */
#include "PrinterFolder.h"

#include <dirent.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <File.h>
#include <FindDirectory.h>
#include <Message.h>
#include <Node.h>
#include <Path.h>
#include <PrinterInfo.h>
#include <PrinterNode.h>
#include <PrinterRecordSpace.h>

#include "AddOnFolders.h"
#include "InputFile.h"
#include "JobSettings.h"
#include "TemporaryFile.h"

using namespace PrinterRecordSpace;

namespace {

const char kLastSettings[] = "last-settings";
// Settings messages are a few hundred bytes.
const off_t kMaxLastSettingsSize = 1024 * 1024;
const char kLastSettingsPrefix[] = ".settings-";

// The temporary files of the host's own that can be left in a printer
// folder: a job's spool file and its last settings being written, and the
// temporary spool files and copies of earlier versions.
const char* const kTemporaryPrefixes[] = {
	"job-",
	kLastSettingsPrefix,
	".spool-",
	".copy-",
	nullptr,
};

} // namespace


bool
PrinterFolder::IsValidName(const char* name, std::string* why)
{
	// A null name counts as empty. The length is in bytes, so 128 two-byte UTF-8 characters make
	// 256 and are refused.
	size_t length = name != nullptr ? strlen(name) : 0;
	if (length == 0)
		*why = "the name is empty";
	else if (length > 255)
		*why = "the name is longer than 255 bytes";
	else if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
		*why = "the name cannot be \".\" or \"..\"";
	else if (strchr(name, '/') != nullptr)
		*why = "the name cannot contain '/'";
	else if (std::any_of(
				 name, name + length, [](char c) { return (unsigned char)c < 0x20 || c == 0x7F; }))
		*why = "the name cannot contain control characters";
	else
		return true;
	return false;
}


std::string
PrinterFolder::PrintersPath(bool create)
{
	BPath settings;
	if (find_directory(B_COMMON_SETTINGS_DIRECTORY, &settings, create) != B_OK)
		return "";
	std::string path = std::string(settings.Path()) + "/" + kPrintersFolder;
	// EEXIST counts as success, so that creating a second printer works. mkdir makes just this
	// last level; the settings directory above it comes from find_directory.
	if (create && mkdir(path.c_str(), 0755) != 0 && errno != EEXIST)
		return "";
	return path;
}


std::vector<std::string>
PrinterFolder::ListNames()
{
	std::vector<std::string> names;
	std::string folder = PrintersPath(false);
	DIR* dir = folder.empty() ? nullptr : opendir(folder.c_str());
	if (dir == nullptr)
		return names;
	// The name check drops "." and "..", and Exists drops plain files and symlinks lying beside
	// the printer folders.
	while (struct dirent* entry = readdir(dir)) {
		std::string why;
		if (!IsValidName(entry->d_name, &why))
			continue;
		PrinterFolder printer(entry->d_name);
		if (printer.Exists())
			names.push_back(entry->d_name);
	}
	closedir(dir);
	// readdir gives no particular order. Sorting compares bytes, so "Zebra" comes before "apple".
	std::sort(names.begin(), names.end());
	return names;
}


PrinterFolder::PrinterFolder(const char* name) :
	fName(name != nullptr ? name : "")
{
	std::string why;
	std::string folder = PrintersPath(false);
	// An invalid name gets no path, so it can never reach outside the folder.
	if (IsValidName(fName.c_str(), &why) && !folder.empty())
		fPath = folder + "/" + fName;
}


bool
PrinterFolder::Exists() const
{
	// lstat does not follow a symlink, so a link to a directory fails the S_ISDIR test.
	struct stat st;
	return !fPath.empty() && lstat(fPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}


void
PrinterFolder::RemoveStaleFiles() const
{
	if (Exists())
		TemporaryFile::RemoveStale(fPath, kTemporaryPrefixes);
}


const char*
PrinterFolder::JobPrefix()
{
	// Relies on the job prefix staying first in kTemporaryPrefixes. Being in that list is also
	// what lets RemoveStaleFiles find the spool files.
	return kTemporaryPrefixes[0];
}


status_t
PrinterFolder::Create(std::string* error)
{
	std::string why;
	if (!IsValidName(fName.c_str(), &why)) {
		*error = "invalid printer name: " + why;
		return B_BAD_VALUE;
	}
	std::string folder = PrintersPath(true);
	if (folder.empty()) {
		*error = "cannot create the printers folder";
		return B_ERROR;
	}
	// Set again because the constructor looks the printers folder up without creating it, and so
	// may have left the path empty.
	fPath = folder + "/" + fName;
	// mkdir itself detects an existing printer; a separate test beforehand would leave a gap in
	// which another process could create it.
	if (mkdir(fPath.c_str(), 0755) != 0) {
		*error = errno == EEXIST
			? "printer \"" + fName + "\" already exists"
			: "cannot create the printer folder: " + std::string(strerror(errno));
		return errno == EEXIST ? B_FILE_EXISTS : B_ERROR;
	}
	BNode node(fPath.c_str());
	// The size includes the terminating zero: "Lab" is written as 4 bytes.
	ssize_t written =
		node.WriteAttr(kPrinterName.name, kPrinterName.type, 0, fName.c_str(), fName.size() + 1);
	if (written < 0) {
		*error = std::string("cannot write the \"") + kPrinterName.name + "\" attribute";
		// The folder is still empty here, so rmdir can take it back and the name stays free for
		// another try.
		rmdir(fPath.c_str());
		return (status_t)written;
	}
	return B_OK;
}


status_t
PrinterFolder::Remove(std::string* error)
{
	if (!Exists()) {
		*error = "no printer \"" + fName + "\"";
		return B_ENTRY_NOT_FOUND;
	}
	// rmdir removes only an empty folder, so the host's own files go first. The unlink result is
	// ignored because a printer that never saved settings has no such file.
	RemoveStaleFiles();
	unlink((fPath + "/" + kLastSettings).c_str());
	// POSIX allows either ENOTEMPTY or EEXIST for a folder that is not empty.
	if (rmdir(fPath.c_str()) != 0) {
		*error = errno == ENOTEMPTY || errno == EEXIST
			? "printer \"" + fName + "\" is printing, or its folder holds files of others"
			: "cannot remove the printer folder: " + std::string(strerror(errno));
		return B_ERROR;
	}
	return B_OK;
}


bool
PrinterFolder::RecordHolds(const std::string& modelPath, std::string* error)
{
	if (modelPath.size() <= kMaxTextSize)
		return true;
	*error = "the model add-on path " + modelPath + " is " + std::to_string(modelPath.size())
		+ " bytes long; a printer record holds at most " + std::to_string(kMaxTextSize)
		+ " (choose a shorter --root)";
	return false;
}


status_t
PrinterFolder::ReadRecord(PrinterInfo* info, std::string* error) const
{
	BNode node(fPath.c_str());
	attr_info attribute;
	// A missing attribute is no error here: the record is still read, and RecordSummary then
	// reports "no model".
	if (node.GetAttrInfo(kModelPath.name, &attribute) == B_OK
		&& attribute.size > (off_t)kMaxTextSize) {
		*error = "the printer record's model path is " + std::to_string(attribute.size)
			+ " bytes long; the driver reads only its first " + std::to_string(kMaxTextSize);
		return B_NAME_TOO_LONG;
	}
	info->Read(&node);
	return B_OK;
}


status_t
PrinterFolder::WriteUri(const char* uri, std::string* error)
{
	return WriteText(kIppUri, uri, error);
}


status_t
PrinterFolder::WriteOutput(const char* path, std::string* error)
{
	return WriteText(kPdfPath, path, error);
}


status_t
PrinterFolder::WriteText(const PrinterAttribute& attribute, const char* text, std::string* error)
{
	PrinterNode node;
	if (!node.SetTo(fName.c_str()) || node.WriteText(attribute, text) != B_OK) {
		*error = std::string("cannot write the \"") + attribute.name + "\" attribute";
		return B_ERROR;
	}
	return B_OK;
}


std::string
PrinterFolder::TakeJobError()
{
	return TakeText(kJobError);
}


std::string
PrinterFolder::TakeJobOutput()
{
	return TakeText(kJobOutput);
}


std::string
PrinterFolder::TakeText(const PrinterAttribute& attribute)
{
	PrinterNode node;
	if (!node.SetTo(fName.c_str()))
		return "";
	std::string text = node.ReadText(attribute);
	// Removed once read, so a second call returns "" and an old job's text is not taken for that
	// of a later one.
	node.Remove(attribute);
	return text;
}


uint8
PrinterFolder::Unit() const
{
	PrinterInfo info;
	BNode node(fPath.c_str());
	info.Read(&node);
	// Any stored value other than centimetres reads as inches.
	return info.Unit() == kUnitCentimetre ? kUnitCentimetre : kUnitInch;
}


std::string
PrinterFolder::RecordSummary() const
{
	PrinterInfo info;
	std::string error;
	if (ReadRecord(&info, &error) != B_OK)
		return error;
	std::string model = "no model";
	if (info.PrinterModel() != nullptr) {
		model = info.PrinterModel();
		// The trailing slash keeps the match to whole folder names: with the folder "/a/models",
		// "/a/models/X" is shortened to "X" but "/a/models2/X" stays whole.
		std::string folder = AddOnFolders::ModelFolder() + "/";
		if (model.compare(0, folder.size(), folder) == 0)
			model = model.substr(folder.size());
		model = "model \"" + model + "\"";
	}
	return model + ", unit " + (Unit() == kUnitCentimetre ? "cm" : "inch");
}


bool
PrinterFolder::LoadLastSettings(BMessage* settings, std::string* why) const
{
	// Cleared first so that callers can tell the two failures apart: false with an empty *why
	// means nothing was saved, false with text means the saved settings were rejected.
	why->clear();
	std::string path = fPath + "/" + kLastSettings;
	struct stat st;
	if (fPath.empty() || lstat(path.c_str(), &st) != 0)
		return false;
	InputFile file(path.c_str(), kMaxLastSettingsSize);
	std::vector<char> data;
	// Unflattened into a local message, so *settings is untouched unless every check passes.
	BMessage loaded;
	std::string problem;
	if (!file.IsOpen()) {
		problem = file.Error();
	} else if (!file.ReadAll(&data)
		|| loaded.Unflatten(data.data(), (ssize_t)data.size()) != B_OK) {
		problem = "the file is damaged";
	} else {
		// Page setup stores no resolution, page range or preview flag: the
		// defaults print them.
		JobSettings::Complete(&loaded);
		// Checked after the defaults are filled in, so the check sees the same values a job would
		// print with. On failure it supplies the problem text used below.
		if (JobSettings::FitsBands(loaded, &problem)) {
			*settings = loaded;
			return true;
		}
	}
	*why = "the last settings of printer \"" + fName + "\" are not used: " + problem;
	return false;
}


status_t
PrinterFolder::SaveLastSettings(const BMessage& settings) const
{
	if (fPath.empty())
		return B_NO_INIT;
	// The settings are written to a temporary file in the same folder and moved into place last,
	// so a failure before the move leaves the earlier settings as they were. The prefix is in
	// kTemporaryPrefixes, so RemoveStaleFiles can clear up after a save that was killed.
	TemporaryFile temp(fPath, kLastSettingsPrefix, 0644);
	if (temp.Path().empty())
		return B_ERROR;
	BFile file(temp.Path().c_str(), B_WRITE_ONLY);
	status_t status = file.InitCheck();
	if (status == B_OK)
		status = settings.Flatten(&file);
	// Synced before the move, so that the final name does not come to stand for data not yet on
	// disk.
	if (status == B_OK)
		status = file.Sync();
	if (status == B_OK && !temp.MoveTo((fPath + "/" + kLastSettings).c_str()))
		status = B_ERROR;
	return status;
}
