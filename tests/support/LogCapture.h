#pragma once
// Collects every log line while alive, so tests can assert on what was logged.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace TestSupport {

class LogCapture {
public:
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // Some line at `level` contains `fragment`.
    bool Contains(std::string_view fragment) const;
    bool Contains(Engine::LogLevel level, std::string_view fragment) const;
    int Count(Engine::LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

}  // namespace TestSupport
