#pragma once
// A forward reader over JSON text that checks the text as it goes, for
// files too large to turn into a tree first (a save with thousands of level
// records, a catalogue of thousands of levels). It accepts exactly what
// JsonReader::Parse accepts: strict JSON (no comments, no trailing commas,
// nothing after the value but whitespace, a UTF-8 byte-order mark allowed at
// the start), texts in valid UTF-8 with JSON's escapes and paired
// surrogates, and nesting at most JsonReader::MaxDepth deep. Long runs of
// small integers in arrays (a board's character codes) and of plain text are
// checked many bytes at a time.
//
// Walking an object:
//     if (!scan.BeginObject()) ...;
//     std::string_view key;
//     while (scan.NextKey(key)) { if (key == "levels") ... else scan.SkipValue(); }
//     if (scan.Failed()) ...;
// and an array: `BeginArray()` then `while (scan.NextItem()) { read one value }`.
// Every call after a failure does nothing and returns false; Error() says
// what was wrong and at which byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class JsonScanner {
public:
    explicit JsonScanner(std::string_view text);

    // The next byte after whitespace ('\0' at the end of the text).
    char Peek();
    // The offset of the next byte (before whitespace is skipped).
    size_t Offset() const { return size_t(p_ - begin_); }
    // The text from `from` to the current offset.
    std::string_view Since(size_t from) const { return std::string_view(begin_ + from, size_t(p_ - begin_) - from); }

    bool BeginObject();
    // The next member's key, raw (as written between its quotes: escapes
    // left as they are) and the colon after it; false at the closing brace
    // (consumed) or on a failure. The caller then reads or skips the value.
    bool NextKey(std::string_view& rawKey);
    bool BeginArray();
    // True when another item follows (the caller then reads or skips it);
    // false at the closing bracket (consumed) or on a failure.
    bool NextItem();

    // A text, its escapes undone.
    bool ReadString(std::string& out);
    // A text as written between its quotes (checked, escapes left as they are).
    bool ReadRawString(std::string_view& raw);
    // A number's text as written (checked).
    bool ReadNumber(std::string_view& raw);
    bool ReadBool(bool& out);
    // Any value, checked and passed over.
    bool SkipValue();
    // Only whitespace is left (a failure otherwise).
    bool Finish();

    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }

    // `raw` (a raw text from ReadRawString or NextKey) with its escapes
    // undone; raw texts come out of the scanner checked.
    static std::string Unescape(std::string_view raw);

private:
    bool Fail(const char* what);
    void SkipSpace();
    bool Open(bool isObject);
    bool ScanString(std::string_view& raw);
    bool ScanNumber();
    bool ScanLiteral(std::string_view word);
    bool SkipScalar();
    bool SkipNumberRun();
    bool CloseAfterValue(size_t depth);

    const char* begin_;
    const char* p_;
    const char* end_;
    // The open containers, innermost last: true for an object. `arraysOnTop_`
    // counts, for each, the arrays at the top of the stack down to it.
    std::vector<bool> objects_;
    std::vector<uint16_t> arraysOnTop_;
    bool first_ = false;  // the container just opened has had no item yet
    bool failed_ = false;
    std::string error_;
};

}  // namespace Platform
