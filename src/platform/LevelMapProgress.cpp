/*
 * Keeps each level's progress in memory and mirrors it to one JSON file. Load fills levels_
 * through ParseLevels, the getters read from it, and the setters change it and call Write, which
 * has Text build the JSON when file_ asks for it. levelNames_ gives the play order that unlocking
 * follows, while levels_ may also hold names that are not listed there. OpenIn and CloseIn tie the
 * object's life to a world's services.
 */
#include "platform/LevelMapProgress.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"

namespace Platform {

namespace {

using Levels = std::map<std::string, LevelMapProgress::LevelState>;

// The map in `text`; false, with the reason in `error`, when it is not one.
bool ParseLevels(const std::string& text, Levels& levels, std::string& error) {
    levels.clear();
    try {
        nlohmann::json root = nlohmann::json::parse(text);
        if (!root.is_object()) throw std::runtime_error("the top level is not an object");
        for (auto& [name, entry] : root.items()) {
            // An entry of another type is skipped, and since Text writes only what levels_ holds,
            // it is gone from the file after the next write.
            if (!entry.is_object()) continue;
            LevelMapProgress::LevelState& state = levels[name];
            // A missing flag reads as false, but one of another type, such as "completed": 1,
            // makes value() throw and refuses the whole file. A wrong type inside bools or texts
            // only drops that one pair.
            state.completed = entry.value("completed", false);
            if (auto it = entry.find("bools"); it != entry.end() && it->is_object())
                for (auto& [k, v] : it->items())
                    if (v.is_boolean()) state.bools[k] = v.get<bool>();
            if (auto it = entry.find("texts"); it != entry.end() && it->is_object())
                for (auto& [k, v] : it->items())
                    if (v.is_string()) state.texts[k] = v.get<std::string>();
        }
        return true;
    } catch (const std::exception& e) {
        // The throw may come after some levels were stored, so the half-filled map is emptied: on
        // false the caller gets no levels.
        levels.clear();
        error = Engine::Log::Echo(e.what());  // the parser's message quotes the file
        return false;
    }
}

}  // namespace

// The check given to file_ is the same ParseLevels that Load uses, run into a throwaway map, so
// both agree on which texts are a level map.
LevelMapProgress::LevelMapProgress(std::vector<std::string> levelNames)
    : levelNames_(std::move(levelNames)), file_(FileName, "[LevelMap] The level map file", [](const std::string& text) {
          Levels levels;
          std::string error;
          return ParseLevels(text, levels, error);
      }) {
    Load();
}

LevelMapProgress& LevelMapProgress::OpenIn(Engine::World& world, std::vector<std::string> levelNames) {
    CloseIn(world);
    LevelMapProgress& map = world.Services().Keep<LevelMapProgress>(std::move(levelNames));
    world.Services().Set<LevelMap>(&map);
    return map;
}

void LevelMapProgress::CloseIn(Engine::World& world) {
    // The registration goes first, so that no lookup of LevelMap reaches the object once Forget
    // has let it go.
    world.Services().Clear<LevelMap>(world.Services().FindKept<LevelMapProgress>());
    world.Services().Forget<LevelMapProgress>();
}

void LevelMapProgress::Load() {
    levels_.clear();
    std::optional<std::string> text = file_.Load();
    if (!text) return;
    std::string error;
    if (!ParseLevels(*text, levels_, error)) {
        Engine::Log::Error("[LevelMap] The level map file cannot be read (" + error + "); starting with an empty map");
        file_.Reject(error);
    }
}

std::string LevelMapProgress::Text() const {
    // levels_ is sorted by name and ordered_json keeps the order of insertion, so equal progress
    // gives equal text.
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    for (auto& [name, state] : levels_) {
        nlohmann::ordered_json entry;
        entry["completed"] = state.completed;
        entry["bools"] = nlohmann::ordered_json::object();
        for (auto& [k, v] : state.bools) entry["bools"][k] = v;
        entry["texts"] = nlohmann::ordered_json::object();
        for (auto& [k, v] : state.texts) entry["texts"][k] = v;
        root[name] = std::move(entry);
    }
    // A name or text that is not UTF-8 is written with U+FFFD in its place
    // instead of throwing out of the setter that changed it.
    return root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void LevelMapProgress::Write() const {
    // A failed write is logged by the data folder; the progress stays in memory
    // and the next change tries again.
    file_.WriteAtSavePoint([this] { return Text(); });
}

int LevelMapProgress::IndexOf(const std::string& level) const {
    for (size_t i = 0; i < levelNames_.size(); ++i)
        if (levelNames_[i] == level) return int(i);
    return -1;
}

std::string LevelMapProgress::CurrentLevelName() const {
    Engine::World* world = Engine::World::CurrentOrNull();
    if (!world) return "";
    const std::string& active = world->Scenes().ActiveName();
    return IndexOf(active) >= 0 ? active : "";
}

void LevelMapProgress::SetLevelBool(const std::string& level, const std::string& key, bool value) {
    if (level.empty()) return;
    levels_[level].bools[key] = value;
    Write();
}

// Uses find() rather than operator[], so asking creates no entry. An unknown level, an unknown key
// and a stored false all read as false.
bool LevelMapProgress::GetLevelBool(const std::string& level, const std::string& key) const {
    auto it = levels_.find(level);
    if (it == levels_.end()) return false;
    auto b = it->second.bools.find(key);
    return b != it->second.bools.end() && b->second;
}

void LevelMapProgress::SetLevelText(const std::string& level, const std::string& key, const std::string& value) {
    if (level.empty()) return;
    levels_[level].texts[key] = value;
    Write();
}

std::string LevelMapProgress::GetLevelText(const std::string& level, const std::string& key) const {
    auto it = levels_.find(level);
    if (it == levels_.end()) return "";
    auto t = it->second.texts.find(key);
    return t == it->second.texts.end() ? "" : t->second;
}

void LevelMapProgress::MarkLevelCompleted(const std::string& level) {
    if (level.empty()) return;
    LevelState& state = levels_[level];
    // Completing a level again changes nothing, so it causes no write.
    if (state.completed) return;
    state.completed = true;
    Write();
}

bool LevelMapProgress::IsLevelCompleted(const std::string& level) const {
    auto it = levels_.find(level);
    return it != levels_.end() && it->second.completed;
}

// With levels A, B and C and only A completed, A and B are unlocked and C is not. A name outside
// levelNames_ is never unlocked.
bool LevelMapProgress::IsLevelUnlocked(const std::string& level) const {
    int i = IndexOf(level);
    if (i < 0) return false;
    return i == 0 || IsLevelCompleted(levelNames_[size_t(i - 1)]);
}

// Goes through the whole list instead of stopping at the first locked level: if only B of A, B and
// C is completed, B is locked and yet C is returned. An empty list gives an empty name.
std::string LevelMapProgress::LastUnlockedLevelName() const {
    std::string last = levelNames_.empty() ? "" : levelNames_.front();
    for (const std::string& name : levelNames_)
        if (IsLevelUnlocked(name)) last = name;
    return last;
}

// Does not ask IsLevelUnlocked; a caller that wants locked levels kept closed must do so first.
void LevelMapProgress::OpenLevel(const std::string& level) {
    if (Engine::World* world = Engine::World::CurrentOrNull()) world->Scenes().Load(level);
}

}  // namespace Platform
