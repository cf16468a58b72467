#pragma once

// Kernel services: semaphores, threads and time.

#include "SupportDefs.h"

typedef int32 sem_id;
typedef int32 thread_id;
typedef int32 (*thread_func)(void* data);

enum {
	B_OS_NAME_LENGTH = 32,
};

// Flags of acquire_sem_etc and release_sem_etc.
enum {
	B_CAN_INTERRUPT = 0x01,
	B_DO_NOT_RESCHEDULE = 0x02,
	B_TIMEOUT = 0x08,
	B_RELATIVE_TIMEOUT = 0x08,
	B_ABSOLUTE_TIMEOUT = 0x10,
};

enum {
	B_LOW_PRIORITY = 5,
	B_NORMAL_PRIORITY = 10,
	B_DISPLAY_PRIORITY = 15,
	B_URGENT_DISPLAY_PRIORITY = 20,
	B_REAL_TIME_DISPLAY_PRIORITY = 100,
	B_URGENT_PRIORITY = 110,
	B_REAL_TIME_PRIORITY = 120,
};

_EXPORT sem_id create_sem(int32 count, const char* name);
_EXPORT status_t delete_sem(sem_id sem);
_EXPORT status_t acquire_sem(sem_id sem);
_EXPORT status_t acquire_sem_etc(sem_id sem, int32 count, uint32 flags, bigtime_t timeout);
_EXPORT status_t release_sem(sem_id sem);
_EXPORT status_t release_sem_etc(sem_id sem, int32 count, uint32 flags);
_EXPORT status_t get_sem_count(sem_id sem, int32* threadCount);

_EXPORT thread_id spawn_thread(thread_func function, const char* name, int32 priority, void* data);
_EXPORT status_t resume_thread(thread_id thread);
_EXPORT status_t wait_for_thread(thread_id thread, status_t* returnValue);
// With a null name, the calling thread's id; otherwise the id of the thread
// spawned under that name, or B_NAME_NOT_FOUND.
_EXPORT thread_id find_thread(const char* name);
// Ends the calling thread; wait_for_thread then returns this value.
_EXPORT void exit_thread(status_t returnValue);
_EXPORT status_t rename_thread(thread_id thread, const char* newName);
// Priorities are recorded only; returns the previous one or an error.
_EXPORT status_t set_thread_priority(thread_id thread, int32 newPriority);

_EXPORT status_t snooze(bigtime_t microseconds);
// Microseconds since an arbitrary start, monotonic.
_EXPORT bigtime_t system_time();
