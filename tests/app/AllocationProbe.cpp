/*
 * Replaces the global new and delete operators so that, while a probe is alive, the largest size
 * requested is kept. The flag and the maximum are shared by the whole program, so probes must not
 * overlap: a second one resets the first's figure.
 */
#include "AllocationProbe.h"

#include <atomic>
#include <new>
#include <stdlib.h>

namespace {

std::atomic<bool> sActive{false};
std::atomic<size_t> sLargest{0};

void*
Allocate(size_t size)
{
	if (sActive.load(std::memory_order_relaxed)) {
		size_t seen = sLargest.load(std::memory_order_relaxed);
		// A failed exchange reloads seen, so the loop ends once the stored maximum is at least
		// size.
		while (size > seen && !sLargest.compare_exchange_weak(seen, size)) {
		}
	}
	// malloc(0) may return null, which would pass for exhausted memory.
	void* block = malloc(size == 0 ? 1 : size);
	if (block == nullptr)
		throw std::bad_alloc();
	return block;
}

} // namespace


AllocationProbe::AllocationProbe()
{
	sLargest.store(0);
	sActive.store(true);
}


AllocationProbe::~AllocationProbe()
{
	sActive.store(false);
}


size_t
AllocationProbe::Largest() const
{
	return sLargest.load();
}


void*
operator new(size_t size)
{
	return Allocate(size);
}
void*
operator new[](size_t size)
{
	return Allocate(size);
}
void*
operator new(size_t size, const std::nothrow_t&) noexcept
{
	try {
		return Allocate(size);
	} catch (...) {
		return nullptr;
	}
}
void
operator delete(void* block) noexcept
{
	free(block);
}
void
operator delete[](void* block) noexcept
{
	free(block);
}
void
operator delete(void* block, size_t) noexcept
{
	free(block);
}
void
operator delete[](void* block, size_t) noexcept
{
	free(block);
}
