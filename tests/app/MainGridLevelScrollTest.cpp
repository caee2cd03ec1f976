// A category far longer than a screen in the real "Main_Grid" scene: the list
// makes entries only for the rows on screen and the row either side, and a
// player reaches its last level by dragging and by the arrow keys alike.

#include <algorithm>
#include <string>
#include <vector>

#include "MainGridPlaying.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "platform/ScreenService.h"
#include "word/menus/CategoryItemUI.h"
#include "word/menus/LevelItemUI.h"
#include "word/menus/LevelListWindow.h"

namespace Lexiweave::App {
namespace {

constexpr int kLevels = 500;  // a hundred rows
constexpr size_t kMostEntries = 35;  // five rows in view and one either side

struct LevelScroll : MainGridPlaying {
    // A category of kLevels levels, all completed (so every entry is open) unless `completed` says fewer.
    void OpenBigCategory(int completed = kLevels) {
        const std::string shipped = Engine::TextAsset("word/levels/lvl-001.json").Read().value_or("");
        const std::string idField = "\"id\": \"lvl-001\"";
        ASSERT_NE(shipped.find(idField), std::string::npos);
        std::vector<std::string> files;
        std::vector<std::pair<std::string, std::string>> custom;
        for (int i = 0; i < kLevels; ++i) {
            const std::string id = "big-" + std::to_string(i);
            std::string text = shipped;
            text.replace(text.find(idField), idField.size(), "\"id\": \"" + id + "\"");
            custom.emplace_back(id, text);
            files.push_back("word/custom/" + id + ".json");
        }
        UseCatalogue(files, custom);
        SaveCompletedLevels(size_t(completed));
        SceneOptions noAdverts;
        noAdverts.advertsAvailable = false;
        Open(noAdverts);
        Tap("Canvas/Screens/home/PacksButton");
        Frames(20);
        std::vector<CategoryItemUI*> categories;
        world.ActiveSceneRoot().GetComponentsInChildren(categories);
        auto open = std::find_if(categories.begin(), categories.end(),
                                 [](CategoryItemUI* c) { return c->Owner().ActiveInHierarchy(); });
        ASSERT_NE(open, categories.end());
        TapAt(ToReference((*open)->Owner().Transform().WorldPosition()));
        Frames(20);
        ASSERT_EQ(Platform::ScreenService::Instance()->CurrentScreenId(), "level");
    }
    LevelListWindow& Window() { return *world.FindObjectOfType<LevelListWindow>(); }
    // The level numbers of the entries on screen, in order, and how many entries exist at all.
    std::vector<int> Shown(size_t* made = nullptr) {
        std::vector<LevelItemUI*> all;
        world.ActiveSceneRoot().GetComponentsInChildren(all);
        std::vector<int> shown;
        size_t active = 0;
        for (LevelItemUI* entry : all) {
            if (!entry->Owner().ActiveInHierarchy()) continue;
            ++active;
            if (entry->Owner().Parent() == Window().list.Get()) shown.push_back(entry->Index + 1);
        }
        if (made) *made = active;
        return shown;
    }
    int Selected() {
        Engine::SceneObject* selected = Engine::EventSystem::Current()->CurrentSelectedGameObject();
        LevelItemUI* entry = selected ? selected->GetComponent<LevelItemUI>() : nullptr;
        return entry && entry->Owner().Parent() == Window().list.Get() ? entry->Index + 1 : 0;
    }
    void TapAt(Engine::Vec2 p) {
        const std::string at = std::to_string(p.x) + " " + std::to_string(p.y);
        Play("0 down " + at + "\n1 up " + at + "\n");
        Frames(1);
    }
    void Key(const std::string& name) {
        Play("0 key " + name + " down\n1 key " + name + " up\n");
        Frames(1);
    }
    int Playing() {
        auto level = GameController::Instance()->CurrentActiveLevel();
        return Platform::ScreenService::Instance()->CurrentScreenId() == "game" && level ? level->levelData->GameLevelNumber : 0;
    }
};

TEST_F(LevelScroll, DragsReachTheLastLevelMakingOnlyTheRowsOnScreen) {
    OpenBigCategory();
    std::vector<int> first(25);
    for (int i = 0; i < 25; ++i) first[size_t(i)] = i + 1;
    EXPECT_EQ(Shown(), first);
    // A finger that scrolls a row and comes back lifts over the entry it pressed: no tap.
    Play("0 down 540 1000\n3 move 540 700\n6 move 540 1000\n30 up 540 1000\n");
    EXPECT_EQ(Shown(), first);
    EXPECT_EQ(Playing(), 0);
    // A finger drawn up from the bottom of the list to its top, again and again.
    for (int swipe = 0; swipe < 40 && Window().FirstRow() < Window().LastFirstRow(); ++swipe) {
        Play("0 down 540 1350\n3 move 540 1100\n6 move 540 850\n9 move 540 600\n12 move 540 500\n40 up 540 500\n");
        size_t made = 0;
        const std::vector<int> shown = Shown(&made);
        ASSERT_EQ(shown.size(), 25u);
        EXPECT_LE(made, kMostEntries);
        EXPECT_EQ(shown.front() % 5, 1) << "rows start at a multiple of five";
        EXPECT_EQ(Playing(), 0) << "a drag that scrolled opened level " << Playing();
    }
    const std::vector<int> shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), kLevels);
    EXPECT_EQ(shown.front(), kLevels - 24);
    // Past the end nothing moves; the last entry, tapped, opens the last level.
    Play("0 down 540 1350\n6 move 540 500\n30 up 540 500\n");
    EXPECT_EQ(Shown(), shown);
    Tap("Canvas/Screens/level/LevelList");  // the middle entry of the list
    Frames(20);
    EXPECT_EQ(Playing(), kLevels - 12);
}

TEST_F(LevelScroll, KeysMoveTheSelectionToTheLastLevelAndBack) {
    OpenBigCategory();
    Key("down");  // from nothing, the first entry
    Key("right");
    ASSERT_EQ(Selected(), 2);
    for (int row = 1; row < kLevels / 5; ++row) {
        Key("down");
        ASSERT_EQ(Selected(), 2 + 5 * row) << "row " << row;
        const std::vector<int> shown = Shown();
        ASSERT_TRUE(std::find(shown.begin(), shown.end(), Selected()) != shown.end());
    }
    for (int i = 0; i < 4; ++i) Key("right");
    EXPECT_EQ(Selected(), kLevels);
    EXPECT_EQ(Shown().back(), kLevels);
    Key("submit");
    Frames(20);
    EXPECT_EQ(Playing(), kLevels);

    Play("0 key back down\n1 key back up\n");
    Frames(20);
    Key("down");
    for (int i = 0; i < kLevels / 5 + 2; ++i) Key("up");
    EXPECT_EQ(Shown().front(), 1);
    EXPECT_LE(Selected(), 5);
}

TEST_F(LevelScroll, TheListOpensAtTheRowOfTheLevelToPlayAndLocksTheRest) {
    OpenBigCategory(302);  // level 303 is next
    const std::vector<int> shown = Shown();
    ASSERT_EQ(shown.size(), 25u);
    EXPECT_EQ(shown.back(), 305);
    std::vector<LevelItemUI*> all;
    world.ActiveSceneRoot().GetComponentsInChildren(all);
    for (LevelItemUI* entry : all)
        if (entry->Owner().ActiveInHierarchy()) {
            EXPECT_EQ(entry->lockedIndicator->ActiveSelf(), entry->Index + 1 > 303) << entry->Index + 1;
        }
    // The keys start at the level to play, and Enter plays it.
    Key("down");
    EXPECT_EQ(Selected(), 303);
    Key("submit");
    Frames(20);
    EXPECT_EQ(Playing(), 303);
}

}  // namespace
}  // namespace Lexiweave::App
