#pragma once
// Captions joined from authored words by a positional format string, so a
// language can put the words in its own order: "{2} {1} {0}" with
// ("7", "NIVEL", "JOACĂ") reads "JOACĂ NIVEL 7". A "{N}" with no value N
// stays as written.

#include <initializer_list>
#include <string>
#include <vector>

namespace Lexiweave {

inline std::string FormatCaption(const std::string& format, std::initializer_list<std::string> values) {
    const std::vector<std::string> args(values);
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            size_t close = format.find('}', i + 1);
            if (close != std::string::npos && close > i + 1 && close - i <= 3) {
                bool digits = true;
                for (size_t k = i + 1; k < close; ++k) digits = digits && format[k] >= '0' && format[k] <= '9';
                if (digits) {
                    size_t n = std::stoul(format.substr(i + 1, close - i - 1));
                    if (n < args.size()) {
                        out += args[n];
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += format[i];
    }
    return out;
}

}  // namespace Lexiweave
