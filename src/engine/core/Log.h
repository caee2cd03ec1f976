#pragma once
// The engine's log: plain lines to stderr at three levels. Tests install a
// capture to read what was logged.

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Receives every line instead of stderr while set; nullptr restores stderr.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void SetSink(Sink sink);
    // Drops info lines from stderr (tools and benchmarks); sinks still get them.
    static void SetQuiet(bool quiet);

    // Text that came from outside (a file, a download, the command line) as
    // it may stand in a log line: cut after kMaxEchoed characters, with "…"
    // where it was cut, and control characters shown as '?' so that a
    // crafted file cannot forge lines of its own.
    static std::string Echo(std::string_view text);
    static constexpr std::size_t kMaxEchoed = 200;
};

const char* ToString(LogLevel level);

}  // namespace Engine
