/*
 * Converts between the JSON text of a level file and a Level, in both directions. Reading sends
 * plain members through one typed helper, stops at the first value that does not fit and hands
 * back the reason instead of a partly filled level. Writing asks whether the level is a Grid, so a
 * List level that is read back has its board members at their defaults.
 */
#include "LevelJson.h"

#include <nlohmann/json.hpp>

namespace Levels {

namespace {

using Json = nlohmann::json;

// Reads an optional member, insisting on its JSON type when it is present.
template <typename T>
bool Read(const Json& object, const char* key, T& out, std::string& error)
{
    const auto it = object.find(key);
    // An absent or null member leaves `out` at the value it came with, so the defaults of Level
    // and LevelWord apply.
    if (it == object.end() || it->is_null())
        return true;
    bool ok = false;
    // Types are tested strictly, since get would turn 2.7 into 2 for an int; a "rowCount" of 2.0
    // is refused as well.
    if constexpr (std::is_same_v<T, std::string>)
        ok = it->is_string();
    else if constexpr (std::is_same_v<T, bool>)
        ok = it->is_boolean();
    else
        ok = it->is_number_integer();
    if (!ok) {
        error = std::string("\"") + key + "\" has the wrong type";
        return false;
    }
    out = it->get<T>();
    return true;
}

}  // namespace

std::optional<Level> ParseLevel(const std::string& text, std::string& error)
{
    // The false turns exceptions off; a syntax error then gives a discarded value, which the next
    // test catches.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "the level is not a JSON object";
        return std::nullopt;
    }
    Level level;
    if (!Read(json, "id", level.id, error) || !Read(json, "type", level.type, error)
        || !Read(json, "letters", level.letters, error) || !Read(json, "rowCount", level.rowCount, error)
        || !Read(json, "colCount", level.colCount, error))
        return std::nullopt;

    const auto words = json.find("words");
    if (words == json.end())
        return level;
    if (!words->is_array()) {
        error = "\"words\" is not an array";
        return std::nullopt;
    }
    for (const Json& entry : *words) {
        if (!entry.is_object()) {
            error = "an entry of \"words\" is not an object";
            return std::nullopt;
        }
        LevelWord word;
        if (!Read(entry, "word", word.word, error) || !Read(entry, "awardCoins", word.awardCoins, error)
            || !Read(entry, "vertical", word.vertical, error) || !Read(entry, "rowIndex", word.rowIndex, error)
            || !Read(entry, "colIndex", word.colIndex, error))
            return std::nullopt;
        // The indices are checked one by one, as Read handles single values only; one bad element
        // rejects the whole level.
        if (const auto coins = entry.find("coinIndices"); coins != entry.end()) {
            if (!coins->is_array()) {
                error = "\"coinIndices\" of " + word.word + " is not an array";
                return std::nullopt;
            }
            for (const Json& index : *coins) {
                if (!index.is_number_integer()) {
                    error = "\"coinIndices\" of " + word.word + " holds a value that is not a whole number";
                    return std::nullopt;
                }
                word.coinIndices.push_back(index.get<int>());
            }
        }
        level.words.push_back(std::move(word));
    }
    return level;
}

std::string WriteLevel(const Level& level)
{
    // ordered_json keeps insertion order, so the order of the assignments below is the key order
    // in the text.
    nlohmann::ordered_json json;
    json["id"] = level.id;
    json["type"] = level.type;
    json["letters"] = level.letters;
    if (level.IsGrid()) {
        json["rowCount"] = level.rowCount;
        json["colCount"] = level.colCount;
    }
    // Made an array up front so that a level without words writes [] and not null.
    auto words = nlohmann::ordered_json::array();
    for (const LevelWord& word : level.words) {
        nlohmann::ordered_json entry;
        entry["word"] = word.word;
        entry["awardCoins"] = word.awardCoins;
        if (level.IsGrid()) {
            entry["vertical"] = word.vertical;
            entry["rowIndex"] = word.rowIndex;
            entry["colIndex"] = word.colIndex;
            entry["coinIndices"] = word.coinIndices;
        }
        words.push_back(std::move(entry));
    }
    json["words"] = std::move(words);
    return json.dump(2) + "\n";
}

}  // namespace Levels
