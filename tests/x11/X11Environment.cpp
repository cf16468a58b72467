// The X server and window manager of a test program, started before its
// first test and ended after its last; the window server shows its windows
// there.

#include <gtest/gtest.h>

#include <String.h>
#include <WindowServer.h>

#include "X11TestSupport.h"
#include "XvfbServer.h"

namespace {

class X11Environment : public ::testing::Environment {
public:
	void SetUp() override
	{
		std::string error;
		ASSERT_TRUE(fServer.Start(kScreenWidth, kScreenHeight, &error)) << error;
		BString problem;
		ASSERT_EQ(BWindowServer::SetDisplay("x11", &problem), B_OK) << problem.String();
	}
	void TearDown() override { fServer.Stop(); }

private:
	XvfbServer fServer;
};

::testing::Environment* const kEnvironment =
	::testing::AddGlobalTestEnvironment(new X11Environment);

} // namespace
