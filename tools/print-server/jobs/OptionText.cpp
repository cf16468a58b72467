#include "OptionText.h"

#include <ctype.h>
#include <stdlib.h>

bool
ParseInteger(const std::string& text, int64 minimum, int64 maximum, int64* value)
{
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
