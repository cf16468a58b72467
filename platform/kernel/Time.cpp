// Time services. system_time and the semaphore timeouts share the steady
// clock, so an absolute timeout computed from system_time() is exact.

#include <OS.h>

#include <chrono>
#include <errno.h>
#include <time.h>

bigtime_t
system_time()
{
	using namespace std::chrono;
	return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

status_t
snooze(bigtime_t microseconds)
{
	if (microseconds <= 0)
		return B_OK;
	struct timespec remaining;
	remaining.tv_sec = microseconds / 1000000;
	remaining.tv_nsec = (microseconds % 1000000) * 1000;
	// Signals do not shorten the sleep.
	while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
	}
	return B_OK;
}
