#pragma once
// Whether a parsed JSON tree holds exactly what a save record holds: the
// same members in the same order, the same items, texts, booleans and
// integers. Texts and keys compare as the writer promises to keep them:
// every byte that is not UTF-8 reads back as U+FFFD.

#include <string>
#include <vector>

#include "engine/core/Utf8CodePoints.h"

#include "platform/JsonReader.h"
#include "platform/Record.h"

namespace Fuzz {

inline std::string CleanUtf8(const std::string& text) {
    std::vector<char32_t> code;
    Engine::Utf8::Decode(text, code);
    std::string clean;
    for (char32_t c : code) Engine::Utf8::Append(clean, c);
    return clean;
}

inline bool IsUtf8(const std::string& text) { return CleanUtf8(text) == text; }

inline bool Matches(const Platform::JsonNode& node, const Platform::Record& record) {
    if (record.IsDictionary()) {
        if (!node.IsObject()) return false;
        std::vector<std::string> keys = node.Keys();
        const auto& members = record.Members();
        if (keys.size() != members.size()) return false;
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] != CleanUtf8(members[i].first) || !Matches(node[keys[i]], members[i].second)) return false;
        return true;
    }
    if (record.IsList()) {
        const auto& items = record.Items();
        if (!node.IsArray() || node.Size() != items.size()) return false;
        for (size_t i = 0; i < items.size(); ++i)
            if (!Matches(node[i], items[i])) return false;
        return true;
    }
    if (record.IsText()) return node.IsString() && node.Text() == CleanUtf8(record.Text());
    if (record.IsBool()) return node.IsBool() && node.Bool() == record.Bool();
    return node.IsNumber() && node.Int() == record.Int() && node.Text() == std::to_string(record.Int());
}

}  // namespace Fuzz
