/*
 * Opens the main scene on the fixture's world and drives it by taps, key presses and waits, then
 * reads the outcome from the live services: the current screen, the active scene, the popups, the
 * adverts and the coins. What a test wants different, such as no adverts or a stored setting, is
 * put in place before Open. The waits matter to the order: popups and adverts need time to load,
 * to become closable or to go away, so a check made too early would see the state before.
 */
#include <gtest/gtest.h>

#include "MainGridFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "platform/PopupManager.h"
#include "platform/SaveRegistry.h"
#include "platform/ScreenManager.h"
#include "platform/SimulatedAdverts.h"
#include "word/game/GameController.h"

using namespace Engine;

namespace Lexiweave::App {
namespace {

using MainGridScene = MainGridFixture;

TEST_F(MainGridScene, OpensOnTheHomeScreenWithItsServices) {
    Open();
    auto* screens = Platform::ScreenService::Instance();
    ASSERT_NE(screens, nullptr);
    EXPECT_EQ(screens->CurrentScreenId(), "home");
    EXPECT_EQ(world.Scenes().ActiveBuildIndex(), 102);
    for (const char* id : {"home", "pack", "level", "game"})
        EXPECT_NE(world.FindObjectOfType<Platform::ScreenManager>()->GetScreen(id), nullptr) << id;
    EXPECT_TRUE(Platform::SaveRegistry::Instance());
    ASSERT_NE(world.FindObjectOfType<Platform::SimulatedAdverts>(), nullptr);
    // Open without options leaves adverts at Always; the next test sets advertsAvailable to false
    // and finds Never in the same field.
    EXPECT_EQ(world.FindObjectOfType<Platform::SimulatedAdverts>()->availability,
              Platform::SimulatedAdverts::Availability::Always);
    // The top bar's back button and captions wait, invisible, for the menus to fade them in.
    for (const char* path : {"Canvas/TopBar/BackButton", "Canvas/TopBar/PackCaption", "Canvas/TopBar/LevelCaption"})
        EXPECT_EQ(Get<CanvasGroup>(path)->alpha, 0) << path;
}

TEST_F(MainGridScene, AdvertsCanBeSwitchedOffForTheWholeRun) {
    SceneOptions options;
    options.advertsAvailable = false;
    Open(options);
    EXPECT_EQ(world.FindObjectOfType<Platform::SimulatedAdverts>()->availability,
              Platform::SimulatedAdverts::Availability::Never);
}

TEST_F(MainGridScene, TheNotEnoughCoinsPopupClosesWithItsButton) {
    Open();
    auto* popups = Platform::PopupService::Instance();
    // Both start as the opposite of what is expected, so a callback that never runs fails the
    // test.
    bool closed = false, cancelled = true;
    popups->Show("not_enough_coins", {}, [&](bool c, const Platform::PopupValues&) {
        closed = true;
        cancelled = c;
    });
    Wait(0.5f);
    EXPECT_EQ(Get<Text>("PopupCanvas/Popups/NotEnoughCoinsPopup/Title")->GetText(), "Nu ai destule monede!");
    Tap("PopupCanvas/Popups/NotEnoughCoinsPopup/OkButton");
    EXPECT_TRUE(closed);
    EXPECT_FALSE(cancelled);
    // The callback has already run when the tap returns; the popup itself is only expected gone
    // after this wait.
    Wait(0.5f);
    EXPECT_FALSE(popups->IsAnyPopupShowing());
}

TEST_F(MainGridScene, TheBackKeyGoesBackOneScreenAndFromHomeToTheHub) {
    Open();
    Tap("Canvas/Screens/home/PacksButton");
    EXPECT_EQ(Platform::ScreenService::Instance()->CurrentScreenId(), "pack");
    // Back from the pack list reaches home and stays in the scene.
    Play("0 key back down\n1 key back up\n");
    Frames(2);
    EXPECT_EQ(Platform::ScreenService::Instance()->CurrentScreenId(), "home");
    // One press must do one step: had it also been handled by the home screen it reached, the
    // scene would already be the hub.
    EXPECT_EQ(world.Scenes().ActiveName(), "Main_Grid");
    // Back at home leaves for the hub.
    Play("0 key back down\n1 key back up\n");
    Frames(2);
    EXPECT_EQ(world.Scenes().ActiveName(), "Hub");
}

}  // namespace
}  // namespace Lexiweave::App

namespace Lexiweave::App {
namespace {

TEST_F(MainGridScene, ARewardedAdvertWatchedToTheEndGrantsItsCoins) {
    Open();
    Tap("Canvas/Screens/home/PlayButton");
    auto* adverts = world.FindObjectOfType<Platform::SimulatedAdverts>();
    ASSERT_FALSE(adverts->IsOverlayShowing());  // a new player's first level opens without an interstitial
    Wait(2.5f);  // the rewarded advert loads

    // Read just before the tap, so the difference of 25 at the end is the reward alone.
    int before = GameController::Instance()->Coins();
    ASSERT_TRUE(world.Find("Canvas/Screens/game/RewardAdButton"));  // shown once an advert has loaded
    Tap("Canvas/Screens/game/RewardAdButton");
    // The tap that opened the advert does not close it again.
    EXPECT_TRUE(adverts->IsOverlayShowing());
    Wait(5.5f);
    // By now the advert has been watched to its end but still covers the screen. This touch, in
    // the middle of an upright 1080 x 1920 screen, closes it, and the popup is looked for after
    // that.
    Play("0 down 540 960\n1 up 540 960\n");
    Wait(0.5f);
    EXPECT_EQ(GameController::Instance()->Coins(), before + 25);
    auto* popups = Platform::PopupService::Instance();
    ASSERT_TRUE(popups->IsAnyPopupShowing());
    EXPECT_EQ(popups->TopPopup()->popupId, "reward_ad_granted");
    EXPECT_EQ(Get<Text>("PopupCanvas/Popups/RewardAdGrantedPopup/Amount")->GetText(), "x 25");
    Tap("PopupCanvas/Popups/RewardAdGrantedPopup/ClaimButton");
    Wait(0.5f);
    EXPECT_FALSE(popups->IsAnyPopupShowing());
}

TEST_F(MainGridScene, TheBackKeyThatClosesAnAdvertLeavesTheScreensAlone) {
    data.Write("settings.json", R"({"AdvertGraceWordLevels":{"i":2}})");  // past a new player's grace
    Open();
    // With the stored count at 2 an interstitial opens over the level at once, where the new
    // player of the previous test got none.
    Tap("Canvas/Screens/home/PlayButton");
    auto* adverts = world.FindObjectOfType<Platform::SimulatedAdverts>();
    ASSERT_TRUE(adverts->IsOverlayShowing());
    Play("0 key back down\n1 key back up\n");  // too early to close: the advert stays, and so does the game
    EXPECT_TRUE(adverts->IsOverlayShowing());
    EXPECT_EQ(Platform::ScreenService::Instance()->CurrentScreenId(), "game");
    Wait(2.5f);
    Play("0 key back down\n1 key back up\n");
    // Two frames give a press that also reached the screens time to show: the screen would no
    // longer be the game.
    Frames(2);
    EXPECT_FALSE(adverts->IsOverlayShowing());
    EXPECT_EQ(Platform::ScreenService::Instance()->CurrentScreenId(), "game");
    EXPECT_EQ(world.Scenes().ActiveName(), "Main_Grid");
}

}  // namespace
}  // namespace Lexiweave::App
