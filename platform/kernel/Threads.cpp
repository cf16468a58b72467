// Threads with the platform's life cycle: spawn_thread creates a thread
// that does not run until resume_thread (or wait_for_thread) starts it.
// A thread's result stays available to wait_for_thread after it ended,
// for a bounded number of ended threads nobody has waited for yet.

#include <OS.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <string.h>
#include <unordered_map>

namespace {

enum class ThreadState {
	kSuspended,
	kRunning,
	kEnded
};

struct ThreadEntry {
	thread_id id = -1;
	thread_func function = nullptr;
	void* data = nullptr;
	int32 priority = B_NORMAL_PRIORITY;
	char name[B_OS_NAME_LENGTH] = "";
	ThreadState state = ThreadState::kSuspended;
	status_t result = B_OK;
	std::condition_variable ended;
};

// Ended threads whose result is kept for a later wait_for_thread.
const size_t kMaxUnwaitedEnded = 4096;

struct ThreadTable {
	std::mutex lock;
	std::unordered_map<thread_id, std::shared_ptr<ThreadEntry>> threads;
	std::deque<thread_id> endedOrder;
	std::atomic<thread_id> nextId{1};
};

ThreadTable&
Table()
{
	// Never destroyed: threads may still end while the process exits.
	static ThreadTable* table = new ThreadTable;
	return *table;
}

thread_local thread_id tCurrentId = -1;
thread_local status_t tExitValue = B_OK;

thread_id
NewId()
{
	thread_id id = Table().nextId.fetch_add(1);
	// FIXME: ids are not recycled; after 2^31 threads they would wrap.
	return id;
}

std::shared_ptr<ThreadEntry>
FindLocked(ThreadTable& table, thread_id id)
{
	auto found = table.threads.find(id);
	return found == table.threads.end() ? nullptr : found->second;
}

void
SetName(ThreadEntry& entry, const char* name)
{
	if (name == nullptr)
		name = "unnamed thread";
	strncpy(entry.name, name, sizeof(entry.name) - 1);
	entry.name[sizeof(entry.name) - 1] = '\0';
}

// Records the end of a thread also when exit_thread unwinds through the
// start routine.
struct EndGuard {
	std::shared_ptr<ThreadEntry> entry;

	~EndGuard()
	{
		ThreadTable& table = Table();
		std::lock_guard<std::mutex> guard(table.lock);
		entry->result = tExitValue;
		entry->state = ThreadState::kEnded;
		entry->ended.notify_all();
		table.endedOrder.push_back(entry->id);
		while (table.endedOrder.size() > kMaxUnwaitedEnded) {
			table.threads.erase(table.endedOrder.front());
			table.endedOrder.pop_front();
		}
	}
};

void*
StartRoutine(void* argument)
{
	// Takes over the reference handed in by StartLocked.
	auto* handed = static_cast<std::shared_ptr<ThreadEntry>*>(argument);
	EndGuard end{*handed};
	delete handed;
	tCurrentId = end.entry->id;
	tExitValue = end.entry->function(end.entry->data);
	return nullptr;
}

status_t
StartLocked(const std::shared_ptr<ThreadEntry>& entry)
{
	if (entry->state != ThreadState::kSuspended)
		return B_BAD_THREAD_STATE;
	pthread_attr_t attributes;
	pthread_attr_init(&attributes);
	pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
	auto* handed = new std::shared_ptr<ThreadEntry>(entry);
	pthread_t thread;
	int error = pthread_create(&thread, &attributes, StartRoutine, handed);
	pthread_attr_destroy(&attributes);
	if (error != 0) {
		delete handed;
		return B_NO_MORE_THREADS;
	}
	entry->state = ThreadState::kRunning;
	return B_OK;
}

void
ForgetEndedLocked(ThreadTable& table, thread_id id)
{
	table.threads.erase(id);
	for (auto it = table.endedOrder.begin(); it != table.endedOrder.end(); ++it) {
		if (*it == id) {
			table.endedOrder.erase(it);
			break;
		}
	}
}

} // namespace

thread_id
spawn_thread(thread_func function, const char* name, int32 priority, void* data)
{
	if (function == nullptr)
		return B_BAD_VALUE;
	auto entry = std::make_shared<ThreadEntry>();
	entry->id = NewId();
	entry->function = function;
	entry->data = data;
	entry->priority = priority;
	SetName(*entry, name);

	ThreadTable& table = Table();
	std::lock_guard<std::mutex> guard(table.lock);
	table.threads.emplace(entry->id, entry);
	return entry->id;
}

status_t
resume_thread(thread_id thread)
{
	ThreadTable& table = Table();
	std::lock_guard<std::mutex> guard(table.lock);
	std::shared_ptr<ThreadEntry> entry = FindLocked(table, thread);
	if (entry == nullptr || entry->state == ThreadState::kEnded)
		return B_BAD_THREAD_ID;
	return StartLocked(entry);
}

status_t
wait_for_thread(thread_id thread, status_t* returnValue)
{
	if (thread == find_thread(nullptr))
		return B_DONT_DO_THAT;
	ThreadTable& table = Table();
	std::unique_lock<std::mutex> guard(table.lock);
	std::shared_ptr<ThreadEntry> entry = FindLocked(table, thread);
	if (entry == nullptr)
		return B_BAD_THREAD_ID;
	if (entry->state == ThreadState::kSuspended) {
		status_t status = StartLocked(entry);
		if (status != B_OK)
			return status;
	}
	entry->ended.wait(guard, [&] { return entry->state == ThreadState::kEnded; });
	if (returnValue != nullptr)
		*returnValue = entry->result;
	ForgetEndedLocked(table, thread);
	return B_OK;
}

thread_id
find_thread(const char* name)
{
	if (name == nullptr) {
		// Threads not made by spawn_thread (the main thread, threads of
		// other libraries) get an id the first time they ask.
		if (tCurrentId < 0)
			tCurrentId = NewId();
		return tCurrentId;
	}
	ThreadTable& table = Table();
	std::lock_guard<std::mutex> guard(table.lock);
	for (const auto& [id, entry] : table.threads) {
		if (entry->state != ThreadState::kEnded && strcmp(entry->name, name) == 0)
			return id;
	}
	return B_NAME_NOT_FOUND;
}

void
exit_thread(status_t returnValue)
{
	tExitValue = returnValue;
	pthread_exit(nullptr);
}

status_t
rename_thread(thread_id thread, const char* newName)
{
	if (newName == nullptr)
		return B_BAD_VALUE;
	ThreadTable& table = Table();
	std::lock_guard<std::mutex> guard(table.lock);
	std::shared_ptr<ThreadEntry> entry = FindLocked(table, thread);
	if (entry == nullptr || entry->state == ThreadState::kEnded)
		return B_BAD_THREAD_ID;
	SetName(*entry, newName);
	return B_OK;
}

status_t
set_thread_priority(thread_id thread, int32 newPriority)
{
	ThreadTable& table = Table();
	std::lock_guard<std::mutex> guard(table.lock);
	std::shared_ptr<ThreadEntry> entry = FindLocked(table, thread);
	if (entry == nullptr || entry->state == ThreadState::kEnded)
		return B_BAD_THREAD_ID;
	int32 old = entry->priority;
	entry->priority = newPriority;
	return old;
}
