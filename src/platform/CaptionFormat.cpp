/*
 * Fills caption templates and joins lists, each in one pass that appends to a fresh string, so
 * inserted text is never scanned again.
 */
#include "platform/CaptionFormat.h"

namespace Platform {

std::string FormatCaption(std::string_view format, std::initializer_list<std::string> values) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            // close - i is 2 for {0}, 3 for {12} and 4 for {123}, which stays as written.
            const size_t close = format.find('}', i + 1);
            // At most two digits between the braces: {0} … {99}.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
                size_t n = 0;
                bool digits = true;
                for (size_t k = i + 1; k < close; ++k) {
                    digits = digits && format[k] >= '0' && format[k] <= '9';
                    // Meaningless after a character that is no digit, but then digits is false and
                    // n goes unused.
                    n = n * 10 + size_t(format[k] - '0');
                }
                if (digits && n < values.size()) {
                    out += *(values.begin() + n);
                    i = close;
                    continue;
                }
            }
        }
        out += format[i];
    }
    return out;
}

std::string JoinList(const std::vector<std::string>& items, std::string_view comma, std::string_view conjunction) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        // Two items get the conjunction alone; a single item gets no separator.
        if (i > 0) out += i + 1 == items.size() ? conjunction : comma;
        out += items[i];
    }
    return out;
}

}  // namespace Platform
