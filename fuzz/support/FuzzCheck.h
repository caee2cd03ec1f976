#pragma once
// A property a fuzz target insists on. Unlike assert it stays on in the
// optimised fuzz build, and it aborts so libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

#define LX_FUZZ_CHECK(condition)                                                          \
    do {                                                                                  \
        if (!(condition)) {                                                               \
            std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                 \
        }                                                                                 \
    } while (0)
