#pragma once

// How the sample tells the user what it is doing: an information alert
// whose title and text are the same, with one "OK" button. Show() blocks
// until the alert is answered; the alert disposes of itself.
struct SampleAlert {
	static void Show(const char* text);
};
