#pragma once
// Small pieces the scene benchmarks share.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/io/DataFolder.h"

namespace BenchSupport {

// LX_BENCH_ITERATIONS fixes the iteration count, so a callgrind run counts the same frames every time.
inline void FixedIterations(benchmark::internal::Benchmark* b) {
    if (const char* n = std::getenv("LX_BENCH_ITERATIONS")) b->Iterations(std::atoll(n));
}

// A data folder of its own (under /tmp, named after `prefix`), so the scenes' saves never touch the player's.
struct ScratchDataFolder {
    std::filesystem::path path;
    explicit ScratchDataFolder(const std::string& prefix) {
        std::string pattern = "/tmp/" + prefix + "-XXXXXX";
        if (mkdtemp(pattern.data())) path = pattern;
        Engine::DataFolder::SetRoot(path);
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;
    ~ScratchDataFolder() {
        Engine::DataFolder::SetRoot({});
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace BenchSupport
