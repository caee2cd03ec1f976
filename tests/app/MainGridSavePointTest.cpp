// Progress reaches the save file during play, not only when the app pauses:
// a level completed, a hint bought and a reward granted are each on disk at
// the end of their frame, in the file's usual layout, one write per frame
// however many of them it holds, and nothing is written while nothing changes.

#include <gtest/gtest.h>

#include "MainGridPlaying.h"
#include "platform/JsonReader.h"
#include "platform/PopupService.h"
#include "platform/SimulatedAdverts.h"

using namespace Engine;

namespace Lexiweave::App {
namespace {

struct MainGridSavePoints : MainGridPlaying {
    // The saved record of `levelId`, or a missing node.
    static Platform::JsonNode LevelRecord(const Platform::JsonNode& save, const std::string& levelId) {
        for (Platform::JsonNode entry : save["levels"].Array())
            if (entry["id"].Text() == levelId) return entry["data"];
        return {};
    }
    Platform::JsonNode SavedGame() {
        std::string text = SavedText();
        auto root = Platform::JsonReader::Parse(text);
        EXPECT_TRUE(root) << "save.json: '" << text << "'";
        return root ? (*root)["save"] : Platform::JsonNode{};
    }
};

TEST_F(MainGridSavePoints, ACompletedLevelAndABoughtHintAreOnDiskWithoutAPause) {
    SceneOptions options;
    options.advertsAvailable = false;
    Open(options);
    PlayNextFromHome();
    GameController* game = GameController::Instance();
    const std::string firstId = game->CurrentActiveLevel()->levelData->Id();
    SpellRemainingWords();

    Platform::JsonNode save = SavedGame();
    EXPECT_TRUE(LevelRecord(save, firstId)["completed"].Bool());
    EXPECT_GT(game->GamePoints(), 0);
    EXPECT_EQ(save["game_points"].Int(), game->GamePoints());
    EXPECT_EQ(save["coins"].Int(), game->Coins());

    // The save point wrote what a pause writes, byte for byte.
    const std::string written = SavedText();
    world.SendPause(true);
    world.SendPause(false);
    EXPECT_EQ(data.Read("save.json"), written);

    // Frames in which nothing changes write nothing, the popup's count-up included.
    const uint64_t writes = Saves()->SavePointsWritten();
    Wait(3.0f);
    EXPECT_EQ(Saves()->SavePointsWritten(), writes);

    Tap("PopupCanvas/Popups/LevelCompletePopup/NextLevelButton");
    Wait(0.6f);
    ASSERT_EQ(game->CurrentActiveLevel()->levelData->GameLevelNumber, 2);
    const int coins = game->Coins();
    Tap("Canvas/Screens/game/HintButton");
    EXPECT_EQ(game->Coins(), coins - game->CoinCostPerHint());
    EXPECT_EQ(SavedGame()["coins"].Int(), coins - game->CoinCostPerHint());
}

TEST_F(MainGridSavePoints, AFrameThatSpendsCoinsAndCompletesTheLevelWritesOnce) {
    SceneOptions options;
    options.advertsAvailable = false;
    Open(options);
    PlayNextFromHome();
    SpellRemainingWords();
    Wait(1.5f);
    Tap("PopupCanvas/Popups/LevelCompletePopup/NextLevelButton");
    Wait(0.6f);
    GameController* game = GameController::Instance();
    ASSERT_EQ(game->CurrentActiveLevel()->levelData->GameLevelNumber, 2);
    const std::string secondId = game->CurrentActiveLevel()->levelData->Id();

    // The second level has five letter cells: the multi-letter hint fills them all.
    const uint64_t writes = Saves()->SavePointsWritten();
    Tap("Canvas/Screens/game/MultiHintButton");
    EXPECT_TRUE(game->GetLevelSaveData(secondId)->completed);
    EXPECT_EQ(Saves()->SavePointsWritten(), writes + 1);
    Platform::JsonNode save = SavedGame();
    EXPECT_TRUE(LevelRecord(save, secondId)["completed"].Bool());
    EXPECT_EQ(save["coins"].Int(), game->Coins());
}

TEST_F(MainGridSavePoints, ARewardIsOnDiskAsSoonAsItIsGranted) {
    Open();
    Tap("Canvas/Screens/home/PlayButton");
    auto* adverts = world.FindObjectOfType<Platform::SimulatedAdverts>();
    Wait(2.0f);  // the rewarded advert loads
    ASSERT_FALSE(adverts->IsOverlayShowing());

    GameController* game = GameController::Instance();
    const int before = game->Coins();
    Tap("Canvas/Screens/game/RewardAdButton");
    Wait(5.5f);  // watched to the end; the advert is still on screen
    ASSERT_TRUE(adverts->IsOverlayShowing());
    ASSERT_EQ(game->Coins(), before + 25);
    EXPECT_EQ(SavedGame()["coins"].Int(), before + 25);
}

}  // namespace
}  // namespace Lexiweave::App
