#include "word/model/LevelIdScan.h"

namespace Lexiweave {

std::string ScanLevelId(std::string_view text) {
    // Walk the top-level object only: skip nested objects, arrays and strings.
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '"') {
            size_t start = i + 1;
            size_t j = start;
            while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
            if (j >= text.size()) return "";
            std::string_view key = text.substr(start, j - start);
            i = j;
            if (depth != 1 || key != "id") continue;
            size_t k = j + 1;
            while (k < text.size() && (text[k] == ' ' || text[k] == '\t' || text[k] == '\n' || text[k] == '\r')) ++k;
            if (k >= text.size() || text[k] != ':') continue;  // "id" was a value, not a key
            ++k;
            while (k < text.size() && (text[k] == ' ' || text[k] == '\t' || text[k] == '\n' || text[k] == '\r')) ++k;
            if (k >= text.size() || text[k] != '"') return "";
            size_t v = k + 1, e = v;
            while (e < text.size() && text[e] != '"') {
                if (text[e] == '\\') return "";  // escapes: leave it to the real parser
                ++e;
            }
            return e < text.size() ? std::string(text.substr(v, e - v)) : "";
        }
    }
    return "";
}

}  // namespace Lexiweave

namespace Lexiweave {
namespace {
bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
}  // namespace

bool MayHaveTopLevelKey(std::string_view text, std::span<const std::string_view> keys) {
    size_t i = 0;
    if (text.starts_with("\xEF\xBB\xBF")) i = 3;  // the reader skips a byte-order mark too
    while (i < text.size() && IsJsonSpace(text[i])) ++i;
    if (i >= text.size() || text[i] != '{') return false;
    int depth = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0) return false;  // the end of the top-level object
        } else if (c == '"') {
            size_t start = i + 1, j = start;
            bool escaped = false;
            while (j < text.size() && text[j] != '"') {
                escaped = escaped || text[j] == '\\';
                j += text[j] == '\\' ? 2 : 1;
            }
            if (j >= text.size()) return true;  // cut short: leave it to the parser
            i = j;
            if (depth != 1) continue;
            size_t k = j + 1;
            while (k < text.size() && IsJsonSpace(text[k])) ++k;
            if (k >= text.size() || text[k] != ':') continue;  // a value, not a key
            if (escaped) return true;
            std::string_view key = text.substr(start, j - start);
            for (std::string_view wanted : keys)
                if (key == wanted) return true;
        }
    }
    return true;  // unbalanced: leave it to the parser
}

}  // namespace Lexiweave
