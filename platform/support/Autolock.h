#pragma once

// Holds a lock for the lifetime of a scope. Works with a BLocker and with
// any object that offers `bool Lock()` and `void Unlock()` (loopers,
// windows), without this header knowing their classes.

#include "Locker.h"

class _EXPORT BAutolock {
public:
	BAutolock(BLocker* locker) { _Attach(locker); }

	BAutolock(BLocker& locker) { _Attach(&locker); }

	template <typename Lockable> BAutolock(Lockable* object) { _Attach(object); }

	template <typename Lockable> BAutolock(Lockable& object) { _Attach(&object); }

	~BAutolock() { Unlock(); }

	bool IsLocked() const { return fLocked; }

	void Unlock()
	{
		if (fLocked)
			fUnlock(fObject);
		fLocked = false;
	}

private:
	BAutolock(const BAutolock&) = delete;
	BAutolock& operator=(const BAutolock&) = delete;

	template <typename Lockable> void _Attach(Lockable* object)
	{
		if (object == nullptr)
			return;
		fObject = object;
		fUnlock = [](void* target) { static_cast<Lockable*>(target)->Unlock(); };
		fLocked = object->Lock();
	}

	void* fObject = nullptr;
	void (*fUnlock)(void*) = nullptr;
	bool fLocked = false;
};
