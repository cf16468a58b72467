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
#include <PrinterRecordSpace.h>

using namespace PrinterRecordSpace;

namespace {

const char kLastSettings[] = "last-settings";

} // namespace


bool
PrinterFolder::IsValidName(const char* name, std::string* why)
{
	size_t length = name != nullptr ? strlen(name) : 0;
	if (length == 0)
		*why = "the name is empty";
	else if (length > 255)
		*why = "the name is longer than 255 bytes";
	else if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
		*why = "the name cannot be \".\" or \"..\"";
	else if (strchr(name, '/') != nullptr)
		*why = "the name cannot contain '/'";
	else if (std::any_of(name, name + length,
			[](char c) { return (unsigned char)c < 0x20 || c == 0x7F; }))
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
	while (struct dirent* entry = readdir(dir)) {
		std::string why;
		if (!IsValidName(entry->d_name, &why))
			continue;
		PrinterFolder printer(entry->d_name);
		if (printer.Exists())
			names.push_back(entry->d_name);
	}
	closedir(dir);
	std::sort(names.begin(), names.end());
	return names;
}


PrinterFolder::PrinterFolder(const char* name)
	:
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
	struct stat st;
	return !fPath.empty() && stat(fPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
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
	fPath = folder + "/" + fName;
	if (mkdir(fPath.c_str(), 0755) != 0) {
		*error = errno == EEXIST ? "printer \"" + fName + "\" already exists"
			: "cannot create the printer folder: " + std::string(strerror(errno));
		return errno == EEXIST ? B_FILE_EXISTS : B_ERROR;
	}
	BNode node(fPath.c_str());
	ssize_t written = node.WriteAttr(kPrinterName.name, kPrinterName.type, 0, fName.c_str(),
		fName.size() + 1);
	if (written < 0) {
		*error = std::string("cannot write the \"") + kPrinterName.name + "\" attribute";
		rmdir(fPath.c_str());
		return (status_t)written;
	}
	return B_OK;
}


status_t
PrinterFolder::WriteRecord(const char* modelPath, uint8 unit, std::string* error)
{
	BNode node(fPath.c_str());
	if (node.InitCheck() != B_OK) {
		*error = "cannot open the printer folder";
		return node.InitCheck();
	}
	int32 memory = 0;
	// The path is written without its NUL, as the driver writes it.
	if (node.WriteAttr(kModelPath.name, kModelPath.type, 0, modelPath, strlen(modelPath)) < 0
		|| node.WriteAttr(kUnit.name, kUnit.type, 0, &unit, 1) < 0
		|| node.WriteAttr(kMemory.name, kMemory.type, 0, &memory, sizeof(memory)) < 0) {
		*error = "cannot write the printer record";
		return B_ERROR;
	}
	return B_OK;
}


status_t
PrinterFolder::WriteUri(const char* uri, std::string* error)
{
	BNode node(fPath.c_str());
	if (node.InitCheck() != B_OK
		|| node.WriteAttr(kIppUri.name, kIppUri.type, 0, uri, strlen(uri) + 1) < 0) {
		*error = std::string("cannot write the \"") + kIppUri.name + "\" attribute";
		return B_ERROR;
	}
	return B_OK;
}


std::string
PrinterFolder::TakeJobError()
{
	BNode node(fPath.c_str());
	char buffer[2048];
	ssize_t length = node.ReadAttr(kJobError.name, kJobError.type, 0, buffer, sizeof(buffer));
	node.RemoveAttr(kJobError.name);
	if (length <= 0)
		return "";
	return std::string(buffer, strnlen(buffer, (size_t)length));
}


uint8
PrinterFolder::Unit() const
{
	BNode node(fPath.c_str());
	uint8 unit = kUnitInch;
	if (node.ReadAttr(kUnit.name, kUnit.type, 0, &unit, 1) != 1)
		return kUnitInch;
	return unit == kUnitCentimetre ? kUnitCentimetre : kUnitInch;
}


std::string
PrinterFolder::ModelPath() const
{
	BNode node(fPath.c_str());
	char buffer[B_PATH_NAME_LENGTH];
	ssize_t length = node.ReadAttr(kModelPath.name, kModelPath.type, 0, buffer, sizeof(buffer));
	if (length <= 0)
		return "";
	return std::string(buffer, strnlen(buffer, (size_t)length));
}


bool
PrinterFolder::LoadLastSettings(BMessage* settings) const
{
	if (fPath.empty())
		return false;
	BFile file((fPath + "/" + kLastSettings).c_str(), B_READ_ONLY);
	if (file.InitCheck() != B_OK)
		return false;
	BMessage loaded;
	if (loaded.Unflatten(&file) != B_OK)
		return false;
	*settings = loaded;
	return true;
}


status_t
PrinterFolder::SaveLastSettings(const BMessage& settings) const
{
	if (fPath.empty())
		return B_NO_INIT;
	std::string path = fPath + "/" + kLastSettings;
	std::string temp = path + ".new";
	BFile file(temp.c_str(), B_WRITE_ONLY | B_CREATE_FILE | B_ERASE_FILE);
	status_t status = file.InitCheck();
	if (status == B_OK)
		status = settings.Flatten(&file);
	if (status == B_OK)
		status = file.Sync();
	file.Unset();
	if (status == B_OK && rename(temp.c_str(), path.c_str()) != 0)
		status = B_ERROR;
	if (status != B_OK)
		unlink(temp.c_str());
	return status;
}
