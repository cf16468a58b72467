#include "InterruptCatcher.h"

#include <atomic>

namespace {

// Lock-free, so that the handler may set it whichever thread it runs on.
std::atomic<bool> sCaught{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void
note_interrupt(int)
{
	sCaught.store(true);
}

} // namespace


InterruptCatcher::InterruptCatcher()
{
	struct sigaction action = {};
	action.sa_handler = note_interrupt;
	sigemptyset(&action.sa_mask);
	// Calls under way go on, so that nothing fails for having been
	// interrupted.
	action.sa_flags = SA_RESTART;
	sigaction(SIGINT, &action, &fPrevious);
}


InterruptCatcher::~InterruptCatcher()
{
	sigaction(SIGINT, &fPrevious, nullptr);
}


bool
InterruptCatcher::Caught()
{
	return sCaught.load();
}
