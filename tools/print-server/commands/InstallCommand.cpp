#include <errno.h>
#include <stdio.h>
#include <sys/stat.h>

#include "AddOnFolders.h"
#include "Command.h"
#include "FileCopy.h"

namespace {

// Far more than any add-on built here, sanitizer builds included.
const off_t kMaxAddOnSize = 1024LL * 1024 * 1024;

bool
MakeFolder(const std::string& path)
{
	return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

// Copies one built add-on into place and reports it.
bool
Install(const std::string& from, const std::string& to)
{
	std::string error;
	if (!FileCopy::Copy(from.c_str(), to.c_str(), 0755, kMaxAddOnSize, &error)) {
		Fail(ExitStatus::kFailed, error);
		return false;
	}
	printf("installed %s\n", to.c_str());
	return true;
}

} // namespace


// Copies the built driver and every built model add-on into the root.
ExitStatus
RunInstall(const Arguments& args)
{
	if (!args.empty())
		return Fail(ExitStatus::kUsage, "install takes no arguments");
	std::string driver = AddOnFolders::BuiltDriver();
	if (!AddOnFolders::IsFile(driver))
		return Fail(ExitStatus::kFailed, "the driver is not built (no " + driver + ")");
	std::string addons = AddOnFolders::AddOnsFolder();
	if (addons.empty() || !MakeFolder(AddOnFolders::DriverFolder())
		|| !MakeFolder(AddOnFolders::ModelFolder())) {
		return Fail(ExitStatus::kFailed, "cannot create the add-on folders under " + addons);
	}
	if (!Install(driver, AddOnFolders::DriverPath()))
		return ExitStatus::kFailed;
	std::string built = AddOnFolders::BuiltModelFolder();
	std::vector<std::string> models = AddOnFolders::BuiltModels();
	if (models.empty())
		printf("no model add-on is built yet (none in %s)\n", built.c_str());
	for (const std::string& model : models) {
		if (!Install(built + "/" + model, AddOnFolders::ModelFolder() + "/" + model))
			return ExitStatus::kFailed;
	}
	return ExitStatus::kDone;
}
