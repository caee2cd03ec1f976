#include "platform/JsonReader.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Platform {

bool JsonNode::IsObject() const { return value_ && value_->is_object(); }
bool JsonNode::IsArray() const { return value_ && value_->is_array(); }
bool JsonNode::IsString() const { return value_ && value_->is_string(); }
bool JsonNode::IsNumber() const { return value_ && value_->is_number(); }
bool JsonNode::IsBool() const { return value_ && value_->is_boolean(); }

JsonNode JsonNode::operator[](std::string_view key) const {
    if (!IsObject()) return {};
    auto it = value_->find(key);
    if (it == value_->end()) return {};
    return JsonNode(doc_, &*it);
}

JsonNode JsonNode::operator[](size_t index) const {
    if (!IsArray() || index >= value_->size()) return {};
    return JsonNode(doc_, &(*value_)[index]);
}

bool JsonNode::HasKey(std::string_view key) const { return IsObject() && value_->find(key) != value_->end(); }

std::string JsonNode::Text() const {
    if (!value_) return "";
    if (value_->is_string()) return value_->get<std::string>();
    if (value_->is_number_float()) {
        // A whole number written with a fraction ("3.0") reads as "3", like one written without.
        double d = value_->get<double>();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15) return std::to_string(int64_t(d));
    }
    if (value_->is_number() || value_->is_boolean()) return value_->dump();
    return "";
}

int64_t JsonNode::Int() const {
    if (!value_) return 0;
    if (value_->is_number_unsigned()) {
        uint64_t u = value_->get<uint64_t>();
        return u > uint64_t(INT64_MAX) ? INT64_MAX : int64_t(u);
    }
    if (value_->is_number_integer()) return value_->get<int64_t>();
    if (value_->is_number_float()) {
        double d = value_->get<double>();
        if (std::isnan(d)) return 0;
        if (d >= 9.2e18) return INT64_MAX;
        if (d <= -9.2e18) return INT64_MIN;
        return int64_t(d);
    }
    return 0;
}

bool JsonNode::Bool() const { return value_ && value_->is_boolean() && value_->get<bool>(); }

std::vector<std::string> JsonNode::Keys() const {
    std::vector<std::string> keys;
    if (IsObject())
        for (auto it = value_->begin(); it != value_->end(); ++it) keys.push_back(it.key());
    return keys;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    std::vector<std::pair<std::string, JsonNode>> members;
    if (IsObject()) {
        members.reserve(value_->size());
        for (auto it = value_->begin(); it != value_->end(); ++it) members.emplace_back(it.key(), JsonNode(doc_, &it.value()));
    }
    return members;
}

std::string JsonNode::Dump() const { return value_ ? value_->dump() : ""; }

size_t JsonNode::Size() const { return IsArray() ? value_->size() : 0; }

JsonNode JsonArrayIterator::operator*() const { return JsonNode(doc_, &(*array_)[index_]); }

JsonArrayIterator ArrayView::begin() const {
    return JsonArrayIterator(node_.doc_, node_.IsArray() ? node_.value_ : nullptr, 0);
}

JsonArrayIterator ArrayView::end() const { return JsonArrayIterator(node_.doc_, nullptr, node_.Size()); }

namespace {

// Builds the same tree as nlohmann's own DOM parser, with fewer copies. That
// parser adds each member to its ordered object as it is read; the object's
// members have const keys, so they cannot be moved, and every time the
// object grows it deep-copies the members read so far, nested trees and all
// (a save's level records several times over). This builder keeps the
// values of each open object or array aside, and makes the container when
// it closes, at its final size, moving the values in. It also refuses trees
// nested deeper than MaxDepth: the parser itself copes with any depth, but
// writing such a tree back (Dump, a save's unclaimed members) recurses once
// per level.
class TreeBuilder {
public:
    using Json = nlohmann::ordered_json;
    // Objects up to this many members are filled by the ordered object's own search.
    static constexpr size_t kSmallObject = 16;

    Json root;
    std::string error;

    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool b) { return Add(Json(b)); }
    bool number_integer(Json::number_integer_t n) { return Add(Json(n)); }
    bool number_unsigned(Json::number_unsigned_t n) { return Add(Json(n)); }
    bool number_float(Json::number_float_t n, const Json::string_t&) { return Add(Json(n)); }
    bool string(Json::string_t& text) { return Add(Json(std::move(text))); }
    bool binary(Json::binary_t& bytes) { return Add(Json(Json::binary_t(std::move(bytes)))); }
    bool key(Json::string_t& text) {
        key_ = std::move(text);
        return true;
    }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() {
        const OpenContainer& open = open_.back();
        Json object(Json::value_t::object);
        auto& members = object.get_ref<Json::object_t&>();
        const size_t count = values_.size() - open.firstValue;
        members.reserve(count);
        if (count <= kSmallObject) {
            for (size_t v = open.firstValue, k = open.firstKey; v < values_.size(); ++v, ++k) {
                // A repeated key keeps its first place and takes the last value, as nlohmann's parser does.
                auto [it, fresh] = members.emplace(keys_[k], std::move(values_[v]));
                if (!fresh) it->second = std::move(values_[v]);
            }
        } else {
            // The ordered object finds a key by walking its members, so filling a large one key by key
            // would take time growing with the square of its size; an index of the keys seen keeps it linear.
            std::unordered_map<std::string_view, size_t> seen;
            seen.reserve(count);
            for (size_t v = open.firstValue, k = open.firstKey; v < values_.size(); ++v, ++k) {
                if (auto it = seen.find(keys_[k]); it != seen.end()) {
                    (members.begin() + std::ptrdiff_t(it->second))->second = std::move(values_[v]);
                    continue;
                }
                members.emplace_back(std::move(keys_[k]), std::move(values_[v]));
                // Reserved above, so the member (and the key the index points into) never moves.
                seen.emplace(std::string_view(members.back().first), members.size() - 1);
            }
        }
        return Close(std::move(object));
    }
    bool end_array() {
        const OpenContainer& open = open_.back();
        Json array(Json::value_t::array);
        auto& items = array.get_ref<Json::array_t&>();
        items.reserve(values_.size() - open.firstValue);
        for (size_t v = open.firstValue; v < values_.size(); ++v) items.push_back(std::move(values_[v]));
        return Close(std::move(array));
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error = e.what();
        return false;
    }

private:
    struct OpenContainer {
        bool isObject = false;
        size_t firstValue = 0;  // its first value in values_
        size_t firstKey = 0;    // an object's first key in keys_
        std::string key;        // its own key in the object holding it
    };

    bool Add(Json value) {
        if (open_.empty()) {
            root = std::move(value);
            return true;
        }
        if (open_.back().isObject) keys_.push_back(std::move(key_));
        values_.push_back(std::move(value));
        return true;
    }
    bool Open(bool isObject) {
        if (open_.size() >= size_t(JsonReader::MaxDepth)) {
            error = "nested deeper than " + std::to_string(JsonReader::MaxDepth) + " levels";
            return false;
        }
        open_.push_back({isObject, values_.size(), keys_.size(), std::move(key_)});
        return true;
    }
    bool Close(Json container) {
        OpenContainer& open = open_.back();
        values_.erase(values_.begin() + std::ptrdiff_t(open.firstValue), values_.end());
        keys_.erase(keys_.begin() + std::ptrdiff_t(open.firstKey), keys_.end());
        key_ = std::move(open.key);
        open_.pop_back();
        return Add(std::move(container));
    }

    // The values of the open containers, innermost last, and the keys of
    // those inside objects (arrays' items have none).
    std::vector<Json> values_;
    std::vector<std::string> keys_;
    std::vector<OpenContainer> open_;
    std::string key_;  // the key just read, for the value that follows
};

}  // namespace

std::optional<JsonNode> JsonReader::Parse(std::string_view text, std::string* error) {
    try {
        TreeBuilder builder;
        if (!nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder)) {
            if (error) *error = Engine::Log::Echo(builder.error);
            return std::nullopt;
        }
        auto doc = std::make_shared<nlohmann::ordered_json>(std::move(builder.root));
        const nlohmann::ordered_json* root = doc.get();
        return JsonNode(std::move(doc), root);
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = Engine::Log::Echo(e.what());
        return std::nullopt;
    }
}

}  // namespace Platform
