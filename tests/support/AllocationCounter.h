#pragma once
// Counts calls of the global operator new made on one thread while a counter
// lives on it, so a test can show that a warm frame allocates nothing while
// the game's own threads (the dictionary's loader, the save writer) go on
// with their work. Linking this replaces the global operator new of the test
// program (counting is off on a thread without a counter), so a test program
// must not define its own.

namespace TestSupport {

class AllocationCounter {
public:
    // Counts on the thread that makes it; Count and Reset belong there too.
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // This thread's allocations since this counter was made (or last reset).
    long Count() const;
    void Reset();

private:
    long start_;
};

}  // namespace TestSupport
