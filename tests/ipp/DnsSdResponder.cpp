#include "DnsSdResponder.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <vector>

#include "FileBytes.h"
#include "Process.h"

namespace {

// Held alone while the daemons are checked, started or stopped; every user
// holds the users' lock shared for as long as it uses them.
const char kLockPath[] = "/tmp/zentrova-dnssd.lock";
const char kUsersPath[] = "/tmp/zentrova-dnssd.users";
// One line per daemon the tests started: its name and process id.
const char kStartedPath[] = "/tmp/zentrova-dnssd.started";

const char kBusSocket[] = "/run/dbus/system_bus_socket";
const char kBusPidFile[] = "/run/dbus/pid";
const char kAvahiSocket[] = "/run/avahi-daemon/socket";
const char kAvahiPidFile[] = "/run/avahi-daemon/pid";

bool
Answers(const char* socketPath)
{
	int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
	if (fd < 0)
		return false;
	sockaddr_un address = {};
	address.sun_family = AF_UNIX;
	snprintf(address.sun_path, sizeof(address.sun_path), "%s", socketPath);
	bool connected = connect(fd, (sockaddr*)&address, sizeof(address)) == 0;
	close(fd);
	return connected;
}

pid_t
ReadPid(const char* path)
{
	return (pid_t)atoi(ReadFile(path).c_str());
}

// Whether pid is a live process of the program called name (one that has
// ended but was not reaped yet does not count).
bool
IsDaemon(pid_t pid, const std::string& name)
{
	if (pid <= 0)
		return false;
	// "<pid> (<name>) <state> ..."
	std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
	std::string named = "(" + name + ") ";
	size_t at = stat.find(named);
	return at != std::string::npos && at + named.size() < stat.size()
		&& stat[at + named.size()] != 'Z';
}

void
Terminate(pid_t pid, const std::string& name)
{
	if (!IsDaemon(pid, name))
		return;
	kill(pid, SIGTERM);
	for (int i = 0; i < 100 && IsDaemon(pid, name); i++)
		usleep(50 * 1000);
	if (IsDaemon(pid, name))
		kill(pid, SIGKILL);
}

} // namespace


DnsSdResponder::DnsSdResponder()
{
	fLock = open(kLockPath, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
	fUsers = open(kUsersPath, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
	if (fLock < 0 || fUsers < 0 || flock(fLock, LOCK_EX) != 0) {
		fError = std::string("cannot lock ") + kLockPath + ": " + strerror(errno);
		return;
	}
	StartMissing();
	flock(fUsers, LOCK_SH);
	flock(fLock, LOCK_UN);
}


DnsSdResponder::~DnsSdResponder()
{
	if (fLock >= 0 && fUsers >= 0 && flock(fLock, LOCK_EX) == 0) {
		// No one joins while the lock is held: whoever then holds the users'
		// lock alone is the last user.
		if (flock(fUsers, LOCK_EX | LOCK_NB) == 0)
			StopStarted();
	}
	if (fUsers >= 0)
		close(fUsers);
	if (fLock >= 0)
		close(fLock);
}


void
DnsSdResponder::StartMissing()
{
	if (!Answers(kBusSocket)) {
		mkdir("/run/dbus", 0755);
		// A pid file left by a bus that is gone keeps a new one from starting.
		unlink(kBusPidFile);
		if (!Start("dbus-daemon", kBusSocket, kBusPidFile,
				{"/usr/bin/dbus-daemon", "--system", "--fork"}))
			return;
	}
	if (!Answers(kAvahiSocket)) {
		Start("avahi-daemon", kAvahiSocket, kAvahiPidFile,
			{"/usr/sbin/avahi-daemon", "--daemonize", "--no-chroot", "--no-rlimits"});
	}
}


bool
DnsSdResponder::Start(
	const char* name, const char* socket, const char* pidFile, const std::vector<std::string>& argv)
{
	if (access(argv[0].c_str(), X_OK) != 0 || getuid() != 0) {
		fError = std::string("no ") + name + " runs, and this test can start " + argv[0]
			+ " only as root with it installed (scripts/setup.sh)";
		return false;
	}
	int status = Process::Run(argv);
	for (int i = 0; i < 100 && !Answers(socket); i++)
		usleep(50 * 1000);
	pid_t pid = ReadPid(pidFile);
	if (IsDaemon(pid, name)) {
		std::string started = ReadFile(kStartedPath);
		started += std::string(name) + " " + std::to_string(pid) + "\n";
		WriteFile(kStartedPath, started);
	}
	if (!Answers(socket)) {
		fError = std::string(name) + " did not start (exit status " + std::to_string(status) + ")";
		return false;
	}
	return true;
}


void
DnsSdResponder::StopStarted()
{
	std::string started = ReadFile(kStartedPath);
	std::vector<std::pair<std::string, pid_t>> daemons;
	size_t at = 0;
	while (at < started.size()) {
		size_t end = started.find('\n', at);
		std::string line = started.substr(at, end - at);
		size_t space = line.find(' ');
		if (space != std::string::npos)
			daemons.push_back({line.substr(0, space), (pid_t)atoi(line.c_str() + space + 1)});
		at = end == std::string::npos ? started.size() : end + 1;
	}
	// The responder before the bus it talks to.
	for (auto it = daemons.rbegin(); it != daemons.rend(); ++it)
		Terminate(it->second, it->first);
	unlink(kStartedPath);
}
