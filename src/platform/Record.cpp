/*
 * Grows trees of records and writes them as compact JSON. The writers walk a tree depth first,
 * appending to the caller's output, so members and items come out in the order they were added.
 * One overload fills a string, optionally escaped to sit inside another JSON string; the other
 * fills a SaveText, handing shared texts over as pieces and sending the rest through the string
 * overload or the same text escaping.
 */
#include "platform/Record.h"

#include <charconv>

#include "engine/core/Utf8CodePoints.h"

namespace Platform {

// Throws std::bad_variant_access unless this is a dictionary, as a default-made record is. The
// returned reference lets a caller fill a nested value in place, but it points into the vector: a
// later Add that reallocates leaves it dangling.
Record& Record::Add(std::string key, Record value) {
    auto& members = std::get<MemberList>(value_);
    members.emplace_back(std::move(key), std::move(value));
    return members.back().second;
}

// Needs a record made by List(); the reference lasts no longer than one from Add.
Record& Record::Push(Record value) {
    auto& items = std::get<ItemList>(value_);
    items.push_back(std::move(value));
    return items.back();
}

void Record::Reserve(size_t n) {
    if (auto* d = std::get_if<MemberList>(&value_)) d->reserve(n);
    if (auto* l = std::get_if<ItemList>(&value_)) l->reserve(n);
}

// A linear search, so with a repeated key the first one added wins, although the writers put out
// both.
const Record* Record::Find(const std::string& key) const {
    if (!IsDictionary()) return nullptr;
    for (auto& [k, v] : Members())
        if (k == key) return &v;
    return nullptr;
}

namespace {

void AppendQuote(std::string& out, bool addQuoteEscapes) {
    if (addQuoteEscapes) out += '\\';
    out += '"';
}

// Bytes from 0x80 take the careful path too: they must form UTF-8 characters.
bool NeedsEscape(unsigned char c) { return c == '"' || c == '\\' || c < 0x20 || c >= 0x80; }

// Letters such as Ș are written as they are; a byte that is not part of a
// UTF-8 character becomes U+FFFD, since a JSON reader refuses the whole
// document for one such byte and a save must stay readable.
void AppendEscapedText(std::string& out, std::string_view text) {
    static const char* hex = "0123456789abcdef";
    size_t pos = 0;
    while (pos < text.size()) {
        // Plain char may be signed, and then no byte would compare as 0x80 or more.
        unsigned char c = static_cast<unsigned char>(text[pos]);
        char ch = text[pos];
        if (c >= 0x80) {
            size_t start = pos;
            char32_t decoded;
            Engine::Utf8::Next(text, pos, decoded);
            // Next has moved `pos` on. A real character starting at 0x80 or above takes at least
            // two bytes, so a step of one means the byte did not decode.
            if (pos - start == 1) Engine::Utf8::Append(out, Engine::Utf8::kReplacement);  // a stray byte
            else out.append(text.substr(start, pos - start));
            continue;
        }
        ++pos;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
}

void AppendString(std::string& out, const std::string& text, bool addQuoteEscapes) {
    AppendQuote(out, addQuoteEscapes);
    bool plain = true;
    for (char ch : text)
        if (NeedsEscape(static_cast<unsigned char>(ch))) {
            plain = false;
            break;
        }
    if (plain) {
        out += text;
    } else if (!addQuoteEscapes) {
        AppendEscapedText(out, text);
    } else {
        // Two passes: a"b becomes a\"b, then a\\\"b, which unquotes back to the first form. Text
        // without special bytes skips this, as neither pass would change it.
        std::string once;
        AppendEscapedText(once, text);
        AppendEscapedText(out, once);
    }
    AppendQuote(out, addQuoteEscapes);
}

}  // namespace

void AppendJson(std::string& out, const Record& record, bool addQuoteEscapes) {
    if (record.IsDictionary()) {
        out += '{';
        bool first = true;
        for (auto& [key, value] : record.Members()) {
            if (!first) out += ',';
            first = false;
            AppendString(out, key, addQuoteEscapes);
            out += ':';
            AppendJson(out, value, addQuoteEscapes);
        }
        out += '}';
    } else if (record.IsList()) {
        out += '[';
        bool first = true;
        for (auto& item : record.Items()) {
            if (!first) out += ',';
            first = false;
            AppendJson(out, item, addQuoteEscapes);
        }
        out += ']';
    } else if (record.IsText()) {
        AppendString(out, record.Text(), addQuoteEscapes);
    } else if (record.IsBool()) {
        out += record.Bool() ? "true" : "false";
    } else if (record.IsShared()) {
        // Written by the same rules as WrittenJson.
        if (addQuoteEscapes) AppendEscapedText(out, record.SharedText()->Text());
        else out += record.SharedText()->Text();
    } else if (record.IsWrittenJson()) {
        // Written by the same rules without quote escapes; escaping its quotes
        // and backslashes once gives what the quoted form writes.
        if (addQuoteEscapes) AppendEscapedText(out, record.WrittenJsonText());
        else out += record.WrittenJsonText();
    } else {
        // The longest 64-bit integer takes 20 characters with its sign, so the conversion cannot
        // run out of room and `ec` needs no check.
        char buf[24];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, record.Int());
        out.append(buf, end);
    }
}

void AppendJson(SaveText& out, const Record& record) {
    if (record.IsShared()) {
        out.Append(record.SharedText());
    } else if (record.IsDictionary()) {
        out.Tail() += '{';
        bool first = true;
        for (auto& [key, value] : record.Members()) {
            // Used only before the recursive call, which may append a shared text to `out`; the
            // tail is asked for again afterwards.
            std::string& tail = out.Tail();
            if (!first) tail += ',';
            first = false;
            AppendString(tail, key, false);
            tail += ':';
            AppendJson(out, value);
        }
        out.Tail() += '}';
    } else if (record.IsList()) {
        out.Tail() += '[';
        bool first = true;
        for (auto& item : record.Items()) {
            if (!first) out.Tail() += ',';
            first = false;
            AppendJson(out, item);
        }
        out.Tail() += ']';
    } else {
        // Texts, booleans, integers and ready-written JSON end up here.
        AppendJson(out.Tail(), record);
    }
}

void AppendJsonString(std::string& out, const std::string& text, bool addQuoteEscapes) {
    AppendString(out, text, addQuoteEscapes);
}

// A dictionary holding a = 1 gives {"a":1}, or {\"a\":1} with quote escapes.
std::string WriteJson(const Record& record, bool addQuoteEscapes) {
    std::string out;
    AppendJson(out, record, addQuoteEscapes);
    return out;
}

}  // namespace Platform
