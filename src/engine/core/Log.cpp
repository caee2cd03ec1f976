/*
 * Sends each line to the installed sink, or to stderr when there is none. One mutex guards both
 * the sink and the writing, so lines from different threads do not mix. Echo prepares outside text
 * before it is logged.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine {
namespace {
// Built on first use, so logging also works while other static objects are being initialised.
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
bool gQuiet = false;
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    // The lock is held while the sink runs, so a sink must not log or call SetSink itself.
    std::lock_guard lock(LogMutex());
    if (CurrentSink()) {
        CurrentSink()(level, message);
        return;
    }
    if (gQuiet && level == LogLevel::Info) return;
    // The explicit length is needed because a string_view need not end in a null byte.
    std::fprintf(stderr, "%s: %.*s\n", ToString(level), int(message.size()), message.data());
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(LogMutex());
    CurrentSink() = std::move(sink);
}

void Log::SetQuiet(bool quiet) { gQuiet = quiet; }

std::string Log::Echo(std::string_view text) {
    std::string echoed;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        // A UTF-8 continuation byte belongs to the character before it.
        bool starts = (byte & 0xC0) != 0x80;
        // Counting only starting bytes means the cut comes at the 201st character, after every
        // byte of the 200th is copied.
        if (starts && characters++ == kMaxEchoed) {
            echoed += "…";
            break;
        }
        echoed += (byte < 0x20 || byte == 0x7f) ? '?' : text[i];
    }
    return echoed;
}

}  // namespace Engine
