/*
 * Construction points the engine's log sink at this object, each line logged after that is copied
 * into lines_, and the queries scan that list by substring, level or both.
 */
#include "support/LogCapture.h"

namespace TestSupport {

LogCapture::LogCapture() {
    Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

// The sink captured a bare this, so it is detached before lines_ is destroyed.
LogCapture::~LogCapture() { Engine::Log::SetSink(nullptr); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(Engine::LogLevel level, std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(Engine::LogLevel level) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.level == level) ++n;
    return n;
}

}  // namespace TestSupport
