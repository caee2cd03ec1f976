#pragma once
// The level map kept in the data folder as "levelmap.json": per level its
// completed flag and its boolean and text properties. Every change is
// written atomically, at the end of the frame when the stores' save points
// are in use (see Engine::DataFile), else at once. A file that cannot be parsed is moved aside
// and the map starts empty; one that is there but cannot be read is never
// written over (see Engine::DataFile).

#include <map>
#include <string>
#include <vector>

#include "engine/io/DataFile.h"
#include "platform/LevelMap.h"

namespace Platform {

class LevelMapProgress : public LevelMap {
public:
    static constexpr const char* FileName = "levelmap.json";

    // `levelNames` are the level scenes in play order.
    explicit LevelMapProgress(std::vector<std::string> levelNames);

    // Makes the world's level map, kept by the world and registered as its
    // LevelMap, after the one it had goes (writing what it holds), so the new
    // one reads the file as it stands.
    static LevelMapProgress& OpenIn(Engine::World& world, std::vector<std::string> levelNames);
    // The world's level map goes, writing what it holds.
    static void CloseIn(Engine::World& world);

    const std::vector<std::string>& LevelNames() const override { return levelNames_; }
    std::string CurrentLevelName() const override;
    void SetLevelBool(const std::string& level, const std::string& key, bool value) override;
    bool GetLevelBool(const std::string& level, const std::string& key) const override;
    void SetLevelText(const std::string& level, const std::string& key, const std::string& value) override;
    std::string GetLevelText(const std::string& level, const std::string& key) const override;
    void MarkLevelCompleted(const std::string& level) override;
    bool IsLevelCompleted(const std::string& level) const override;
    bool IsLevelUnlocked(const std::string& level) const override;
    std::string LastUnlockedLevelName() const override;
    void OpenLevel(const std::string& level) override;

    struct LevelState {
        bool completed = false;
        std::map<std::string, bool> bools;
        std::map<std::string, std::string> texts;
    };

private:
    void Load();
    void Write() const;
    std::string Text() const;
    int IndexOf(const std::string& level) const;

    std::vector<std::string> levelNames_;
    std::map<std::string, LevelState> levels_;
    // Last, so a save point still waiting as the map goes is made from its levels.
    mutable Engine::DataFile file_;
};

}  // namespace Platform
