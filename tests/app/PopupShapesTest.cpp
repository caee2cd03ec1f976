// The word game's popups on the shapes players have: phones held either way,
// a tablet and a desktop window. Held sideways a screen has 1080 units of
// height, less than most popups are tall upright, so each has a layout of its
// own there; the popup open while the screen turns is the same popup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainGridPlaying.h"
#include "app/LayoutCheck.h"
#include "engine/ui/DrawList.h"
#include "platform/PopupService.h"

namespace Lexiweave::App {
namespace {

constexpr Engine::Vec2 kShapes[] = {{360, 800}, {412, 915}, {375, 667}, {915, 412}, {768, 1024}, {1280, 800}};

struct PopupShapes : MainGridPlaying {
    // The popup on show passes the layout checks on every shape, turned to in turn.
    void ExpectFitsEveryShape(const std::string& id) {
        for (Engine::Vec2 screen : kShapes) {
            SCOPED_TRACE(id + " at " + std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
            world.SetScreenSize(screen);
            Frames(2);
            Platform::Popup* shown = Platform::PopupService::Instance()->TopPopup();
            ASSERT_TRUE(shown && shown->popupId == id);
            Engine::DrawList list;
            Engine::DrawListBuilder::Build(world, list);
            std::string all;
            for (const std::string& p : LayoutCheck::Problems(world)) all += p + "\n";
            EXPECT_TRUE(all.empty()) << all;
        }
    }
};

TEST_F(PopupShapes, EveryPopupFitsEveryShape) {
    SceneOptions options;
    options.advertsAvailable = false;
    world.SetScreenSize({360, 800});
    Open(options);
    PlayNextFromHome();
    SpellRemainingWords();
    Wait(1.0f);
    ExpectFitsEveryShape("level_complete");

    Platform::PopupService& popups = *Platform::PopupService::Instance();
    for (const char* id : {"settings", "backup", "statistics", "not_enough_coins", "reward_ad_granted"}) {
        popups.TopPopup()->Hide(true);
        Wait(0.5f);
        popups.Show(id);
        Wait(0.5f);
        ExpectFitsEveryShape(id);
    }
}

}  // namespace
}  // namespace Lexiweave::App
