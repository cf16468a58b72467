#pragma once

// A DNS-SD responder for as long as the object lives, as ippeveprinter will
// not start without one: a system D-Bus and avahi-daemon, each started when
// none runs. Test processes running at the same time share them through a
// lock file; the last one to leave stops what the tests started, even when
// another test process started it.

#include <string>
#include <vector>

class DnsSdResponder {
public:
	DnsSdResponder();
	~DnsSdResponder();

	DnsSdResponder(const DnsSdResponder&) = delete;
	DnsSdResponder& operator=(const DnsSdResponder&) = delete;

	bool Ready() const { return fError.empty(); }
	const std::string& Error() const { return fError; }

private:
	void StartMissing();
	bool Start(const char* name, const char* socket, const char* pidFile,
		const std::vector<std::string>& argv);
	void StopStarted();

	int fLock = -1;
	int fUsers = -1;
	std::string fError;
};
