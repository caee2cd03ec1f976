#pragma once
// What the play field and the menus may ask of the running word game: the
// coin balance, the progression and the level starts. GameController (in
// word/game, above the views it drives) is the one implementation; the views
// reach it through Instance() and so never include the controller.

#include <memory>
#include <string>
#include <vector>

#include "word/model/CatalogueRecords.h"

namespace Lexiweave {

class WordGame {
public:
    // The controller GameController::Instance() answers, or none.
    static WordGame* Instance() { return locate_ ? locate_() : nullptr; }

    virtual int Coins() const = 0;
    virtual void GiveCoins(int coins, bool applyMultiplier) = 0;
    virtual int GamePoints() const = 0;
    virtual int CoinCostPerHint() const = 0;
    virtual int CoinCostPerTargetHint() const = 0;
    virtual int CoinCostPerMultiHint() const = 0;
    virtual bool PlayerSelectingHint() const = 0;

    virtual std::vector<PackInfo>& PackInfos() = 0;
    virtual const std::shared_ptr<ActiveLevel>& CurrentActiveLevel() const = 0;
    virtual int NextPackIndex() const = 0;
    virtual int NextCategoryIndex() const = 0;
    virtual int NextLevelIndex() const = 0;
    virtual bool LastLevelCompleted() const = 0;
    virtual bool DebugDisableLocking() const = 0;
    virtual LevelData* GetLevelData(int packIndex, int categoryIndex, int levelIndex) const = 0;
    virtual LevelSaveData* GetLevelSaveData(const std::string& levelId) const = 0;
    virtual void StartLevel(int packIndex, int categoryIndex, int levelIndex) = 0;
    virtual void StartLevel(PackInfo& packInfo, CategoryInfo& categoryInfo, int levelIndex) = 0;
    // The number of the level "play next" starts after `level` (levels that
    // cannot be played are passed over), or 0 when none follows.
    virtual int NextLevelNumberAfter(const ActiveLevel& level) = 0;

protected:
    using Locator = WordGame* (*)();
    // Set by the implementation when its first object is made.
    static void SetLocator(Locator locate) { locate_ = locate; }
    ~WordGame() = default;

private:
    static inline Locator locate_ = nullptr;
};

}  // namespace Lexiweave
