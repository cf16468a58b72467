// Counting semaphores in one process-wide table. A waiter queues in FIFO
// order with the count it asks for; releases grant the queue head first, so
// a large request is not starved by small ones. Deleting a semaphore wakes
// every waiter with B_BAD_SEM_ID.

#include <OS.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string.h>
#include <unordered_map>

namespace {

struct Waiter {
	int32 count = 0;
	bool granted = false;
};

struct Semaphore {
	int64 available = 0;
	bool deleted = false;
	char name[B_OS_NAME_LENGTH] = "";
	std::deque<Waiter*> queue;
	std::condition_variable changed;
};

struct SemaphoreTable {
	std::mutex lock;
	std::unordered_map<sem_id, std::shared_ptr<Semaphore>> semaphores;
	sem_id nextId = 1;
};

SemaphoreTable&
Table()
{
	// Never destroyed, so threads still running at exit find it intact.
	static SemaphoreTable* table = new SemaphoreTable;
	return *table;
}

std::shared_ptr<Semaphore>
FindLocked(SemaphoreTable& table, sem_id id)
{
	auto found = table.semaphores.find(id);
	if (found == table.semaphores.end())
		return nullptr;
	return found->second;
}

// Hands the available count to queued waiters in order. Called with the
// table locked.
void
GrantLocked(Semaphore& sem)
{
	bool any = false;
	while (!sem.queue.empty() && sem.queue.front()->count <= sem.available) {
		Waiter* waiter = sem.queue.front();
		sem.queue.pop_front();
		sem.available -= waiter->count;
		waiter->granted = true;
		any = true;
	}
	if (any)
		sem.changed.notify_all();
}

void
RemoveWaiterLocked(Semaphore& sem, Waiter* waiter)
{
	for (auto it = sem.queue.begin(); it != sem.queue.end(); ++it) {
		if (*it == waiter) {
			sem.queue.erase(it);
			return;
		}
	}
}

std::chrono::steady_clock::time_point
ToTimePoint(bigtime_t time)
{
	return std::chrono::steady_clock::time_point(std::chrono::microseconds(time));
}

// The absolute deadline, B_INFINITE_TIMEOUT for none, or a value not later
// than now for a poll.
bigtime_t
Deadline(uint32 flags, bigtime_t timeout)
{
	if ((flags & B_ABSOLUTE_TIMEOUT) != 0)
		return timeout;
	if ((flags & B_RELATIVE_TIMEOUT) == 0 || timeout == B_INFINITE_TIMEOUT)
		return B_INFINITE_TIMEOUT;
	if (timeout <= 0)
		return 0;
	bigtime_t now = system_time();
	if (timeout > B_INFINITE_TIMEOUT - now)
		return B_INFINITE_TIMEOUT;
	return now + timeout;
}

status_t
WaitLocked(std::unique_lock<std::mutex>& guard, Semaphore& sem, Waiter& waiter, bigtime_t deadline)
{
	while (!waiter.granted && !sem.deleted) {
		if (deadline == B_INFINITE_TIMEOUT) {
			sem.changed.wait(guard);
		} else if (sem.changed.wait_until(guard, ToTimePoint(deadline))
			== std::cv_status::timeout) {
			break;
		}
	}
	if (waiter.granted)
		return B_OK;
	if (sem.deleted)
		return B_BAD_SEM_ID;
	RemoveWaiterLocked(sem, &waiter);
	// Leaving the queue may let smaller requests behind us through.
	GrantLocked(sem);
	return B_TIMED_OUT;
}

} // namespace

sem_id
create_sem(int32 count, const char* name)
{
	if (count < 0)
		return B_BAD_VALUE;
	auto sem = std::make_shared<Semaphore>();
	sem->available = count;
	if (name != nullptr)
		strncpy(sem->name, name, sizeof(sem->name) - 1);

	SemaphoreTable& table = Table();
	std::lock_guard<std::mutex> guard(table.lock);
	// Ids grow and skip live ones after wrapping, so a stale id does not
	// reach a new semaphore.
	for (int32 tries = 0; tries < INT32_MAX; tries++) {
		sem_id id = table.nextId;
		table.nextId = id == INT32_MAX ? 1 : id + 1;
		if (table.semaphores.count(id) == 0) {
			table.semaphores.emplace(id, sem);
			return id;
		}
	}
	return B_NO_MORE_SEMS;
}

status_t
delete_sem(sem_id id)
{
	SemaphoreTable& table = Table();
	std::lock_guard<std::mutex> guard(table.lock);
	std::shared_ptr<Semaphore> sem = FindLocked(table, id);
	if (sem == nullptr)
		return B_BAD_SEM_ID;
	table.semaphores.erase(id);
	sem->deleted = true;
	sem->queue.clear();
	sem->changed.notify_all();
	return B_OK;
}

status_t
acquire_sem(sem_id id)
{
	return acquire_sem_etc(id, 1, 0, 0);
}

status_t
acquire_sem_etc(sem_id id, int32 count, uint32 flags, bigtime_t timeout)
{
	if (count <= 0)
		return B_BAD_VALUE;
	SemaphoreTable& table = Table();
	std::unique_lock<std::mutex> guard(table.lock);
	std::shared_ptr<Semaphore> sem = FindLocked(table, id);
	if (sem == nullptr)
		return B_BAD_SEM_ID;
	if (sem->queue.empty() && sem->available >= count) {
		sem->available -= count;
		return B_OK;
	}
	bigtime_t deadline = Deadline(flags, timeout);
	if (deadline != B_INFINITE_TIMEOUT && deadline <= system_time())
		return (flags & B_ABSOLUTE_TIMEOUT) != 0 ? B_TIMED_OUT : B_WOULD_BLOCK;

	Waiter waiter;
	waiter.count = count;
	sem->queue.push_back(&waiter);
	return WaitLocked(guard, *sem, waiter, deadline);
}

status_t
release_sem(sem_id id)
{
	return release_sem_etc(id, 1, 0);
}

status_t
release_sem_etc(sem_id id, int32 count, uint32 /*flags*/)
{
	if (count <= 0)
		return B_BAD_VALUE;
	SemaphoreTable& table = Table();
	std::lock_guard<std::mutex> guard(table.lock);
	std::shared_ptr<Semaphore> sem = FindLocked(table, id);
	if (sem == nullptr)
		return B_BAD_SEM_ID;
	if (sem->available > INT32_MAX - (int64)count)
		return B_BAD_VALUE;
	sem->available += count;
	GrantLocked(*sem);
	return B_OK;
}

status_t
get_sem_count(sem_id id, int32* threadCount)
{
	if (threadCount == nullptr)
		return B_BAD_VALUE;
	SemaphoreTable& table = Table();
	std::lock_guard<std::mutex> guard(table.lock);
	std::shared_ptr<Semaphore> sem = FindLocked(table, id);
	if (sem == nullptr)
		return B_BAD_SEM_ID;
	// As on the platform: the free count, or minus what the queue waits for.
	int64 waiting = 0;
	for (const Waiter* waiter : sem->queue)
		waiting += waiter->count;
	int64 count = sem->available - waiting;
	*threadCount = (int32)(count < INT32_MIN ? INT32_MIN : count);
	return B_OK;
}
