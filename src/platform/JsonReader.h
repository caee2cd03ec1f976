#pragma once
// The JSON reader the game reads level files and saves with. A missing key
// (or a value of another kind) reads as the empty value: "" for text, 0 for
// integers, false for booleans, no elements for arrays. A number's text is
// its decimal text. Arrays iterate in file order.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Platform {

class JsonNode {
public:
    JsonNode() = default;

    bool IsMissing() const { return value_ == nullptr; }
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsBool() const;

    // Member by key; empty for a missing key or when this is not an object.
    JsonNode operator[](std::string_view key) const;
    // Element by index; empty when out of range or not an array.
    JsonNode operator[](size_t index) const;
    bool HasKey(std::string_view key) const;

    std::string Text() const;
    int64_t Int() const;
    bool Bool() const;
    // Elements of an array (none when missing or not an array), in order.
    size_t Size() const;
    // The keys of an object in file order (none otherwise).
    std::vector<std::string> Keys() const;
    // The members of an object in file order, each key with its value (none
    // otherwise). Walking these is linear; looking each key up again is not.
    std::vector<std::pair<std::string, JsonNode>> Members() const;
    // This value as compact JSON text ("" when missing).
    std::string Dump() const;

    class ArrayView Array() const;

private:
    friend class JsonReader;
    friend class JsonArrayIterator;
    friend class ArrayView;
    JsonNode(std::shared_ptr<const nlohmann::ordered_json> doc, const nlohmann::ordered_json* value)
        : doc_(std::move(doc)), value_(value) {}
    std::shared_ptr<const nlohmann::ordered_json> doc_;  // keeps the parsed tree alive
    const nlohmann::ordered_json* value_ = nullptr;
};

class JsonArrayIterator {
public:
    JsonArrayIterator(std::shared_ptr<const nlohmann::ordered_json> doc, const nlohmann::ordered_json* array, size_t index)
        : doc_(std::move(doc)), array_(array), index_(index) {}
    JsonNode operator*() const;
    JsonArrayIterator& operator++() {
        ++index_;
        return *this;
    }
    bool operator!=(const JsonArrayIterator& o) const { return index_ != o.index_; }

private:
    std::shared_ptr<const nlohmann::ordered_json> doc_;
    const nlohmann::ordered_json* array_;
    size_t index_;
};

// The elements of an array node, for range-for.
class ArrayView {
public:
    explicit ArrayView(JsonNode node) : node_(std::move(node)) {}
    JsonArrayIterator begin() const;
    JsonArrayIterator end() const;
    size_t size() const { return node_.Size(); }

private:
    JsonNode node_;
};

inline ArrayView JsonNode::Array() const { return ArrayView(*this); }

class JsonReader {
public:
    // The root of the parsed text; none (and the parser's message in `error`)
    // when it is not JSON or nests arrays and objects deeper than MaxDepth,
    // far beyond any level file or save.
    static std::optional<JsonNode> Parse(std::string_view text, std::string* error = nullptr);

    static constexpr int MaxDepth = 512;
};

}  // namespace Platform
