#include "quiz/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Brainfair {

std::string NumberText(float value) {
    if (value == 0) return "0";  // also -0
    char buffer[64];
    if (std::isfinite(value) && std::fabs(value) < 1e15f && value == std::trunc(value)) {
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
        return std::string(buffer, end);
    }
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
    // An older C++ library (the web build's) has no floating-point to_chars:
    // the fewest digits that read back as the same float.
    if (!std::isfinite(value)) return std::string();
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, double(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return std::string(buffer);
#else
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
#endif
}

}  // namespace Brainfair
