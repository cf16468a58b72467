/*
 * Turns script text into checked ScriptLine entries. Load() reads a file and passes its text to
 * SetTo(), which cuts it into lines, lets split() make words of each, and checks the action and
 * argument count against kActions. The first bad line ends parsing with its number in the error,
 * and the lines are meant for use only after B_OK.
 */
#include "Script.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

struct Action {
	const char* name;
	int32 minArguments;
	int32 maxArguments;
};

// The argument counts here are what lets the player index arguments without checking them. A new
// action also needs its own branch in ScriptPlayer::_PlayLine(), or it is played as "type".
const Action kActions[] = {
	{"wait", 1, 2},
	{"click", 1, 1},
	{"type", 2, 2},
	{"key", 1, 1},
	{"choose", 2, 2},
	{"select", 2, 2},
	{"slide", 2, 2},
	{"close", 0, 0},
	{"snapshot", 1, 1},
	{"expect", 2, 2},
};

// Scripts are small; a larger file is not one.
const off_t kMaxScriptBytes = 1 << 20;

// Splits line into words; false with *error for an unclosed quote.
bool
split(const BString& line, std::vector<BString>* words, BString* error)
{
	const char* c = line.String();
	while (true) {
		while (*c == ' ' || *c == '\t')
			c++;
		if (*c == '\0')
			return true;
		BString word;
		// Quotes count only at the start of a word: a"b keeps its quote, and "" gives an empty
		// argument.
		if (*c == '"') {
			c++;
			while (*c != '"') {
				if (*c == '\0') {
					error->SetTo("a quote is not closed");
					return false;
				}
				if (*c == '\\' && c[1] == 'n') {
					word << '\n';
					c += 2;
					continue;
				}
				// Skips the backslash so that the escaped character is added below; before other
				// characters the backslash stays in the word.
				if (*c == '\\' && (c[1] == '"' || c[1] == '\\'))
					c++;
				word << *c++;
			}
			c++;
		} else {
			while (*c != '\0' && *c != ' ' && *c != '\t')
				word << *c++;
		}
		words->push_back(word);
	}
}

// A wait's seconds: a positive number no larger than the longest wait.
bool
valid_seconds(const char* text)
{
	char* end = nullptr;
	double seconds = strtod(text, &end);
	// "5x" fails because parsing stops at the x, and an empty text because nothing is parsed; NaN
	// and infinity fail the range tests.
	return end != text && *end == '\0' && seconds > 0 && seconds <= Script::kLongestWaitSeconds;
}

} // namespace


status_t
Script::SetTo(const char* text, BString* error)
{
	fLines.clear();
	int32 number = 0;
	for (const char* start = text;;) {
		const char* end = strchr(start, '\n');
		BString line(start, end != nullptr ? (int32)(end - start) : (int32)strlen(start));
		// Blank and comment lines count too, so the number in a message matches the file.
		number++;
		line.RemoveAll("\r");
		std::vector<BString> words;
		BString problem;
		if (!split(line, &words, &problem)) {
			error->SetToFormat("script line %d: %s", (int)number, problem.String());
			return B_BAD_VALUE;
		}
		// Only a first word starting with '#' makes a comment; in "click #2" it is an argument.
		if (!words.empty() && words[0].ByteAt(0) != '#') {
			const Action* action = nullptr;
			for (const Action& known : kActions) {
				if (words[0] == known.name)
					action = &known;
			}
			int32 count = (int32)words.size() - 1;
			if (action == nullptr) {
				error->SetToFormat(
					"script line %d: no action \"%s\"", (int)number, words[0].String());
				return B_BAD_VALUE;
			}
			if (count < action->minArguments || count > action->maxArguments) {
				BString takes;
				if (action->maxArguments > action->minArguments)
					takes << action->minArguments << " or " << action->maxArguments;
				else
					takes << action->minArguments;
				error->SetToFormat("script line %d: %s takes %s argument%s, not %d", (int)number,
					action->name, takes.String(), action->maxArguments == 1 ? "" : "s", (int)count);
				return B_BAD_VALUE;
			}
			if (words[0] == "wait" && count == 2 && !valid_seconds(words[2].String())) {
				error->SetToFormat("script line %d: \"%s\" is not a number of seconds", (int)number,
					words[2].String());
				return B_BAD_VALUE;
			}
			ScriptLine parsed;
			parsed.number = number;
			parsed.action = words[0];
			parsed.arguments.assign(words.begin() + 1, words.end());
			parsed.text = line;
			fLines.push_back(parsed);
		}
		if (end == nullptr)
			break;
		start = end + 1;
	}
	return B_OK;
}


status_t
Script::Load(const char* path, BString* error)
{
	FILE* file = fopen(path, "rb");
	if (file == nullptr) {
		error->SetToFormat("cannot read the script \"%s\"", path);
		return B_ENTRY_NOT_FOUND;
	}
	BString text;
	char buffer[4096];
	size_t read;
	off_t total = 0;
	while ((read = fread(buffer, 1, sizeof(buffer), file)) > 0) {
		total += read;
		// Checked before the block is added, so the text never grows past 1048576 bytes.
		if (total > kMaxScriptBytes) {
			fclose(file);
			error->SetToFormat("the script \"%s\" is too large", path);
			return B_BAD_VALUE;
		}
		text.Append(buffer, (int32)read);
	}
	fclose(file);
	// SetTo() stops at the first zero byte, so a longer text would be played only in part.
	if (strlen(text.String()) != (size_t)text.Length()) {
		error->SetToFormat("the script \"%s\" is not text", path);
		return B_BAD_VALUE;
	}
	return SetTo(text.String(), error);
}


float
Script::WaitSeconds(const ScriptLine& line)
{
	if (line.arguments.size() < 2)
		return kDefaultWaitSeconds;
	// Needs no check here, since SetTo() refused seconds that do not parse.
	return strtof(line.arguments[1].String(), nullptr);
}
