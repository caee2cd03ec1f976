#pragma once
// What the play field and the menus may ask of the running word game: the
// coin balance, the progression and the level starts. GameController (in
// word/game, above the views it drives) is the one implementation; the scene
// hands each view a WordGameRef to it when it builds the view, so the views
// never include the controller.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "word/model/CatalogueRecords.h"

namespace Lexiweave {

class WordGame {
public:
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
    // How many of `category`'s levels the player has completed.
    virtual int CompletedLevelsIn(const CategoryInfo& category) const = 0;
    virtual void StartLevel(int packIndex, int categoryIndex, int levelIndex) = 0;
    virtual void StartLevel(PackInfo& packInfo, CategoryInfo& categoryInfo, int levelIndex) = 0;
    // The number of the level "play next" starts after `level` (levels that
    // cannot be played are passed over), or 0 when none follows.
    virtual int NextLevelNumberAfter(const ActiveLevel& level) = 0;

protected:
    ~WordGame() = default;
};

// A view's reference to the word game, given when the scene builds the view.
// It answers none once the game's component is destroyed, and when the view
// was built without a game (a test of the view alone): a step that needs the
// game is then skipped.
class WordGameRef {
public:
    WordGameRef() = default;
    // `game` is the component that implements the word game.
    template <class Game>
    explicit WordGameRef(Game& game) : owner_(&game), game_(&game) {}

    WordGame* Get() const { return owner_.Get() ? game_ : nullptr; }

private:
    Engine::Handle<Engine::Component> owner_;
    WordGame* game_ = nullptr;
};

}  // namespace Lexiweave
