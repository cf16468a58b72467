#pragma once

// A thread of its own that runs the tasks handed to it one at a time, in
// order. Handing a task waits until the thread is done with the one
// before, so at most one task is held at once. A task that fails stops the
// thread taking more: every later Hand and Wait returns false.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class TaskThread {
public:
	TaskThread();
	// Waits for the task in hand, then ends the thread.
	~TaskThread();

	// Waits until the thread is free and gives it task; false, the task
	// dropped unrun, once a task has failed.
	bool Hand(std::function<bool()> task);
	// Waits until the thread is free; false once a task has failed.
	bool Wait();
	// Whether the thread is running a task.
	bool Busy() const;
	bool Failed() const;

private:
	TaskThread(const TaskThread&) = delete;
	TaskThread& operator=(const TaskThread&) = delete;

	void Run();

	// Shared with the thread, under fLock.
	mutable std::mutex fLock;
	std::condition_variable fChanged;
	std::function<bool()> fTask;
	bool fBusy = false;
	bool fFailed = false;
	bool fQuit = false;
	std::thread fThread;
};
