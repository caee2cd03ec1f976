// Catalogue entries that cannot be won: an empty entry or a file that cannot
// be read keeps its number but is passed over by "play" and "play next"
// (found out when the level is needed, since level files are read lazily),
// and a hint on a level with no hidden letter costs nothing.

#include <gtest/gtest.h>

#include "MainGridPlaying.h"
#include "platform/PopupService.h"
#include "support/LogCapture.h"

using namespace Engine;

namespace Lexiweave::App {
namespace {

using MainGridUnwinnable = MainGridPlaying;

// The second entry of the catalogue: empty, or a file that is not there.
struct MainGridBrokenEntry : MainGridPlaying, ::testing::WithParamInterface<std::string> {};

TEST_P(MainGridBrokenEntry, PlayNextPassesOverItKeepingTheNumbers) {
    TestSupport::LogCapture log;
    UseCatalogue({"word/levels/lvl-001.json", GetParam(), "word/levels/lvl-003.json"});
    SceneOptions options;
    options.advertsAvailable = false;
    Open(options);
    if (GetParam().empty()) {
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Null level file in category: PRIMII PAȘI"));  // the line stays
    }
    PlayNextFromHome();
    SpellRemainingWords();
    Wait(1.0f);
    ASSERT_TRUE(Platform::PopupService::Instance()->IsAnyPopupShowing());
    EXPECT_EQ(Get<Text>("PopupCanvas/Popups/LevelCompletePopup/NextLevelButton/Caption")->GetText(), "JOACĂ NIVEL 3");
    Tap("PopupCanvas/Popups/LevelCompletePopup/NextLevelButton");
    Wait(0.6f);
    GameController* game = GameController::Instance();
    ASSERT_TRUE(game->CurrentActiveLevel());
    EXPECT_EQ(game->CurrentActiveLevel()->levelData->Id(), "lvl-003");
    EXPECT_EQ(game->CurrentActiveLevel()->levelData->GameLevelNumber, 3);  // the number is kept
    EXPECT_EQ(Get<Text>("Canvas/TopBar/LevelCaption")->GetText(), "NIVEL 3");
    EXPECT_EQ(game->NextLevelIndex(), 2);  // the next level is not stuck on the broken one
}

INSTANTIATE_TEST_SUITE_P(EmptyOrUnreadable, MainGridBrokenEntry,
                         ::testing::Values(std::string(), std::string("word/custom/missing.json")),
                         [](const auto& info) { return info.param.empty() ? std::string("Empty") : std::string("Unreadable"); });

TEST_F(MainGridUnwinnable, ANewPlayersUnreadableFirstLevelIsFoundOutAtThePlayButtonAndPassedOver) {
    TestSupport::LogCapture log;
    UseCatalogue({"word/custom/missing.json", "word/levels/lvl-002.json"});
    SceneOptions options;
    options.advertsAvailable = false;
    Open(options);
    PlayNextFromHome();
    GameController* game = GameController::Instance();
    ASSERT_TRUE(game->CurrentActiveLevel());
    EXPECT_EQ(game->CurrentActiveLevel()->levelData->Id(), "lvl-002");
    EXPECT_EQ(game->CurrentActiveLevel()->levelData->GameLevelNumber, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no words and cannot be played; it is passed over"));
    // Going home, the play button names the level it now starts.
    Play("0 key back down\n1 key back up\n");
    Wait(0.5f);
    EXPECT_EQ(Get<Text>("Canvas/Screens/home/PlayButton/Caption")->GetText(), "JOACĂ NIVEL 2");
}

// A board that holds none of its words' cells: nothing a hint could reveal.
TEST_F(MainGridUnwinnable, AHintWithNoHiddenLetterToRevealCostsNothing) {
    UseCatalogue({"word/custom/no-board.json"},
                 {{"no-board", R"({"id":"no-board","type":0,"letters":"TPO","rowCount":0,"colCount":0,)"
                               R"("words":[{"word":"POT","vertical":false,"rowIndex":0,"colIndex":0}]})"}});
    SceneOptions options;
    options.advertsAvailable = false;
    Open(options);
    PlayNextFromHome();
    GameController* game = GameController::Instance();
    ASSERT_TRUE(game->CurrentActiveLevel());
    ASSERT_EQ(game->CurrentActiveLevel()->levelData->Id(), "no-board");
    const int coins = game->Coins();
    for (const char* button : {"HintButton", "MultiHintButton", "TargetHintButton"}) {
        Tap(std::string("Canvas/Screens/game/") + button);
        Wait(0.3f);
        EXPECT_EQ(game->Coins(), coins) << button;
        EXPECT_FALSE(game->PlayerSelectingHint()) << button;
        EXPECT_FALSE(Platform::PopupService::Instance()->IsAnyPopupShowing()) << button;
    }
}

}  // namespace
}  // namespace Lexiweave::App
