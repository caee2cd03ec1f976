// The pack list's page holds as many packs as the screen's height has room
// for, and follows the screen when its shape changes.

#include <gtest/gtest.h>

#include <string>

#include "app/MainGridFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ScreenService.h"
#include "word/menus/PackItemUI.h"
#include "word/menus/UIController.h"

namespace Lexiweave::App {
namespace {

struct MainGridPackPages : MainGridFixture {
    int PacksShown() {
        std::vector<PackItemUI*> all;
        world.ActiveSceneRoot().GetComponentsInChildren(all);
        int shown = 0;
        for (PackItemUI* p : all) shown += p->Owner().ActiveInHierarchy() ? 1 : 0;
        return shown;
    }
    std::string Dots() { return Get<Engine::Text>("Canvas/Screens/pack/PageDots")->GetText(); }
};

TEST_F(MainGridPackPages, APageHoldsThePacksTheScreensHeightHasRoomFor) {
    SceneOptions noAdverts;
    noAdverts.advertsAvailable = false;
    Open(noAdverts);
    Tap("Canvas/Screens/home/PacksButton");
    Frames(20);
    ASSERT_EQ(Platform::ScreenService::Instance()->CurrentScreenId(), "pack");
    struct Case {
        Engine::Vec2 size;
        int packs;
        const char* dots;
    };
    // The shipped catalogue has ten packs; the second page is shown when the screen changes.
    UIController::Instance()->SetPackPage(1);
    const Case cases[] = {
        {{1080, 1920}, 3, "○ ● ○ ○"},  // 9:16: packs 4-6
        {{1080, 2640}, 4, "● ○ ○"},    // 9:22: the page holding pack 4 is packs 1-4
        {{540, 1200}, 3, "● ○ ○ ○"},   // 9:20: the page holding pack 1
        {{1080, 1920}, 3, "● ○ ○ ○"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.size.x)) + "x" + std::to_string(int(c.size.y)));
        world.SetScreenSize(c.size);
        Frames(3);
        EXPECT_EQ(PacksShown(), c.packs);
        EXPECT_EQ(Dots(), c.dots);
    }
}

}  // namespace
}  // namespace Lexiweave::App
