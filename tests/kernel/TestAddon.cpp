// The add-on loaded by the image tests.

#include <OS.h>

#include <stdio.h>

extern "C" {

_EXPORT int32 test_data_value = 42;

_EXPORT int32 test_function(int32 value)
{
	return value + test_data_value;
}

// Uses libc and the platform, so both stay libraries this image needs.
_EXPORT int32 test_format_uptime(char* buffer, int32 size)
{
	return snprintf(buffer, (size_t)size, "%lld", (long long)system_time());
}

}
