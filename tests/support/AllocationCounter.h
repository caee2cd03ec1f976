#pragma once
// Counts calls of the global operator new while a counter is alive, so a test
// can show that a warm frame allocates nothing. Linking this replaces the
// global operator new of the test program (counting is off unless a counter
// exists), so a test program must not define its own.

namespace TestSupport {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Allocations since this counter was made (or last reset).
    long Count() const;
    void Reset();

private:
    long start_;
};

}  // namespace TestSupport
