/*
 * Gives the script player and the policy waits that a stop can interrupt, and one shared record of
 * saved windows. Both waits go through in_slices(), which returns B_CANCELED once the session is
 * stopping.
 */
#include "UserSession.h"

#include <algorithm>

#include <OS.h>
#include <WindowServer.h>

namespace {

// How soon a wait notices Stop().
const bigtime_t kSlice = 100000;

// Runs wait in slices of at most kSlice until it gives something other
// than B_TIMED_OUT, the timeout passes, or the session stops.
template <typename Wait>
status_t
in_slices(const UserSession& session, bigtime_t timeout, Wait wait)
{
	bigtime_t deadline = system_time() + timeout;
	while (true) {
		if (session.Stopping())
			return B_CANCELED;
		bigtime_t left = deadline - system_time();
		status_t status = wait(std::max<bigtime_t>(std::min(kSlice, left), 0));
		// left was measured before the wait, so a value within one slice means this was the last.
		// A timeout of 250 ms runs as about 100, 100 and 50 ms.
		if (status != B_TIMED_OUT || left <= kSlice)
			return status;
	}
}

} // namespace


UserSession::UserSession(const char* snapshotFolder)
{
	if (snapshotFolder != nullptr && snapshotFolder[0] != '\0')
		fFolder.reset(new BSnapshotFolder(snapshotFolder));
}


status_t
UserSession::WaitForWindow(const char* title, bigtime_t timeout, BMessenger* window)
{
	return in_slices(*this, timeout,
		[&](bigtime_t slice) { return BWindowServer::WaitForWindow(title, slice, window); });
}


status_t
UserSession::WaitUntilIdle(const BMessenger& window, bigtime_t timeout)
{
	return in_slices(*this, timeout,
		[&](bigtime_t slice) { return BWindowServer::WaitUntilIdle(window, slice); });
}


void
UserSession::SaveOnce(const BMessenger& window)
{
	if (fFolder == nullptr || std::find(fSaved.begin(), fSaved.end(), window) != fSaved.end())
		return;
	// Only a successful save is recorded, so a failed one is tried again on the next call.
	if (fFolder->Save(window) == B_OK)
		fSaved.push_back(window);
}


BString
UserSession::SnapshotPath(const char* file) const
{
	BString path;
	// An absolute file, or any file when there is no folder, is used as given.
	if (fFolder != nullptr && file[0] != '/')
		path << fFolder->Path() << "/";
	path << file;
	return path;
}
