/*
 * The operators new below all go through CountedAlloc, which raises a per-thread running total
 * while a counter lives on that thread; each AllocationCounter just subtracts the total it started
 * from.
 */
#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
// Plain thread-local integers: reading them needs no initialiser, so they
// are safe inside operator new on any thread.
thread_local int tCounters = 0;
// Never set back to zero, so nested counters can share it: one made at 5 reads 3 once the total is
// 8.
thread_local long tAllocations = 0;

void* CountedAlloc(std::size_t size) noexcept {
    if (tCounters > 0) ++tAllocations;
    // malloc(0) may return null, which the throwing form would take for exhausted memory, so a
    // zero size asks for one byte.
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
// Memory from malloc must go back through free, so the deletes are replaced along with the news.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace TestSupport {

// A depth rather than a flag, so an inner counter's end leaves the outer one counting.
AllocationCounter::AllocationCounter() : start_(tAllocations) { ++tCounters; }
AllocationCounter::~AllocationCounter() { --tCounters; }
long AllocationCounter::Count() const { return tAllocations - start_; }
void AllocationCounter::Reset() { start_ = tAllocations; }

}  // namespace TestSupport
