/*
 * Strict number reading and white space trimming for option values, with no state kept between
 * calls.
 */
#include "OptionText.h"

#include <ctype.h>
#include <stdlib.h>

bool
ParseInteger(const std::string& text, int64 minimum, int64 maximum, int64* value)
{
	// Eighteen digits stay below the int64 limit of about 9.2e18, so strtoll cannot overflow here.
	if (text.empty() || text.size() > 18)
		return false;
	for (char c : text) {
		if (!isdigit((unsigned char)c))
			return false;
	}
	int64 parsed = strtoll(text.c_str(), nullptr, 10);
	if (parsed < minimum || parsed > maximum)
		return false;
	*value = parsed;
	return true;
}


std::string
Trimmed(const std::string& text)
{
	size_t start = 0;
	size_t end = text.size();
	while (start < end && isspace((unsigned char)text[start]))
		start++;
	while (end > start && isspace((unsigned char)text[end - 1]))
		end--;
	return text.substr(start, end - start);
}
