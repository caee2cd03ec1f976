// One-time tips on the game screen: a hint button's the first time the
// player can afford that hint (one a level, none while the first level's
// hand teaches), and the jar's the first time it is full. Each shows once
// ever, remembered across runs in the settings.

#include <gtest/gtest.h>

#include "MainGridPlaying.h"
#include "engine/core/Log.h"
#include "platform/ScreenService.h"
#include "word/game/ExtraWordJar.h"
#include "word/game/FirstTimeTips.h"

using namespace Engine;

namespace Lexiweave::App {
namespace {

struct MainGridTips : MainGridPlaying {
    FirstTimeTips& Tips() { return *world.FindObjectOfType<FirstTimeTips>(); }
    FirstTimeTips::Tip Showing() { return Tips().Showing(); }
    // The target the tip is about, when the card shows, and what it says.
    std::string ShownBeside() {
        SceneObject* card = Tips().bubble.Get();
        return card && card->ActiveInHierarchy() && Showing() != FirstTimeTips::kTipCount
                   ? Tips().places[Showing()].target->Name()
                   : "";
    }
    std::string ShownText() { return Tips().bubbleText->GetText(); }
    // A restart that reads the settings from their file, as a new run does.
    void RestartFromDisk() {
        world.SendPause(true);
        Engine::SettingsStore::ResetInstance();
        world.Scenes().LoadImmediate("Main_Grid");
        Frames(2);
    }
    void StartLevel(int index) {
        GameController::Instance()->StartLevel(0, 0, index);
        Platform::ScreenService::Instance()->Show("game");
        Wait(0.6f);
    }
};

TEST_F(MainGridTips, EachHintButtonTipsOnceALevelOnceTheHandHasTaught) {
    OpenWithoutAdverts();
    PlayNextFromHome();  // the first level, 500 coins: every hint is affordable
    Wait(1);
    EXPECT_EQ(Showing(), FirstTimeTips::kTipCount) << "a tip over the first level's hand";
    Play(Spell(GameController::Instance()->CurrentActiveLevel()->levelData->Words().front().Word()));
    Wait(0.5f);
    EXPECT_EQ(Showing(), FirstTimeTips::kHint);
    EXPECT_EQ(ShownBeside(), "HintButton");
    EXPECT_EQ(ShownText(), "Ai destule monede pentru un indiciu: A îți arată o literă.");
    Wait(0.4f);
    SceneObject* button = world.Find("Canvas/Screens/game/HintButton");
    EXPECT_GT(button->Transform().LocalScale().x, 1.02f) << "the button the tip is about does not beat";
    Tap("Canvas/Screens/game/HintButton/Tip/Card");
    EXPECT_EQ(Showing(), FirstTimeTips::kTipCount) << "a tap closes it";
    EXPECT_EQ(button->Transform().LocalScale().x, 1);
    Wait(1);
    EXPECT_EQ(Showing(), FirstTimeTips::kTipCount) << "a second tip in the same level";

    // The next levels, one tip each, across a restart; a tip left alone closes by itself.
    RestartFromDisk();
    StartLevel(1);
    EXPECT_EQ(ShownBeside(), "MultiHintButton");
    Wait(Tips().showSeconds + 0.1f);
    EXPECT_EQ(Showing(), FirstTimeTips::kTipCount);
    StartLevel(2);
    EXPECT_EQ(ShownBeside(), "TargetHintButton");
    StartLevel(3);
    EXPECT_EQ(Showing(), FirstTimeTips::kTipCount) << "a tip shown twice";
}

// A hint the player cannot pay for yet is not tipped; its tip waits for the coins.
TEST_F(MainGridTips, AHintsTipWaitsUntilThePlayerCanAffordIt) {
    SaveCompletedLevels(1, 5);
    OpenWithoutAdverts();
    StartLevel(1);
    Wait(1);
    EXPECT_EQ(Showing(), FirstTimeTips::kTipCount) << "a tip for a hint of 10 coins with 5";
    GameController::Instance()->GiveCoins(5, false);
    Frames(2);
    EXPECT_EQ(Showing(), FirstTimeTips::kHint);
}

// The jar's tip beside the badge, the first time it is full, and never again;
// a damaged setting reads as not seen.
TEST_F(MainGridTips, TheJarTipsTheFirstTimeItIsFull) {
    data.Write("settings.json", R"({"word_tip_hint_seen":{"i":1},"word_tip_multi_hint_seen":{"i":1},)"
                                R"("word_tip_target_hint_seen":{"i":1},"word_tip_jar_seen":{"s":"x"}})");
    data.Write("save.json", R"({"save":{"levels":[],"coins":100,"game_points":0,"num_levels_till_ad_shown":0},)"
                            R"("jar":{"count":9}})");
    OpenWithoutAdverts();
    StartLevel(1);
    EXPECT_EQ(Showing(), FirstTimeTips::kTipCount);
    world.FindObjectOfType<ExtraWordJar>()->AddWord();
    Frames(2);
    EXPECT_EQ(Showing(), FirstTimeTips::kJar);
    EXPECT_EQ(ShownBeside(), "ExtraWords");
    EXPECT_EQ(ShownText(), "Borcanul e plin! Atinge EXTRA și ia-ți monedele.");
    Tap("Canvas/Screens/game/ExtraWords");
    EXPECT_EQ(Showing(), FirstTimeTips::kTipCount) << "the tip stays under the panel the badge opened";
    RestartFromDisk();
    StartLevel(1);
    Wait(1);
    EXPECT_EQ(Showing(), FirstTimeTips::kTipCount) << "the full jar tipped again after a restart";
}

}  // namespace
}  // namespace Lexiweave::App
