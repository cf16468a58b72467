#pragma once

// Records the largest single heap request made while a probe is alive, so
// that a test can show that hostile input costs no large allocation.

#include <stddef.h>

class AllocationProbe {
public:
	AllocationProbe();
	~AllocationProbe();

	size_t Largest() const;
};
