#pragma once
// Fuzz inputs are mostly broken files, and every one of them is logged; the
// lines would drown libFuzzer's own output and slow each run down.

#include "engine/core/Log.h"

namespace Fuzz {

inline void QuietLog() {
    static bool done = [] {
        Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)done;
}

}  // namespace Fuzz
