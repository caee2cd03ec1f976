// The word game's lists follow the screen's shape: a pack page holds as many
// packs as the screen has room for, and the level list's window takes the
// grid of the way the screen is held.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MainGridFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ScreenService.h"
#include "word/menus/LevelItemUI.h"
#include "word/menus/LevelListWindow.h"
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
        {{1280, 800}, 3, "● ○ ○ ○"},   // sideways: three packs side by side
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

// Held sideways the finger is measured in the turned canvas's units: a short
// slide does not turn the page, a swipe of a few hundred units does, either way.
TEST_F(MainGridPackPages, ASwipeTurnsThePageWithTheScreenOnItsSide) {
    SceneOptions noAdverts;
    noAdverts.advertsAvailable = false;
    Open(noAdverts);
    world.SetScreenSize({1280, 800});
    Frames(3);
    Tap("Canvas/Screens/home/PacksButton");
    Frames(20);
    ASSERT_EQ(Platform::ScreenService::Instance()->CurrentScreenId(), "pack");
    Play("0 down 1400 600\n2 move 1350 600\n4 move 1300 600\n6 up 1300 600\n");
    Frames(3);
    EXPECT_EQ(Dots(), "● ○ ○ ○");
    Play("0 down 1400 600\n2 move 1200 600\n4 move 1000 600\n6 up 1000 600\n");
    Frames(3);
    EXPECT_EQ(Dots(), "○ ● ○ ○");
    Play("0 down 1000 600\n2 move 1200 600\n4 move 1400 600\n6 up 1400 600\n");
    Frames(3);
    EXPECT_EQ(Dots(), "● ○ ○ ○");
}

TEST_F(MainGridPackPages, TheLevelListTurnsWithTheScreenAndKeepsItsLevels) {
    SceneOptions noAdverts;
    noAdverts.advertsAvailable = false;
    Open(noAdverts);
    Tap("Canvas/Screens/home/PacksButton");
    Frames(20);
    Tap("Canvas/Screens/pack/PackList/Pack/Categories/Category");
    Frames(20);
    ASSERT_EQ(Platform::ScreenService::Instance()->CurrentScreenId(), "level");
    auto* window = Get<LevelListWindow>("Canvas/Screens/level");
    ASSERT_NE(window, nullptr);
    struct Case {
        Engine::Vec2 size;
        int columns, rows;
    };
    const Case cases[] = {{{1080, 1920}, 5, 5}, {{1920, 1080}, 9, 3}, {{915, 412}, 9, 3}, {{1080, 1920}, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.size.x)) + "x" + std::to_string(int(c.size.y)));
        world.SetScreenSize(c.size);
        Frames(3);
        EXPECT_EQ(window->columns, c.columns);
        EXPECT_EQ(window->rows, c.rows);
        // The whole category of 25 shows, its first level first.
        std::vector<LevelItemUI*> all, shown;
        world.ActiveSceneRoot().GetComponentsInChildren(all);
        for (LevelItemUI* level : all)
            if (level->Owner().ActiveInHierarchy() && level->Owner().Parent() == window->list.Get()) shown.push_back(level);
        ASSERT_EQ(shown.size(), 25u);
        EXPECT_EQ(shown.front()->displayNameText->GetText(), "1");
    }
}

}  // namespace
}  // namespace Lexiweave::App
