#pragma once

// The reading of the command line the job options share.

#include <string>

#include <SupportDefs.h>

// Parses a whole decimal number of digits only within [minimum, maximum].
bool ParseInteger(const std::string& text, int64 minimum, int64 maximum, int64* value);
// text without the white space at its ends.
std::string Trimmed(const std::string& text);

// What an option parser made of an argument: not one of its options, an
// option it took (with its value), or one of its options with a bad value.
enum class Consumed {
	kNotAnOption,
	kConsumed,
	kBadOption,
};
