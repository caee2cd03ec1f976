#include "quiz/NumberText.h"

#include <charconv>
#include <cmath>

namespace Brainfair {

std::string NumberText(float value) {
    if (value == 0) return "0";  // also -0
    char buffer[64];
    if (std::isfinite(value) && std::fabs(value) < 1e15f && value == std::trunc(value)) {
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
        return std::string(buffer, end);
    }
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

}  // namespace Brainfair
