// The add-on loaded by the image tests.

#include <OS.h>

#include <stdio.h>

extern "C" {

_EXPORT int32 test_data_value = 42;
// Five bytes, no terminating NUL: a size the symbol table must report.
_EXPORT char test_five_bytes[5] = {'a', 'b', 'c', 'd', 'e'};

_EXPORT int32
test_function(int32 value)
{
	return value + test_data_value;
}

// Uses libc and the platform, so both stay libraries this image needs.
_EXPORT int32
test_format_uptime(char* buffer, int32 size)
{
	return snprintf(buffer, (size_t)size, "%lld", (long long)system_time());
}
}
