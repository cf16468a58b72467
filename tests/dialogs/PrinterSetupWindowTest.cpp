// The printer setup dialog through add_printer, as the print server calls
// it, answered by the scripted user and by injected input on the headless
// display: the model list, the selection that always stays, what "Save"
// writes onto the printer's node, the ways out that write nothing, and
// names that must never reach the file system.

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <Directory.h>
#include <FindDirectory.h>
#include <InputInjector.h>
#include <ListView.h>
#include <Node.h>
#include <ScriptedUser.h>
#include <StringItem.h>
#include <WindowSnapshot.h>

#include <DriverHooks.h>
#include <ModelAddon.h>
#include <PrinterRecordSpace.h>

#include "PrinterSetupSpace.h"
#include "ReferenceImage.h"
#include "SameRect.h"
#include "TempFolder.h"
#include "WindowPlacement.h"
#include "WindowTestSupport.h"

using namespace PrinterRecordSpace;

namespace {

// A root in which each case makes the model folder and the printer's
// folder it needs; add_printer runs on a thread of its own, as on the
// print server's, while the test answers its dialog.
class PrinterSetupTest : public ::testing::Test {
protected:
	void SetUp() override { set_platform_root(fRoot.Path().c_str()); }

	void TearDown() override
	{
		// A case that failed before its answer leaves the dialog open: the
		// unattended policy closes it.
		if (fCall.joinable()) {
			BScriptedUser::Start(nullptr, nullptr, nullptr);
			fCall.join();
			BScriptedUser::Stop(nullptr);
		}
		set_platform_root(nullptr);
	}

	std::string ModelFolder() const
	{
		return fRoot / (std::string("add-ons/") + ModelAddonSpace::kAddonFolder);
	}

	void MakeModels(const std::vector<std::string>& names)
	{
		ASSERT_EQ(create_directory(ModelFolder().c_str(), 0755), B_OK);
		for (const std::string& name : names)
			fRoot.MakeFile(std::string("add-ons/") + ModelAddonSpace::kAddonFolder + "/" + name);
	}

	std::string PrinterPath() const { return fRoot / "settings/printers/Desk"; }

	// Creates the printer's folder, as the print server does before it
	// calls add_printer, and opens the dialog for it.
	BMessenger Open(bool makeFolder = true)
	{
		if (makeFolder) {
			EXPECT_EQ(create_directory(PrinterPath().c_str(), 0755), B_OK);
		}
		fCall = std::thread([this] { fResult = add_printer(fName); });
		BMessenger window;
		EXPECT_EQ(BWindowServer::WaitForWindow(fName, kWait, &window), B_OK);
		EXPECT_EQ(BWindowServer::WaitUntilIdle(window, kWait), B_OK);
		return window;
	}

	// Plays script on the open dialog and returns once add_printer has.
	void Answer(const std::string& script)
	{
		BString error;
		ASSERT_EQ(BScriptedUser::StartWithText(script.c_str(), nullptr, &error), B_OK)
			<< error.String();
		fCall.join();
		BString message;
		EXPECT_EQ(BScriptedUser::Stop(&message), B_OK) << message.String();
	}

	bool HasAttribute(const PrinterAttribute& attribute) const
	{
		BNode node(PrinterPath().c_str());
		attr_info info;
		return node.GetAttrInfo(attribute.name, &info) == B_OK;
	}

	void ExpectNoRecord() const
	{
		EXPECT_EQ(fResult, nullptr);
		for (const PrinterAttribute* attribute : {&kModelPath, &kUnit, &kMemory})
			EXPECT_FALSE(HasAttribute(*attribute)) << attribute->name;
	}

	// The record add_printer wrote, read as raw attributes.
	void ExpectRecord(const std::string& model, uint8 unit) const
	{
		EXPECT_EQ(fResult, fName);
		BNode node(PrinterPath().c_str());
		char path[1024];
		ssize_t length = node.ReadAttr(kModelPath.name, kModelPath.type, 0, path, sizeof(path));
		EXPECT_EQ(std::string(path, length > 0 ? length : 0), ModelFolder() + "/" + model);
		uint8 storedUnit = 9;
		EXPECT_EQ(node.ReadAttr(kUnit.name, kUnit.type, 0, &storedUnit, 1), 1);
		EXPECT_EQ(storedUnit, unit);
		int32 memory = -1;
		EXPECT_EQ(node.ReadAttr(kMemory.name, kMemory.type, 0, &memory, 4), 4);
		EXPECT_EQ(memory, 0);
	}

	// Calls read with the dialog locked and its model list.
	template <typename F> void WithList(const BMessenger& window, F read)
	{
		ASSERT_TRUE(window.LockTarget());
		BLooper* looper = nullptr;
		window.Target(&looper);
		BWindow* dialog = dynamic_cast<BWindow*>(looper);
		BListView* list = dynamic_cast<BListView*>(dialog->FindView(PrinterSetupSpace::kModelList));
		if (list != nullptr)
			read(dialog, list);
		else
			ADD_FAILURE() << "no model list";
		dialog->Unlock();
	}

	// The texts of the model list and the selected row.
	std::vector<std::string> Models(const BMessenger& window, int32* selection)
	{
		std::vector<std::string> texts;
		WithList(window, [&](BWindow*, BListView* list) {
			for (int32 i = 0; i < list->CountItems(); i++)
				texts.push_back(static_cast<BStringItem*>(list->ItemAt(i))->Text());
			*selection = list->CurrentSelection();
		});
		return texts;
	}

	// A point of the model list's row index, or of the space below the
	// last row for an index past it, in window coordinates.
	BPoint RowPoint(const BMessenger& window, int32 index)
	{
		BPoint where;
		WithList(window, [&](BWindow* dialog, BListView* list) {
			BRect last = list->ItemFrame(list->CountItems() - 1);
			BRect row = index < list->CountItems() ? list->ItemFrame(index)
												   : last.OffsetByCopy(0, last.Height() + 1);
			where = dialog->ConvertFromScreen(
				list->ConvertToScreen(BPoint(row.left + 20, (row.top + row.bottom) / 2)));
		});
		return where;
	}

	TempFolder fRoot;
	char fName[5] = "Desk";
	char* fResult = (char*)-1;
	std::thread fCall;
};

// The names of the regular files of folder in directory order, read
// without the platform.
std::vector<std::string>
RegularFiles(const std::string& folder)
{
	std::vector<std::string> names;
	DIR* dir = opendir(folder.c_str());
	while (struct dirent* entry = dir != nullptr ? readdir(dir) : nullptr) {
		struct stat st;
		if (lstat((folder + "/" + entry->d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
			names.push_back(entry->d_name);
	}
	if (dir != nullptr)
		closedir(dir);
	return names;
}

} // namespace


TEST_F(PrinterSetupTest, ListsTheRegularFilesOfTheModelFolderOnly)
{
	MakeModels({"Tanager T7", "Heron H2"});
	ASSERT_EQ(mkdir((ModelFolder() + "/Old models").c_str(), 0755), 0);
	ASSERT_EQ(symlink("Tanager T7", (ModelFolder() + "/Link to T7").c_str()), 0);
	std::vector<std::string> files = RegularFiles(ModelFolder());
	ASSERT_EQ(files.size(), 2u);

	BMessenger window = Open();
	int32 selection = -1;
	EXPECT_EQ(Models(window, &selection), files);
	EXPECT_EQ(selection, 0);
	Answer("expect Inch 1\nexpect cm 0\nexpect Save enabled\nclick \"Don't save\"\n");
	ExpectNoRecord();
}


TEST_F(PrinterSetupTest, SaveWritesTheChosenModelTheUnitAndNoMemory)
{
	MakeModels({"Tanager T7", "Heron H2"});
	std::vector<std::string> files = RegularFiles(ModelFolder());
	struct Case {
		const char* name;
		std::string script;
		std::string model;
		uint8 unit;
	} cases[] = {
		{"as it opens", "click Save\n", files[0], kUnitInch},
		// The memory slider is for show: its position is not stored.
		{"second model in cm",
			"select Model \"" + files[1]
				+ "\"\nclick cm\n"
				  "slide \"Physical memory used\" 30\nclick Save\n",
			files[1], kUnitCentimetre},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Open();
		Answer(c.script);
		ExpectRecord(c.model, c.unit);
		ASSERT_EQ(rmdir(PrinterPath().c_str()), 0);
	}
}


TEST_F(PrinterSetupTest, AClickBelowTheLastModelKeepsThePreviousOneSelected)
{
	MakeModels({"Tanager T7", "Heron H2"});
	std::vector<std::string> files = RegularFiles(ModelFolder());
	BMessenger window = Open();
	int32 selection = -1;
	for (int32 row : {1, 2}) {
		ASSERT_EQ(BInputInjector::Click(window, RowPoint(window, row)), B_OK);
		ASSERT_EQ(BWindowServer::WaitUntilIdle(window, kWait), B_OK);
		Models(window, &selection);
		EXPECT_EQ(selection, 1) << "after a click on row " << row;
	}
	Answer("click Save\n");
	ExpectRecord(files[1], kUnitInch);
}


TEST_F(PrinterSetupTest, DontSaveAndTheCloseBoxWriteNothing)
{
	MakeModels({"Tanager T7"});
	for (const char* script : {"click \"Don't save\"\n", "close\n"}) {
		SCOPED_TRACE(script);
		Open();
		Answer(script);
		ExpectNoRecord();
		ASSERT_EQ(rmdir(PrinterPath().c_str()), 0);
	}
}


// A record that could not be written is no printer set up, whatever the
// user chose.
TEST_F(PrinterSetupTest, SaveWithoutThePrinterFolderFails)
{
	MakeModels({"Tanager T7"});
	Open(false);
	Answer("click Save\n");
	EXPECT_EQ(fResult, nullptr);
	struct stat st;
	EXPECT_NE(lstat(PrinterPath().c_str(), &st), 0);
}


// With no model to choose, "Save" cannot be pressed and no unit is on; the
// user can only leave.
TEST_F(PrinterSetupTest, NoModelsDisableSave)
{
	for (bool folder : {false, true}) {
		SCOPED_TRACE(folder ? "an empty model folder" : "no model folder");
		if (folder)
			MakeModels({});
		BMessenger window = Open();
		int32 selection = 0;
		EXPECT_TRUE(Models(window, &selection).empty());
		EXPECT_EQ(selection, -1);
		Answer("expect Save disabled\nexpect Inch 0\nexpect cm 0\nclick Save\n"
			   "expect Save disabled\nclose\n");
		ExpectNoRecord();
		ASSERT_EQ(rmdir(PrinterPath().c_str()), 0);
	}
}


// A name is made into a path below the printers folder: one that would
// leave it, or name the folder itself, is refused before anything is
// shown or made.
TEST_F(PrinterSetupTest, NamesThatLeaveThePrintersFolderAreRefused)
{
	MakeModels({"Tanager T7"});
	int64 shown = BWindowServer::LastAppearance();
	// Should a dialog open after all, the policy closes it.
	ASSERT_EQ(BScriptedUser::Start(nullptr, nullptr, nullptr), B_OK);
	char empty[] = "", dot[] = ".", dots[] = "..", up[] = "../Desk", sub[] = "a/b";
	for (char* name : {empty, dot, dots, up, sub, (char*)nullptr}) {
		SCOPED_TRACE(name != nullptr ? name : "null");
		EXPECT_EQ(add_printer(name), nullptr);
	}
	BScriptedUser::Stop(nullptr);
	EXPECT_EQ(BWindowServer::LastAppearance(), shown);
	struct stat st;
	EXPECT_NE(lstat((fRoot / "settings").c_str(), &st), 0);
}


// The dialog opens centred, its controls where their frames put them and
// every label whole.
TEST_F(PrinterSetupTest, OpensCentredAndLooksAsDrawn)
{
	MakeModels({"Tanager T7"});
	BMessenger window = Open();
	ASSERT_TRUE(window.LockTarget());
	BLooper* looper = nullptr;
	window.Target(&looper);
	BRect frame = dynamic_cast<BWindow*>(looper)->Frame();
	looper->Unlock();
	EXPECT_TRUE(
		SameRect(CenterOfScreen(PrinterSetupSpace::kWidth, PrinterSetupSpace::kHeight), frame));
	BBitmap* snapshot = BWindowSnapshot::Take(window);
	ASSERT_NE(snapshot, nullptr);
	ExpectMatchesReference(*snapshot, "printer-setup", 16);
	delete snapshot;
	Answer("close\n");
}
