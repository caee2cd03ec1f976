// A level played from start to finish through the real scene: the play
// button, the letters dragged on the wheel, the board filling, the
// level-complete popup and its next-level button, and the save file.

#include <gtest/gtest.h>

#include <set>

#include "MainGridPlaying.h"
#include "engine/ui/Text.h"
#include "platform/JsonReader.h"
#include "platform/PopupService.h"
#include "platform/ScreenService.h"
#include "platform/Utf8Letters.h"
#include "word/field/LetterWheel.h"
#include "word/field/WordBoardCell.h"
#include "word/field/WordBoardGrid.h"
#include "word/game/GameController.h"
#include "word/model/LevelData.h"
#include "word/model/WordData.h"

using namespace Engine;

namespace Lexiweave::App {
namespace {

using MainGridPlay = MainGridPlaying;

TEST_F(MainGridPlay, SpellingEveryWordCompletesTheLevelAndTheNextOneStarts) {
    SceneOptions options;
    options.advertsAvailable = false;  // no interstitial in the way of the first level
    world.SetScreenSize({720, 1280});  // not the reference size: the replay places the touches
    Open(options);
    Tap("Canvas/Screens/home/PlayButton");
    Wait(0.6f);  // the screen fades in and the board animates in
    GameController* game = GameController::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->CurrentActiveLevel());
    LevelData& level = *game->CurrentActiveLevel()->levelData;
    EXPECT_EQ(level.GameLevelNumber, 1);
    EXPECT_EQ(Platform::ScreenService::Instance()->CurrentScreenId(), "game");
    const std::vector<WordData> words = level.Words();
    ASSERT_FALSE(words.empty());

    for (const WordData& word : words) {
        EXPECT_FALSE(WordShown(word)) << word.Word();
        Play(Spell(word.Word()));
        Wait(0.8f);  // the cells' reveal
        EXPECT_TRUE(WordShown(word)) << word.Word();
    }

    Wait(1.0f);  // the popup opens half a second after the last word
    auto* popups = Platform::PopupService::Instance();
    ASSERT_TRUE(popups->IsAnyPopupShowing());
    EXPECT_EQ(popups->TopPopup()->popupId, "level_complete");
    EXPECT_EQ(Get<Text>("PopupCanvas/Popups/LevelCompletePopup/Picture/LevelText")->GetText(), "NIVEL 1 COMPLET");
    EXPECT_EQ(Get<Text>("PopupCanvas/Popups/LevelCompletePopup/NextLevelButton/Caption")->GetText(), "JOACĂ NIVEL 2");

    Wait(2.0f);
    Tap("PopupCanvas/Popups/LevelCompletePopup/NextLevelButton");
    Wait(0.6f);
    EXPECT_FALSE(popups->IsAnyPopupShowing());
    ASSERT_TRUE(game->CurrentActiveLevel());
    EXPECT_EQ(game->CurrentActiveLevel()->levelData->GameLevelNumber, 2);
    EXPECT_EQ(Platform::ScreenService::Instance()->CurrentScreenId(), "game");
    EXPECT_EQ(Get<Text>("Canvas/TopBar/LevelCaption")->GetText(), "NIVEL 2");

    // The app goes to the background: the progress is in the save file.
    PauseAndSave();
    auto text = data.Read("save.json");
    auto root = Platform::JsonReader::Parse(text);
    ASSERT_TRUE(root) << text;
    // The word game's member leads the file; the other services' members follow it.
    EXPECT_EQ(text.rfind("{\"save\":", 0), 0u) << text.substr(0, 40);
    Platform::JsonNode save = (*root)["save"];
    EXPECT_EQ(save["game_points"].Int(), game->GamePoints());
    EXPECT_GT(game->GamePoints(), 0);
    EXPECT_EQ(save["coins"].Int(), game->Coins());
    bool firstCompleted = false;
    for (const Platform::JsonNode& entry : save["levels"].Array())
        if (entry["id"].Text() == level.Id()) firstCompleted = entry["data"]["completed"].Bool();
    EXPECT_TRUE(firstCompleted) << text;
}

// AM over RE, AR and ME down: spelling AM and RE finds AR and ME too. The A
// (AR's first letter) and the lower E (ME's last) carry coins; each pays one
// coin the first time its cell is revealed, by a word or by a hint, and the
// coins fly to the counter.
TEST_F(MainGridPlay, ACoinCellPaysOnceTheFirstTimeItIsRevealed) {
    UseCatalogue({"word/custom/cross.json"},
                 {{"cross", R"({"id":"cross","type":0,"letters":"AMRE","rowCount":2,"colCount":2,"words":[)"
                            R"({"word":"AM","vertical":false,"rowIndex":0,"colIndex":0,"coinIndices":[]},)"
                            R"({"word":"RE","vertical":false,"rowIndex":1,"colIndex":0,"coinIndices":[]},)"
                            R"({"word":"AR","vertical":true,"rowIndex":0,"colIndex":0,"coinIndices":[0]},)"
                            R"({"word":"ME","vertical":true,"rowIndex":0,"colIndex":1,"coinIndices":[1]}]})"}});
    SceneOptions options;
    options.advertsAvailable = false;
    Open(options);
    PlayNextFromHome();
    GameController* game = GameController::Instance();
    ASSERT_TRUE(game->CurrentActiveLevel());
    ASSERT_EQ(game->CurrentActiveLevel()->levelData->Id(), "cross");
    const int start = game->Coins();

    Play(Spell("AM"));  // reveals the A's coin cell
    Wait(1.0f);
    EXPECT_EQ(game->Coins(), start + 1);
    EXPECT_EQ(Get<Text>("Canvas/TopBar/Coins/Text")->GetText(), std::to_string(start + 1));

    game->TogglePlayerSelectingHint();
    game->OnWordGridCellClicked(1, 1);  // the target hint on the E's coin cell: paid now
    Wait(1.0f);
    EXPECT_EQ(game->Coins(), start + 1 - game->CoinCostPerTargetHint() + 1);

    const int beforeLast = game->Coins();
    Play(Spell("RE"));  // completes AR and ME, whose coin cells were revealed already
    Wait(0.3f);
    EXPECT_EQ(game->CurrentActiveLevel()->levelSaveData->foundWords.size(), 0u);  // completed, so reset
    EXPECT_EQ(game->Coins(), beforeLast + 25);  // only the category's reward
}

}  // namespace
}  // namespace Lexiweave::App
