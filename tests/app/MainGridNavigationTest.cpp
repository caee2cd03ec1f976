// The whole way through the word game's menus with real input: home → pack
// list → a category → its level list → a level → back again.

#include "MainGridFixture.h"

#include <vector>

#include "engine/ui/EventSystem.h"
#include "platform/ScreenService.h"
#include "word/menus/CategoryItemUI.h"
#include "word/menus/LevelItemUI.h"
#include "word/game/GameController.h"
#include "word/model/LevelData.h"

namespace Lexiweave::App {
namespace {

struct MainGridNavigation : MainGridFixture {
    std::string Screen() { return Platform::ScreenService::Instance()->CurrentScreenId(); }
    template <class T>
    std::vector<T*> Visible() {
        std::vector<T*> all, shown;
        world.ActiveSceneRoot().GetComponentsInChildren(all);
        for (T* t : all)
            if (t->Owner().ActiveInHierarchy()) shown.push_back(t);
        return shown;
    }
    // Taps the centre of `o` (paths are ambiguous where siblings share a name).
    void TapObject(Engine::SceneObject& o) {
        Engine::Vec2 p = InputReplay::ScreenToReference(o.Transform().WorldPosition(), world.ScreenSize());
        std::string at = std::to_string(p.x) + " " + std::to_string(p.y);
        Play("0 down " + at + "\n1 up " + at + "\n");
        Frames(1);
    }
    void Back() {
        Play("0 key back down\n1 key back up\n");
        Frames(20);
    }
};

TEST_F(MainGridNavigation, HomePackCategoryLevelGameAndBack) {
    SceneOptions noAdverts;
    noAdverts.advertsAvailable = false;  // a new player's first level would open with an interstitial
    Open(noAdverts);
    EXPECT_EQ(Screen(), "home");
    Tap("Canvas/Screens/home/PacksButton");
    Frames(20);
    ASSERT_EQ(Screen(), "pack");

    auto categories = Visible<CategoryItemUI>();
    ASSERT_EQ(categories.size(), 12u);
    // A locked category does not open.
    TapObject(categories[1]->Owner());
    Frames(20);
    EXPECT_EQ(Screen(), "pack");
    TapObject(categories[0]->Owner());
    Frames(20);
    ASSERT_EQ(Screen(), "level");

    auto levels = Visible<LevelItemUI>();
    ASSERT_EQ(levels.size(), 25u);
    TapObject(levels[0]->Owner());
    Frames(20);
    ASSERT_EQ(Screen(), "game");
    GameController* game = GameController::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->CurrentActiveLevel());
    EXPECT_EQ(game->CurrentActiveLevel()->levelData->GameLevelNumber, 1);

    // The top bar's back button, then the back key, walk the history back home.
    Engine::SceneObject* back = world.Find("BackButton");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->Find("Button"), nullptr);
    TapObject(*back->Find("Button"));
    Frames(20);
    EXPECT_EQ(Screen(), "level");
    Back();
    EXPECT_EQ(Screen(), "pack");
    Back();
    EXPECT_EQ(Screen(), "home");
    EXPECT_EQ(world.Scenes().ActiveName(), "Main_Grid");
}

// The keyboard alone plays from the home screen: the arrow keys move between
// its buttons, starting from the play button (nothing was ever selected there,
// so the keys did nothing), and Enter starts the level it names.
TEST_F(MainGridNavigation, ArrowKeysAndEnterStartTheNextLevelFromHome) {
    SceneOptions noAdverts;
    noAdverts.advertsAvailable = false;
    Open(noAdverts);
    ASSERT_EQ(Screen(), "home");
    Engine::EventSystem* events = Engine::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    Play("0 key down down\n1 key down up\n3 key up down\n4 key up up\n");
    Frames(6);
    Engine::SceneObject* selected = events->CurrentSelectedGameObject();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->Name(), "PlayButton");
    Play("0 key submit down\n1 key submit up\n");
    Frames(30);
    EXPECT_EQ(Screen(), "game");
}

TEST_F(MainGridNavigation, APacksBackgroundIsDecodedWhenThePackIsFirstShownNotAtStartUp) {
    SceneOptions noAdverts;
    noAdverts.advertsAvailable = false;
    Open(noAdverts);
    GameController* game = GameController::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_GT(game->PackInfos().size(), 1u);
    auto decoded = [&] {
        std::vector<bool> out;
        for (const PackInfo& pack : game->PackInfos()) out.push_back(bool(pack.background));
        return out;
    };
    // The home screen and the pack list show no pack's own picture.
    EXPECT_EQ(decoded(), std::vector<bool>(game->PackInfos().size(), false));
    Tap("Canvas/Screens/home/PacksButton");
    Frames(20);
    EXPECT_EQ(decoded(), std::vector<bool>(game->PackInfos().size(), false));
    auto categories = Visible<CategoryItemUI>();
    ASSERT_FALSE(categories.empty());
    TapObject(categories[0]->Owner());
    Frames(20);
    ASSERT_EQ(Screen(), "level");
    std::vector<bool> firstOnly(game->PackInfos().size(), false);
    firstOnly[0] = true;
    EXPECT_EQ(decoded(), firstOnly);
}

}  // namespace
}  // namespace Lexiweave::App
