#include "platform/JsonScanner.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Utf8CodePoints.h"
#include "platform/JsonReader.h"
#include "platform/JsonTokens.h"

namespace Platform {

using namespace JsonTokens;

static_assert(JsonScanner::kMaxDepth == JsonReader::MaxDepth);

JsonScanner::JsonScanner(std::string_view text)
    : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {
    if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0) p_ += 3;
}

bool JsonScanner::Fail(const char* what) { return FailAt(p_, what); }

JsonScanner JsonScanner::PartAt(size_t offset) const {
    JsonScanner part = *this;
    part.p_ = begin_ + offset;
    part.first_ = true;
    return part;
}

bool JsonScanner::FailAt(const char* p, const char* what) {
    if (!failed_) {
        p_ = p;
        failed_ = true;
        // The text from there, cut short, so that a log line shows what was wrong.
        const std::string_view rest(p, size_t(end_ - p));
        error_ = std::string(what) + " at byte " + std::to_string(Offset()) +
                 (rest.empty() ? std::string(" (the end)") : ": " + Engine::Log::Echo(rest.substr(0, Engine::Log::kMaxEchoed + 1)));
    }
    return false;
}

void JsonScanner::SkipSpace() {
    while (p_ < end_ && IsSpace(*p_)) ++p_;
}

char JsonScanner::Peek() {
    SkipSpace();
    return p_ < end_ && !failed_ ? *p_ : '\0';
}

bool JsonScanner::Open(bool isObject) {
    if (depth_ >= kMaxDepth) return Fail("nested deeper than 512 levels");
    ++depth_;
    isObject_[depth_] = isObject;
    arrays_[depth_] = isObject ? 0 : uint16_t(arrays_[depth_ - 1] + 1);
    ++p_;
    first_ = true;
    return true;
}

void JsonScanner::Close() {
    ++p_;
    --depth_;
    first_ = false;
}

bool JsonScanner::BeginObject() {
    if (Peek() != '{') return failed_ ? false : Fail("expected an object");
    return Open(true);
}

bool JsonScanner::BeginArray() {
    if (Peek() != '[') return failed_ ? false : Fail("expected an array");
    return Open(false);
}

bool JsonScanner::EnterObject() {
    if (Peek() == '{') return Open(true);
    SkipValue();
    return false;
}

bool JsonScanner::EnterArray() {
    if (Peek() == '[') return Open(false);
    SkipValue();
    return false;
}

bool JsonScanner::NextKey(std::string_view& key) {
    if (failed_) return false;
    if (depth_ == 0 || !isObject_[depth_]) return Fail("not in an object");
    SkipSpace();
    if (p_ < end_ && *p_ == '}') {
        Close();
        return false;
    }
    if (!first_) {
        if (p_ >= end_ || *p_ != ',') return Fail("expected ',' or '}'");
        ++p_;
        SkipSpace();
    }
    first_ = false;
    if (const char* error = ScanString(p_, end_, key)) return Fail(error);
    if (key.find('\\') != std::string_view::npos) {
        key_ = Unescape(key);
        key = key_;
    }
    SkipSpace();
    if (p_ >= end_ || *p_ != ':') return Fail("expected ':'");
    ++p_;
    return true;
}

bool JsonScanner::NextItem() {
    if (failed_) return false;
    if (depth_ == 0 || isObject_[depth_]) return Fail("not in an array");
    SkipSpace();
    if (p_ < end_ && *p_ == ']') {
        Close();
        return false;
    }
    if (!first_) {
        if (p_ >= end_ || *p_ != ',') return Fail("expected ',' or ']'");
        ++p_;
    }
    first_ = false;
    return true;
}

bool JsonScanner::ReadRawString(std::string_view& raw) {
    if (failed_) return false;
    SkipSpace();
    if (const char* error = ScanString(p_, end_, raw)) return Fail(error);
    return true;
}

bool JsonScanner::ReadString(std::string& out) {
    std::string_view raw;
    if (!ReadRawString(raw)) return false;
    out = raw.find('\\') == std::string_view::npos ? std::string(raw) : Unescape(raw);
    return true;
}

bool JsonScanner::ReadNumber(std::string_view& raw) {
    if (failed_) return false;
    SkipSpace();
    const char* start = p_;
    if (const char* error = ScanNumber(p_, end_)) return Fail(error);
    raw = std::string_view(start, size_t(p_ - start));
    return true;
}

bool JsonScanner::ReadBool(bool& out) {
    if (failed_) return false;
    SkipSpace();
    if (p_ < end_ && *p_ == 't' && !ScanLiteral(p_, end_, "true")) return out = true, true;
    if (p_ < end_ && *p_ == 'f' && !ScanLiteral(p_, end_, "false")) return out = false, true;
    return Fail("expected true or false");
}

bool JsonScanner::ReadAsText(std::string& out) {
    out.clear();
    const char c = Peek();
    if (failed_) return false;
    if (c == '"') return ReadString(out);
    if (c == 't' || c == 'f') {
        bool value = false;
        if (!ReadBool(value)) return false;
        out = value ? "true" : "false";
        return true;
    }
    if (c != '-' && !IsDigit(c)) return SkipValue();
    std::string_view number;
    if (!ReadNumber(number)) return false;
    if (number.find_first_of(".eE") == std::string_view::npos) {
        const char* last = number.data() + number.size();
        if (number[0] == '-') {
            // A negative one reads as the digits of its value ("-0" as "0").
            int64_t value = 0;
            if (std::from_chars(number.data(), last, value).ec == std::errc()) return out = std::to_string(value), true;
        } else {
            // JSON writes no leading zeros, so the digits are the value's own.
            uint64_t value = 0;
            if (std::from_chars(number.data(), last, value).ec == std::errc()) return out.assign(number), true;
        }
    }
    if (std::optional<JsonNode> node = JsonReader::Parse(number)) out = node->Text();
    return true;
}

bool JsonScanner::ReadAsInt(int64_t& out) {
    out = 0;
    const char c = Peek();
    if (failed_) return false;
    if (c != '-' && !IsDigit(c)) return SkipValue();
    std::string_view number;
    if (!ReadNumber(number)) return false;
    if (number.find_first_of(".eE") == std::string_view::npos) {
        const char* last = number.data() + number.size();
        if (number[0] == '-') {
            if (std::from_chars(number.data(), last, out).ec == std::errc()) return true;
        } else {
            uint64_t value = 0;
            if (std::from_chars(number.data(), last, value).ec == std::errc()) {
                out = value > uint64_t(INT64_MAX) ? INT64_MAX : int64_t(value);
                return true;
            }
        }
    }
    out = 0;
    if (std::optional<JsonNode> node = JsonReader::Parse(number)) out = node->Int();
    return true;
}

bool JsonScanner::Finish() {
    if (failed_) return false;
    SkipSpace();
    // A zero byte ends the text for the tree reader too (a file padded with
    // zeros after a crash still reads); anything else after the value does not.
    if (p_ != end_ && *p_ != '\0') return Fail("text after the end of the value");
    return true;
}

// One value passed over with its position and depth in a Skip of their
// own, token by token: a save's records are mostly short tokens, so the cost
// per token is what counts.
struct JsonScanner::Skip {
    const char* p;
    const char* end;
    int depth;
    const char* error = nullptr;
    void Space() {
        while (p < end && IsSpace(*p)) ++p;
    }
    SkipStep Failed(const char* what) {
        error = what;
        return SkipStep::Failed;
    }
};

LX_JSON_INLINE JsonScanner::SkipStep JsonScanner::SkipKey(Skip& s) {
    s.Space();
    std::string_view ignored;
    if ((s.error = ScanString(s.p, s.end, ignored))) return SkipStep::Failed;
    s.Space();
    if (s.p >= s.end || *s.p != ':') return s.Failed("expected ':'");
    ++s.p;
    return SkipStep::Value;
}

// At '{' or '[': an empty one is a whole value; an object's first key is read.
LX_JSON_INLINE JsonScanner::SkipStep JsonScanner::SkipOpen(Skip& s, char c) {
    if (s.depth >= kMaxDepth) return s.Failed("nested deeper than 512 levels");
    ++s.depth;
    isObject_[s.depth] = c == '{';
    arrays_[s.depth] = c == '{' ? 0 : uint16_t(arrays_[s.depth - 1] + 1);
    ++s.p;
    s.Space();
    if (s.p < s.end && *s.p == (c == '{' ? '}' : ']')) {
        ++s.p;
        --s.depth;
        return SkipStep::After;
    }
    return c == '{' ? SkipKey(s) : SkipStep::Value;
}

// "true", "null" and "false", four bytes compared at once: most of a save's flags.
LX_JSON_INLINE JsonScanner::SkipStep JsonScanner::SkipWord(Skip& s, char c) {
    const size_t skip = c == 'f' ? 1 : 0;
    uint32_t word = 0, expected = 0;
    if (size_t(s.end - s.p) >= 4 + skip) std::memcpy(&word, s.p + skip, 4);
    std::memcpy(&expected, c == 't' ? "true" : c == 'n' ? "null" : "alse", 4);
    if (word != expected) return s.Failed("an unknown word");
    s.p += 4 + skip;
    return SkipStep::After;
}

LX_JSON_INLINE JsonScanner::SkipStep JsonScanner::SkipOne(Skip& s) {
    s.Space();
    if (s.p >= s.end) return s.Failed("a value is missing");
    const char c = *s.p;
    if (c == '{' || c == '[') return SkipOpen(s, c);
    if (c == '"') {
        std::string_view ignored;
        if ((s.error = ScanString(s.p, s.end, ignored))) return SkipStep::Failed;
        return SkipStep::After;
    }
    if (c == 't' || c == 'n' || c == 'f') return SkipWord(s, c);
    if (s.depth > 0 && !isObject_[s.depth] && IsDigit(c)) {
        const char* before = s.p;
        SkipNumberRun(s.p, s.end, s.depth, isObject_, arrays_);
        if (s.p != before) return SkipStep::Value;
    }
    if ((s.error = ScanNumber(s.p, s.end))) return SkipStep::Failed;
    return SkipStep::After;
}

// After a value: closes what ends here, then passes the comma (and an object's next key).
LX_JSON_INLINE JsonScanner::SkipStep JsonScanner::SkipAfter(Skip& s, int base) {
    for (;;) {
        if (s.depth == base) return SkipStep::Done;
        s.Space();
        if (s.p >= s.end) return s.Failed("an array or object is not closed");
        if (*s.p == ',') break;
        if (*s.p != (isObject_[s.depth] ? '}' : ']'))
            return s.Failed(isObject_[s.depth] ? "expected ',' or '}'" : "expected ',' or ']'");
        ++s.p;
        --s.depth;
    }
    ++s.p;
    return isObject_[s.depth] ? SkipKey(s) : SkipStep::Value;
}

bool JsonScanner::SkipValue() {
    if (failed_) return false;
    Skip s{p_, end_, depth_};
    SkipStep step = SkipStep::Value;
    while (step == SkipStep::Value || step == SkipStep::After)
        step = step == SkipStep::Value ? SkipOne(s) : SkipAfter(s, depth_);
    if (step == SkipStep::Failed) {
        depth_ = s.depth;
        return FailAt(s.p, s.error);
    }
    p_ = s.p;
    first_ = false;
    return true;
}

std::string JsonScanner::Unescape(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 >= raw.size()) {
            out += raw[i];
            continue;
        }
        const char e = raw[++i];
        switch (e) {
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                // Checked by the scanner: four hex digits, and a high surrogate is followed by "\\u" and a low one.
                uint32_t cp = uint32_t(Hex4(raw.data() + i + 1));
                i += 4;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    const uint32_t low = uint32_t(Hex4(raw.data() + i + 3));
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
                Engine::Utf8::Append(out, char32_t(cp));
                break;
            }
            default: out += e; break;
        }
    }
    return out;
}

}  // namespace Platform
