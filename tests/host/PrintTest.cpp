/*
 * SetUp() names the log in the environment, where the model add-on looks for it, and installs that
 * add-on before add-printer asks for it by name.
 */
#include "PrintTest.h"

#include <stdlib.h>
#include <sys/stat.h>

void
PrintTest::SetUp()
{
	setenv("HOST_TEST_PRINTDOC_LOG", Log().c_str(), 1);
	Install();
	std::string model = ModelFolder() + "/Recording Model";
	WriteFile(model, ReadFile(RECORDING_MODEL_PATH));
	chmod(model.c_str(), 0755);
	RunResult add = Run({"add-printer", "Desk", "--model", "Recording Model"});
	ASSERT_EQ(add.status, 0) << add.err;
}


void
PrintTest::TearDown()
{
	unsetenv("HOST_TEST_PRINTDOC_LOG");
}
