// The choice of the display back-end: x11 by default when DISPLAY names an
// X server that answers, headless otherwise, and a clear error when x11 is
// asked for and cannot be had.

#include <stdlib.h>

#include <string>

#include <gtest/gtest.h>

#include <String.h>

#include "DisplayBackend.h"
#include "X11TestSupport.h"

namespace {

// DISPLAY as the test's X server has it.
const char* const kServer = "server";
// No X server answers there.
const char* const kNowhere = ":9999";

TEST(X11DisplayChoiceTest, BackEndForTheNameAndDisplay)
{
	struct Case {
		const char* what;
		// DISPLAY: kServer, another value, or null for none.
		const char* display;
		const char* name;
		// Null when there is none; the error then holds part.
		const char* chosen;
		const char* part;
	};
	const Case kCases[] = {
		{"the default with an X display", kServer, nullptr, "x11", ""},
		{"the default without DISPLAY", nullptr, nullptr, "headless", ""},
		{"the default where no server answers", kNowhere, nullptr, "headless", ""},
		{"x11", kServer, "x11", "x11", ""},
		{"x11 without DISPLAY", nullptr, "x11", nullptr, "DISPLAY is not set"},
		{"x11 where no server answers", kNowhere, "x11", nullptr, "\":9999\" does not answer"},
		{"headless with an X display", kServer, "headless", "headless", ""},
		{"an unknown back-end", kServer, "vga", nullptr, "no display back-end named \"vga\""},
	};
	std::string server = getenv("DISPLAY");
	for (const Case& c : kCases) {
		SCOPED_TRACE(c.what);
		if (c.display == nullptr)
			unsetenv("DISPLAY");
		else
			setenv("DISPLAY", c.display == kServer ? server.c_str() : c.display, 1);
		BString error;
		DisplayBackend* backend = CreateDisplayBackend(c.name, 640, 480, &error);
		if (c.chosen == nullptr) {
			EXPECT_EQ(backend, nullptr);
			EXPECT_NE(error.FindFirst(c.part), -1) << error.String();
		} else {
			ASSERT_NE(backend, nullptr) << error.String();
			EXPECT_STREQ(backend->Name(), c.chosen);
		}
		delete backend;
	}
	setenv("DISPLAY", server.c_str(), 1);
}


TEST(X11DisplayChoiceTest, ScreenIsTheServersWhateverTheHostAsks)
{
	BString error;
	DisplayBackend* backend = CreateDisplayBackend("x11", 640, 480, &error);
	ASSERT_NE(backend, nullptr) << error.String();
	EXPECT_EQ(backend->ScreenFrame(), BRect(0, 0, kScreenWidth - 1, kScreenHeight - 1));
	delete backend;
}

} // namespace
