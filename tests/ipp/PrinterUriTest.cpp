/*
 * Parses printer and file URIs into their parts, then checks that other schemes, missing hosts and
 * files on another host are refused with an error.
 */
#include <gtest/gtest.h>

#include "PrinterUri.h"

TEST(PrinterUri, PrintersAndFilesParsedOthersRefused)
{
	const struct {
		const char* uri;
		bool file, encrypted;
		const char* host;
		int port;
		const char* resource;
	} good[] = {
		{"ipp://localhost:8631/ipp/print", false, false, "localhost", 8631, "/ipp/print"},
		{"ipp://printer.local/ipp/print", false, false, "printer.local", 631, "/ipp/print"},
		{"ipps://10.0.0.5:443/ipp/print", false, true, "10.0.0.5", 443, "/ipp/print"},
		{"file:///tmp/out.pwg", true, false, "", 0, "/tmp/out.pwg"},
		{"file:/tmp/my%20job.pwg", true, false, "", 0, "/tmp/my job.pwg"},
	};
	for (const auto& c : good) {
		SCOPED_TRACE(c.uri);
		// A new object for each case keeps one URI's parts from showing up in the next.
		PrinterUri uri;
		std::string error;
		ASSERT_TRUE(uri.SetTo(c.uri, &error)) << error;
		EXPECT_EQ(uri.IsFile(), c.file);
		EXPECT_EQ(uri.Encrypted(), c.encrypted);
		EXPECT_EQ(uri.Host(), c.host);
		if (!c.file) {
			EXPECT_EQ(uri.Port(), c.port);
		}
		EXPECT_EQ(uri.Resource(), c.resource);
		// The text keeps the spelling it was given, while the resource is decoded: "my%20job.pwg"
		// stays so here but is "my job.pwg" above.
		EXPECT_EQ(uri.Text(), c.uri);
	}

	const char* bad[] = {"", "printer", "http://host/ipp/print", "lpd://host/queue",
		"ipp:///ipp/print", "file://otherhost/tmp/out.pwg", "file:///"};
	for (const char* text : bad) {
		SCOPED_TRACE(text);
		PrinterUri uri;
		std::string error;
		EXPECT_FALSE(uri.SetTo(text, &error));
		// The message must quote the refused text, even an empty one, which shows as a bare pair
		// of quotes.
		EXPECT_NE(error.find(std::string("\"") + text + "\""), std::string::npos) << error;
		EXPECT_TRUE(uri.Text().empty());
	}
}
