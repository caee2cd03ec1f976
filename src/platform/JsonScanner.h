#pragma once
// A forward reader over JSON text that checks the text as it goes, for
// files too large to turn into a tree first (a save with thousands of level
// records, a catalogue of thousands of levels). It accepts exactly what
// JsonReader::Parse accepts: strict JSON (no comments, no trailing commas,
// nothing after the value but whitespace or a zero byte and whatever follows
// it, a UTF-8 byte-order mark allowed at the start), texts in valid UTF-8 with JSON's escapes and paired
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
    // The next member's key, its escapes undone (as the tree reader keys
    // it: "lev\u0065ls" is levels), and the colon after it; false at the
    // closing brace (consumed) or on a failure. The caller then reads or
    // skips the value. The view lasts until the next call.
    bool NextKey(std::string_view& key);
    bool BeginArray();
    // Opens the object (the array) here; any other value is passed over
    // instead and the answer is false, for readers to whom a value of
    // another kind reads as an empty one. False too on a failure.
    bool EnterObject();
    bool EnterArray();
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
    // The value here as the tree reader's JsonNode::Text() and Int() read
    // it: a text as it is, true and false as those words (and 0), a number
    // as its digits (and its value), anything else as "" (and 0). A number
    // written with a fraction or an exponent, or beyond 64 bits, is read
    // through the tree reader, so it comes out exactly as there.
    bool ReadAsText(std::string& out);
    bool ReadAsInt(int64_t& out);
    // Any value, checked and passed over.
    bool SkipValue();
    // Only whitespace is left (a failure otherwise).
    bool Finish();

    // For reading a long array in parts on several threads: a scanner over
    // the same text at `offset`, where an item of the array this scanner is
    // in starts (just after its comma), nested as this one is, so that it
    // checks what it reads as this one would; NextItem reads its first item
    // as if the array had just opened.
    JsonScanner PartAt(size_t offset) const;
    // Carries on from where `part` (one of this scanner's parts) stopped.
    void ContinueFrom(const JsonScanner& part) { *this = part; }

    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }

    // `raw` (a raw text from ReadRawString) with its escapes
    // undone; raw texts come out of the scanner checked.
    static std::string Unescape(std::string_view raw);

    // The deepest nesting accepted; the same as JsonReader::MaxDepth.
    static constexpr int kMaxDepth = 512;

private:
    // SkipValue's pieces (see JsonScanner.cpp): what comes next, and the pass's own position.
    enum class SkipStep : uint8_t { Value, After, Done, Failed };
    struct Skip;
    SkipStep SkipOne(Skip& s);
    SkipStep SkipOpen(Skip& s, char c);
    SkipStep SkipWord(Skip& s, char c);
    SkipStep SkipKey(Skip& s);
    SkipStep SkipAfter(Skip& s, int base);

    bool Fail(const char* what);
    bool FailAt(const char* p, const char* what);
    void SkipSpace();
    bool Open(bool isObject);
    void Close();

    const char* begin_;
    const char* p_;
    const char* end_;
    // The open containers: isObject_[d] for the container at depth d (1 is
    // the outermost), and arrays_[d] the number of arrays on top of the
    // stack down to it (0 for an object), which tells how many brackets may
    // close before an object's context is reached.
    int depth_ = 0;
    bool first_ = false;  // the container just opened has had no item yet
    bool failed_ = false;
    uint8_t isObject_[kMaxDepth + 1] = {};
    uint16_t arrays_[kMaxDepth + 1] = {};
    std::string error_;
    std::string key_;  // the last key read, when it had escapes
};

}  // namespace Platform
