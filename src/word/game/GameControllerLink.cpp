// GameController as the WordGame the views and menus see: each call goes to
// the controller Instance() found, so they behave as if they called it.

#include "word/game/GameControllerLink.h"

#include "word/game/GameController.h"
#include "word/model/WordGame.h"

namespace Lexiweave {

namespace {

// A thin adapter that holds no game state of its own: each override passes its arguments to the
// controller and hands back the result. The overrides use game without a null test, which works
// because Locate gives out the adapter only after finding a controller.
class ControllerAsWordGame final : public WordGame {
public:
    // Not owned; Locate sets it again at each lookup.
    GameController* game = nullptr;

    int Coins() const override { return game->Coins(); }
    void GiveCoins(int coins, bool applyMultiplier) override { game->GiveCoins(coins, applyMultiplier); }
    int GamePoints() const override { return game->GamePoints(); }
    int CoinCostPerHint() const override { return game->CoinCostPerHint(); }
    int CoinCostPerTargetHint() const override { return game->CoinCostPerTargetHint(); }
    int CoinCostPerMultiHint() const override { return game->CoinCostPerMultiHint(); }
    bool PlayerSelectingHint() const override { return game->PlayerSelectingHint(); }
    // Hands out the controller's own list by reference, so a caller's changes to it are changes to
    // the controller.
    std::vector<PackInfo>& PackInfos() override { return game->packInfos; }
    const std::shared_ptr<ActiveLevel>& CurrentActiveLevel() const override { return game->CurrentActiveLevel(); }
    int NextPackIndex() const override { return game->NextPackIndex(); }
    int NextCategoryIndex() const override { return game->NextCategoryIndex(); }
    int NextLevelIndex() const override { return game->NextLevelIndex(); }
    bool LastLevelCompleted() const override { return game->LastLevelCompleted(); }
    bool DebugDisableLocking() const override { return game->DebugDisableLocking(); }
    LevelData* GetLevelData(int pack, int category, int level) const override {
        return game->GetLevelData(pack, category, level);
    }
    LevelSaveData* GetLevelSaveData(const std::string& levelId) const override {
        return game->GetLevelSaveData(levelId);
    }
    void StartLevel(int pack, int category, int level) override { game->StartLevel(pack, category, level); }
    void StartLevel(PackInfo& pack, CategoryInfo& category, int level) override {
        game->StartLevel(pack, category, level);
    }
    int NextLevelNumberAfter(const ActiveLevel& level) override { return game->NextLevelNumberAfter(level); }

    // One static adapter serves all callers and is made at the first lookup. Asking for the
    // controller each time means a replaced controller is picked up and a missing one gives null.
    // Look the game up again rather than keeping the pointer, since it forwards to whichever
    // controller the latest lookup found.
    static WordGame* Locate() {
        static ControllerAsWordGame link;
        link.game = GameController::Instance();
        return link.game ? &link : nullptr;
    }
    static void Install() { SetLocator(&Locate); }
};

}  // namespace

// Registers a function, not an object, so it can be called before any controller exists.
void LinkWordGameToController() { ControllerAsWordGame::Install(); }

}  // namespace Lexiweave
