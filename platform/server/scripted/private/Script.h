#pragma once

// A script of the scripted user, read and checked before anything is
// played: one action a line, its arguments separated by spaces, quoted
// ("...", with \" \\ and \n inside) when they hold spaces or line breaks.
// Blank lines and lines starting with '#' are skipped.
//
//   wait TITLE [SECONDS]   until a window so titled is shown (10 s)
//   click LABEL            a click at the control's centre
//   type LABEL TEXT        into a text field
//   key NAME               "Enter", "Tab", "Shift+Tab", a character, ...
//   choose LABEL ITEM      an item of a menu field
//   select LABEL ITEM      an item of a list view, a tab of a tab view
//   slide LABEL VALUE      a slider to a value
//   close                  the window's close box
//   snapshot FILE          the window as a PNG
//   expect LABEL VALUE     what a control (or, by its title, the window) shows
//
// A control is named by its label ("Copies" for "Copies: ": the colon and
// spaces that end a label may be left out), by its view name, or by #N,
// its position among the window's controls (#1 the first).

#include <vector>

#include <String.h>

struct ScriptLine {
	int32 number = 0;
	BString action;
	std::vector<BString> arguments;
	// The line as written, for messages.
	BString text;
};

class Script {
public:
	// B_OK, or an error with *error naming the line at fault.
	status_t SetTo(const char* text, BString* error);
	status_t Load(const char* path, BString* error);

	const std::vector<ScriptLine>& Lines() const { return fLines; }

	// The seconds of a wait line, its default when it gives none.
	static float WaitSeconds(const ScriptLine& line);
	static constexpr float kDefaultWaitSeconds = 10;
	static constexpr float kLongestWaitSeconds = 3600;

private:
	std::vector<ScriptLine> fLines;
};
