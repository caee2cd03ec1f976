#pragma once
// The quiz's level map and progress: ordered level names (the quiz's level
// scenes), per-level boolean and text properties, completion, and unlocking
// (the first level is open; each completed level opens the next). Kept in
// the data folder across runs.

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace Platform {

class LevelMap {
public:
    virtual ~LevelMap() = default;
    static LevelMap* Instance() { return Engine::World::CurrentService<LevelMap>(); }

    virtual const std::vector<std::string>& LevelNames() const = 0;
    // The level being played: the active scene when it is one of the levels, else "".
    virtual std::string CurrentLevelName() const = 0;
    virtual void SetLevelBool(const std::string& level, const std::string& key, bool value) = 0;
    virtual bool GetLevelBool(const std::string& level, const std::string& key) const = 0;
    virtual void SetLevelText(const std::string& level, const std::string& key, const std::string& value) = 0;
    virtual std::string GetLevelText(const std::string& level, const std::string& key) const = 0;
    virtual void MarkLevelCompleted(const std::string& level) = 0;
    virtual bool IsLevelCompleted(const std::string& level) const = 0;
    virtual bool IsLevelUnlocked(const std::string& level) const = 0;
    // The furthest level that is open to play.
    virtual std::string LastUnlockedLevelName() const = 0;
    // Loads the level's scene.
    virtual void OpenLevel(const std::string& level) = 0;
};

}  // namespace Platform
