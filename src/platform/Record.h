#pragma once
// A save record: a tree of ordered dictionaries, lists, texts, booleans and
// integers, built by saveables and written as JSON text by WriteJson.
// Dictionaries keep insertion order; building one costs a vector push per
// member.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

class Record {
public:
    using List = std::vector<Record>;
    using Dictionary = std::vector<std::pair<std::string, Record>>;

    Record() : value_(Dictionary{}) {}
    Record(bool b) : value_(b) {}
    Record(int i) : value_(int64_t(i)) {}
    Record(int64_t i) : value_(i) {}
    Record(std::string s) : value_(std::move(s)) {}
    Record(const char* s) : value_(std::string(s)) {}
    static Record MakeDictionary() { return Record(Dictionary{}); }
    static Record MakeList() { return Record(List{}); }

    bool IsDictionary() const { return std::holds_alternative<Dictionary>(value_); }
    bool IsList() const { return std::holds_alternative<List>(value_); }
    bool IsText() const { return std::holds_alternative<std::string>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsInt() const { return std::holds_alternative<int64_t>(value_); }

    // Dictionary: appends a member (keys are not checked for repeats).
    Record& Add(std::string key, Record value);
    // List: appends an item.
    Record& Push(Record value);
    void Reserve(size_t n);

    const Dictionary& Members() const { return std::get<Dictionary>(value_); }
    const List& Items() const { return std::get<List>(value_); }
    const std::string& Text() const { return std::get<std::string>(value_); }
    bool Bool() const { return std::get<bool>(value_); }
    int64_t Int() const { return std::get<int64_t>(value_); }
    // The member with `key`, or null.
    const Record* Find(const std::string& key) const;

private:
    explicit Record(Dictionary d) : value_(std::move(d)) {}
    explicit Record(List l) : value_(std::move(l)) {}
    std::variant<Dictionary, List, std::string, bool, int64_t> value_;
};

// The record as JSON text without any whitespace: members in order, keys
// and texts in quotes, booleans as true/false, integers in plain decimal.
// Quote, backslash and control characters inside keys and texts are escaped
// as JSON requires, so the text always reads back to the same record; other
// characters (letters such as Ș) are written as they are. With
// `addQuoteEscapes` every quote the writer itself puts around keys and
// texts is written as backslash + quote (text meant to sit inside a JSON string).
std::string WriteJson(const Record& record, bool addQuoteEscapes = false);
void AppendJson(std::string& out, const Record& record, bool addQuoteEscapes = false);

}  // namespace Platform
