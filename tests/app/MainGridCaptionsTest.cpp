// No caption of the word game's screens and popups wraps inside a word or
// runs out of its box at any screen size, with the longest texts they can
// hold: an extra-words line of "+ 120 DE CUVINTE EXTRA", a refusal of the
// backup popup; nor at the largest text size a player can choose.

#include <gtest/gtest.h>

#include "MainGridPlaying.h"
#include "OverflowingCaptions.h"
#include "app/MainGridPopups.h"
#include "platform/Comfort.h"
#include "platform/PopupService.h"
#include "word/menus/BackupPopup.h"

namespace Lexiweave::App {
namespace {

struct MainGridCaptions : MainGridPlaying, ::testing::WithParamInterface<int> {};

TEST_P(MainGridCaptions, NoCaptionOfTheWordGameLeavesItsBoxAtAnySize) {
    Platform::Comfort::SetTextSize(GetParam());
    SceneOptions options;
    options.advertsAvailable = false;
    Open(options);
    auto* popups = Platform::PopupService::Instance();
    const Engine::Vec2 sizes[] = {{1080, 1920}, {720, 1280}, {480, 854}, {270, 480}, {1600, 900}};
    for (Engine::Vec2 size : sizes) {
        const std::string where = std::to_string(int(size.x)) + "x" + std::to_string(int(size.y));
        world.SetScreenSize(size);
        auto check = [&](const char* screen) {
            Wait(0.8f);
            for (const std::string& problem : TestSupport::OverflowingCaptions(world))
                ADD_FAILURE() << where << " " << screen << ": " << problem;
        };
        auto close = [&] {
            popups->TopPopup()->Hide(false);
            Wait(0.5f);
        };
        check("home");
        PlayNextFromHome();
        check("level");
        GameController* game = GameController::Instance();
        for (int extra : {1, 119, 120}) {
            popups->Show("level_complete", {game->CurrentActiveLevel(), false, 340, 12, 0, 100, 100, extra, 100,
                                            100 + extra, false});
            check("level complete");
            close();
        }
        popups->Show("not_enough_coins");
        check("not enough coins");
        close();
        popups->Show("reward_ad_granted", {25, 100, 125});
        check("reward");
        close();
        popups->Show(kSettingsPopup);
        check("settings");
        close();
        popups->Show(kBackupPopup);
        world.FindObjectOfType<BackupPopup>()->OnRestoreFromFileClicked();  // no file yet: the longest status
        check("backup");
        close();
        Tap("Canvas/TopBar/BackButton");
        Wait(0.6f);
    }
}

INSTANTIATE_TEST_SUITE_P(TextSize, MainGridCaptions, ::testing::Values(100, 150),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace Lexiweave::App
