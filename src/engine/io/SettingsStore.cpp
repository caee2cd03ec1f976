/*
 * Keeps typed values in a map that is filled from a JSON file on first use and written back as a
 * whole. Getters, setters and deletes all go through EnsureLoaded first, because loading replaces
 * the entire map and would wipe out anything set before it. ParseValue and Text are two halves of
 * one format, so a change to either needs the other. The changed_ flag links the setters and
 * deletes to SaveChanges, which skips the write when nothing is pending.
 */
#include "engine/io/SettingsStore.h"

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataFile.h"
#include "engine/io/DataFolder.h"

namespace Engine {
namespace {

// One stored value, {"i":3}, {"f":1.5} or {"s":"text"}; nullopt for anything else.
template <class Value>
std::optional<Value> ParseValue(const nlohmann::json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    auto [tag, value] = *entry.items().begin();
    // Unsigned numbers are tested first because the library also counts them as integers. Read as
    // int64_t, 18446744073709551615 would wrap to -1 and pass the range check below; here it is
    // simply above 2147483647 and refused.
    if (tag == "i" && value.is_number_unsigned()) {
        auto n = value.get<uint64_t>();
        if (n > uint64_t(std::numeric_limits<int>::max())) return std::nullopt;
        return Value(static_cast<int>(n));
    }
    if (tag == "i" && value.is_number_integer()) {
        auto n = value.get<int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        return Value(static_cast<int>(n));
    }
    // Whole numbers are accepted too, so {"f":2} reads as 2.0f.
    if (tag == "f" && value.is_number()) {
        // Beyond the float range the conversion is undefined; no float we wrote is there.
        auto d = value.get<double>();
        if (std::fabs(d) > double(std::numeric_limits<float>::max())) return std::nullopt;
        return Value(static_cast<float>(d));
    }
    if (tag == "f" && value.is_string()) {
        auto& word = value.get_ref<const std::string&>();
        if (word == "nan") return Value(std::numeric_limits<float>::quiet_NaN());
        if (word == "inf") return Value(std::numeric_limits<float>::infinity());
        if (word == "-inf") return Value(-std::numeric_limits<float>::infinity());
    }
    if (tag == "s" && value.is_string()) return Value(value.get<std::string>());
    return std::nullopt;
}

// Widened exactly, so the float read back is bit for bit the one stored.
// JSON has no NaN or infinity; they are written as words, since the null
// the writer would otherwise put there could not be read back.
nlohmann::json FloatToJson(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    // For example 0.1f widens to about 0.10000000149011612, and narrowing that double again gives
    // the same float.
    return double(f);
}

}  // namespace

SettingsStore& SettingsStore::Instance() { return World::Current().Services().Keep<SettingsStore>(); }

// Without a world there is no store to forget, so this does nothing then.
void SettingsStore::ResetInstance() {
    if (World* world = World::CurrentOrNull()) world->Services().Forget<SettingsStore>();
}

// With exceptions off, malformed text parses to a discarded value, which is not an object and so
// answers false like a top-level array does. One bad entry refuses the whole file, and `values`
// may already hold the entries before it, so callers pass a scratch map.
bool SettingsStore::ParseFile(const std::string& text, std::map<std::string, Value>& values) {
    auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return false;
    for (auto& [key, entry] : json.items()) {
        auto value = ParseValue<Value>(entry);
        if (!value) return false;
        values.emplace(key, std::move(*value));
    }
    return true;
}

// Made on first use, with a check that runs the same ParseFile as loading does and throws the
// values away.
DataFile& SettingsStore::File() {
    if (!file_)
        file_ = std::make_unique<DataFile>(FileName, "[SettingsStore] The settings file", [](const std::string& text) {
            std::map<std::string, Value> values;
            return ParseFile(text, values);
        });
    return *file_;
}

void SettingsStore::EnsureLoaded() {
    if (loaded_) return;
    // Set before the attempt, so a missing or refused file is not read again on each call; the
    // store carries on from an empty map.
    loaded_ = true;
    auto text = File().Load();
    if (!text) return;

    std::map<std::string, Value> read;
    if (!ParseFile(*text, read)) {
        File().Reject("is not a settings file");
        Log::Warning("[SettingsStore] Starting with empty settings");
        return;
    }
    values_ = std::move(read);
}

template <class T>
T SettingsStore::Get(const std::string& key, const T& defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // The type must match exactly, with no conversion: after SetInt(key, 3), GetFloat(key, 1.5f)
    // answers 1.5f.
    if (auto* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
float SettingsStore::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

void SettingsStore::SetInt(const std::string& key, int value) {
    EnsureLoaded();
    // Replaces the old value together with its type, so a key that held a text holds an int from
    // here on.
    values_[key] = value;
    changed_ = true;
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    EnsureLoaded();
    values_[key] = value;
    changed_ = true;
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    EnsureLoaded();
    values_[key] = value;
    changed_ = true;
}

bool SettingsStore::HasKey(const std::string& key) {
    EnsureLoaded();
    return values_.count(key) != 0;
}

void SettingsStore::DeleteKey(const std::string& key) {
    EnsureLoaded();
    values_.erase(key);
    // Marked even when the key was not there, so the next SaveChanges writes in that case too.
    changed_ = true;
}

void SettingsStore::DeleteAll() {
    EnsureLoaded();
    values_.clear();
    changed_ = true;
}

std::string SettingsStore::Text() const {
    auto json = nlohmann::json::object();
    for (auto& [key, value] : values_) {
        // Each value becomes an object with its type tag as the single key, the shape ParseValue
        // insists on.
        if (auto* i = std::get_if<int>(&value)) json[key] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&value)) json[key] = {{"f", FloatToJson(*f)}};
        else json[key] = {{"s", std::get<std::string>(value)}};
    }
    // Replacing invalid UTF-8 keeps one bad text from making the whole file unwritable.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void SettingsStore::SaveAtSavePoint() {
    EnsureLoaded();
    // The text is made when the callback runs, not here, so it holds the values as they are at
    // that moment.
    File().WriteAtSavePoint([this] {
        changed_ = false;  // what this text holds is on its way to the disk
        return Text();
    });
}

bool SettingsStore::Save() {
    EnsureLoaded();
    if (!File().Write(Text())) {
        Log::Error("[SettingsStore] Settings not saved");
        return false;
    }
    // Cleared only after a successful write, so SaveChanges tries again after a failure.
    changed_ = false;
    return true;
}

bool SettingsStore::SaveChanges() { return !changed_ || Save(); }

}  // namespace Engine
