/*
 * Routes the global allocation functions to malloc and free, and adds to one total shared by all
 * threads while at least one counter is alive. A counter remembers the total when it is made or
 * reset and reports the difference.
 */
#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// A number and not a flag, so that the end of an inner counter leaves an outer one counting.
std::atomic<int> gCounters{0};
std::atomic<long> gAllocations{0};

void* CountedAlloc(std::size_t size) noexcept {
    if (gCounters.load(std::memory_order_relaxed) > 0) gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the throwing form would take for exhausted memory, so one
    // byte is requested instead.
    return std::malloc(size ? size : 1);
}
void* CountedAllocOrThrow(std::size_t size) {
    if (void* p = CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedAllocOrThrow(size); }
void* operator new[](std::size_t size) { return CountedAllocOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace TestSupport {

AllocationCounter::AllocationCounter() : start_(gAllocations.load()) { ++gCounters; }
AllocationCounter::~AllocationCounter() { --gCounters; }
long AllocationCounter::Count() const { return gAllocations.load() - start_; }
void AllocationCounter::Reset() { start_ = gAllocations.load(); }

}  // namespace TestSupport
