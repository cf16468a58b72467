#pragma once

// What the script player and the unattended policy share while the
// scripted user runs: the request to stop, waits that end early when it
// comes, and the snapshot folder, into which each window is saved once.
// Used by the scripted user's thread only, except Stop().

#include <atomic>
#include <memory>
#include <vector>

#include <Messenger.h>
#include <WindowSnapshot.h>

class UserSession {
public:
	// snapshotFolder may be null.
	explicit UserSession(const char* snapshotFolder);

	void Stop() { fStopping.store(true); }
	bool Stopping() const { return fStopping.load(); }

	// BWindowServer's waits, in slices, ending with B_CANCELED on Stop().
	status_t WaitForWindow(const char* title, bigtime_t timeout, BMessenger* window);
	status_t WaitUntilIdle(const BMessenger& window, bigtime_t timeout);

	// Saves the window as the folder's next snapshot unless it was saved
	// already; nothing without a folder.
	void SaveOnce(const BMessenger& window);
	// Where a script's snapshot FILE goes: into the folder when relative.
	BString SnapshotPath(const char* file) const;

private:
	std::atomic<bool> fStopping{false};
	std::unique_ptr<BSnapshotFolder> fFolder;
	std::vector<BMessenger> fSaved;
};
