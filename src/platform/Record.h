#pragma once
// A save record: a tree of ordered dictionaries, lists, texts, booleans and
// integers, built by saveables and written as JSON text by WriteJson.
// Dictionaries keep insertion order; building one costs a vector push per
// member.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/SaveText.h"

namespace Platform {

class Record {
public:
    using ItemList = std::vector<Record>;
    using MemberList = std::vector<std::pair<std::string, Record>>;

    Record() : value_(MemberList{}) {}  // an empty dictionary
    Record(bool b) : value_(b) {}
    // Any integer type (int, size_t, a char16_t grid code …) is stored as a 64-bit integer.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Record(T i) : value_(int64_t(i)) {}
    Record(std::string s) : value_(std::move(s)) {}
    Record(std::string_view s) : value_(std::string(s)) {}
    Record(const char* s) : value_(std::string(s)) {}
    static Record Dictionary() { return Record(MemberList{}); }
    static Record List() { return Record(ItemList{}); }
    static Record MakeDictionary() { return Dictionary(); }
    // Text a saveable has already written as JSON (with the writer's rules
    // below, e.g. by its own direct writer); written out as it is. Cheaper
    // than a tree for large records.
    static Record Json(std::string jsonText) { return Record(WrittenJson{std::move(jsonText)}); }
    static Record MakeList() { return List(); }
    // Text a saveable shares with the save's writer thread instead of writing
    // it out (see SaveText): a save point then costs what changed, not the
    // whole record. Written out as its bytes.
    static Record Shared(std::shared_ptr<const SharedJson> text) { return Record(std::move(text)); }

    bool IsDictionary() const { return std::holds_alternative<MemberList>(value_); }
    bool IsList() const { return std::holds_alternative<ItemList>(value_); }
    bool IsText() const { return std::holds_alternative<std::string>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsInt() const { return std::holds_alternative<int64_t>(value_); }
    bool IsWrittenJson() const { return std::holds_alternative<WrittenJson>(value_); }
    bool IsShared() const { return std::holds_alternative<std::shared_ptr<const SharedJson>>(value_); }

    // Dictionary: appends a member (keys are not checked for repeats).
    Record& Add(std::string key, Record value);
    // List: appends an item.
    Record& Push(Record value);
    void Reserve(size_t n);

    // Typed access; asking a record for a kind it is not throws std::bad_variant_access.
    const MemberList& Members() const { return std::get<MemberList>(value_); }
    const ItemList& Items() const { return std::get<ItemList>(value_); }
    const std::string& Text() const { return std::get<std::string>(value_); }
    bool Bool() const { return std::get<bool>(value_); }
    int64_t Int() const { return std::get<int64_t>(value_); }
    const std::string& WrittenJsonText() const { return std::get<WrittenJson>(value_).text; }
    const std::shared_ptr<const SharedJson>& SharedText() const { return std::get<std::shared_ptr<const SharedJson>>(value_); }
    // The member with `key`, or null.
    const Record* Find(const std::string& key) const;

private:
    struct WrittenJson {
        std::string text;
    };
    explicit Record(MemberList d) : value_(std::move(d)) {}
    explicit Record(ItemList l) : value_(std::move(l)) {}
    explicit Record(WrittenJson j) : value_(std::move(j)) {}
    explicit Record(std::shared_ptr<const SharedJson> s) : value_(std::move(s)) {}
    std::variant<MemberList, ItemList, std::string, bool, int64_t, WrittenJson, std::shared_ptr<const SharedJson>> value_;
};

// The record as JSON text without any whitespace: members in order, keys
// and texts in quotes, booleans as true/false, integers in plain decimal.
// Quote, backslash and control characters inside keys and texts are escaped
// as JSON requires, so the text always reads back to the same record; other
// characters (letters such as Ș) are written as they are, and a byte that is
// not UTF-8 as U+FFFD, so one bad text cannot make the file unreadable. With
// `addQuoteEscapes` the whole text is meant to sit inside a JSON string:
// every quote the writer itself puts around keys and texts is written as
// backslash + quote, and the escapes inside texts are escaped once more, so
// unquoting the string gives back the plain JSON text.
std::string WriteJson(const Record& record, bool addQuoteEscapes = false);
void AppendJson(std::string& out, const Record& record, bool addQuoteEscapes = false);
// The same bytes as pieces for the writer thread: shared texts stay shared.
void AppendJson(SaveText& out, const Record& record);
// One text as WriteJson writes it: in quotes, escaped as above.
void AppendJsonString(std::string& out, const std::string& text, bool addQuoteEscapes = false);

}  // namespace Platform
