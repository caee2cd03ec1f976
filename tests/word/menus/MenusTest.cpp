/*
 * Builds the pack, category and level menus in code over a real game controller and screen
 * manager, then checks what they show as levels are completed and screens change. Build creates
 * the screens, the game with thirteen levels and the menu controller, in that order, because the
 * controller needs the other two. Tests then change progress through the game, ask the controller
 * to refresh or select something, and read the result through Levels, Categories, State and Alpha.
 * Entries come from the Make functions, which the controller receives as its templates. Since
 * lists are refilled from pools, pointers to entries are best fetched again after a refresh.
 */
#include <gtest/gtest.h>

#include "common/UIAnimation.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "platform/ScreenManager.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "word/menus/CategoryItemUI.h"
#include "word/menus/LevelItemUI.h"
#include "word/menus/LevelPreviewText.h"
#include "word/menus/PackItemUI.h"
#include "word/menus/UIController.h"
#include "word/game/GameController.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"

using namespace Lexiweave;
using Engine::SceneObject;

namespace {

Engine::Text& Label(const char* name, SceneObject& parent) {
    return SceneObject::Create(name, &parent).AddComponent<Engine::Text>();
}

// Given to the controller as its category template. The three icons are bare objects, because the
// tests look at whether they are active and at nothing else about them.
SceneObject& MakeCategoryEntry(SceneObject& parent) {
    SceneObject& o = SceneObject::Create("category", &parent);
    o.AddComponent<Engine::Image>();
    o.AddComponent<Engine::Button>();
    auto& item = o.AddComponent<CategoryItemUI>();
    item.categoryNameText = &Label("name", o);
    item.numberOfLevelsText = &Label("levels", o);
    item.progressText = &Label("progress", o);
    item.playIcon = &SceneObject::Create("play", &o);
    item.lockedIcon = &SceneObject::Create("locked", &o);
    item.completedIcon = &SceneObject::Create("completed", &o);
    return o;
}

SceneObject& MakePackEntry(SceneObject& parent) {
    SceneObject& o = SceneObject::Create("pack", &parent);
    auto& item = o.AddComponent<PackItemUI>();
    item.displayNameText = &Label("name", o);
    // Starts out empty; the category entries of this pack are placed below it, and Categories
    // looks for them there.
    item.categoryListContainer = &SceneObject::Create("categories", &o);
    return o;
}

SceneObject& MakeLevelEntry(SceneObject& parent) {
    SceneObject& o = SceneObject::Create("level", &parent);
    o.AddComponent<Engine::Image>();
    o.AddComponent<Engine::Button>();
    auto& item = o.AddComponent<LevelItemUI>();
    item.displayNameText = &Label("name", o);
    item.lockedIndicator = &SceneObject::Create("lock", &o);
    item.completedIndicator = &SceneObject::Create("done", &o);
    SceneObject& preview = SceneObject::Create("preview", &o);
    preview.Transform().SetCentered({200, 200}, {0, 12});
    item.levelPreview = &preview.AddComponent<LevelPreviewText>();
    item.currentLevelAnimationId = "current";
    item.letterPreviewSettings = {{5, 40, 30, -5}};
    auto& pulse = o.AddComponent<UIAnimation>();
    // Must equal currentLevelAnimationId above, since the highlight is looked up by this id on the
    // entry.
    pulse.id = "current";
    pulse.type = UIAnimation::Type::ScaleX;
    pulse.fromValue = 1;
    pulse.toValue = 1.1f;
    pulse.duration = 0.5f;
    // Reverse makes the width swing from 1 to 1.1 in half a second and back again, so a scale
    // other than 1 reveals a running pulse.
    pulse.loopType = UIAnimation::LoopType::Reverse;
    return o;
}

CategoryInfo Category(std::string name, std::vector<std::string> files) {
    CategoryInfo c;
    c.displayName = std::move(name);
    // File names are relative to the content root set by the fixture, so "l1.json" becomes
    // "word/l1.json" below the fixtures folder.
    for (auto& f : files) c.levelFiles.emplace_back("word/" + f);
    return c;
}

// The pointers stay null until Build has run, so a test calls it before using a helper. The scene
// objects belong to the world; the pointers here do not own them.
struct MenusFixture : ::testing::Test {
    TestSupport::TempDir data;
    Engine::World world;
    Engine::UIRuntime ui{world};
    SceneObject* screensRoot = nullptr;
    Platform::ScreenManager* screens = nullptr;
    GameController* game = nullptr;
    UIController* menus = nullptr;
    SceneObject* packList = nullptr;
    SceneObject* levelList = nullptr;

    MenusFixture() {
        // A fresh temporary folder for saved data keeps one test's progress out of the next, which
        // is why a test can count on starting as a new player.
        Engine::DataFolder::SetRoot(data.Path());
        Engine::ContentFolder::SetRoot(LX_TEST_FIXTURES_DIR);
    }
    ~MenusFixture() override {
        // The destructor body runs before the members are destroyed, so the data root has let go
        // of the temporary folder by the time that folder is removed.
        Engine::DataFolder::SetRoot({});
        Engine::ContentFolder::SetRoot({});
    }

    void Build(std::function<void(GameController&)> beforeStart = nullptr) {
        screensRoot = &SceneObject::Create("screens");
        screens = &screensRoot->AddComponent<Platform::ScreenManager>();
        for (const char* id : {"home", "pack", "level", "game"}) screens->AddScreen(id, SceneObject::Create(id, screensRoot));
        SceneObject& g = SceneObject::Create("game");
        // The object is kept inactive while the packs are filled in, so the controller becomes
        // active with its levels already in place.
        g.SetActive(false);
        game = &g.AddComponent<GameController>();
        PackInfo p0, p1;
        p0.packName = "ÎNCEPĂTOR";
        // Level numbers run on through categories and packs: this category holds 1 to 5, the next
        // one 6, and the second pack 7 to 13. The empty category in between uses up no number, but
        // it still takes index 2 in the list.
        p0.categoryInfos.push_back(Category("PRIMII PAȘI", {"l1.json", "l2.json", "l3.json", "l4.json", "l5.json"}));
        p0.categoryInfos.push_back(Category("FRUNZĂ", {"l6.json"}));
        p0.categoryInfos.push_back(Category("GOL", {}));
        p1.packName = "UCENIC";
        p1.categoryInfos.push_back(Category("CULME", {"l7.json", "l8.json", "l9.json", "l10.json", "l11.json", "l12.json", "demo-7.json"}));
        game->packInfos.push_back(std::move(p0));
        game->packInfos.push_back(std::move(p1));
        g.SetActive(true);
        if (beforeStart) beforeStart(*game);
        SceneObject& m = SceneObject::Create("menus");
        // As with the game, the menu object is switched on after its lists, templates and labels
        // are assigned, because the controller needs them to fill the menus.
        m.SetActive(false);
        menus = &m.AddComponent<UIController>();
        menus->wordGame = WordGameRef(*game);
        packList = &SceneObject::Create("pack_list", &m);
        levelList = &SceneObject::Create("level_list", &m);
        menus->packListContainer = packList;
        menus->levelListContainer = levelList;
        menus->packItemTemplate = MakePackEntry;
        menus->categoryItemUI = MakeCategoryEntry;
        menus->levelItemTemplate = MakeLevelEntry;
        menus->playButton = &SceneObject::Create("play", &m);
        menus->playButtonText = &Label("play_text", *menus->playButton);
        auto topBarLabel = [&](const char* name) -> Engine::Text& {
            Engine::Text& t = Label(name, m);
            // The fades act on a CanvasGroup, and starting at 0 means that a later alpha of 1 can
            // come from nothing but the controller showing the element.
            t.Owner().AddComponent<Engine::CanvasGroup>().alpha = 0;
            return t;
        };
        menus->topBarPackText = &topBarLabel("top_pack");
        menus->topBarCategoryText = &topBarLabel("top_category");
        menus->topBarLevelText = &topBarLabel("top_level");
        SceneObject& back = SceneObject::Create("back", &m);
        back.AddComponent<Engine::CanvasGroup>().alpha = 0;
        menus->topBarBackButton = &back;
        m.SetActive(true);
        // One step gives the new objects a first frame before a test reads them.
        world.Step(0.02f);
    }
    // Pairs are category and level index within the first pack; the pack index is fixed at 0. A
    // level is completed by playing it: it is started and its words are handed in one after
    // another, so progress takes the same path as in the game.
    void CompleteLevels(std::initializer_list<std::pair<int, int>> at) {
        for (auto [c, l] : at) {
            game->StartLevel(0, c, l);
            for (const WordData& w : game->CurrentActiveLevel()->levelData->Words()) game->OnWordSelected(w.Word());
        }
    }
    // Returns the visible entries in child order, which is the order on screen. The pointers
    // describe the list as it is now; a refill may hand the same objects to other levels.
    std::vector<LevelItemUI*> Levels() {
        std::vector<LevelItemUI*> out;
        for (int i = 0; i < levelList->ChildCount(); ++i)
            if (levelList->Child(i).ActiveSelf()) out.push_back(levelList->Child(i).GetComponent<LevelItemUI>());
        return out;
    }
    // The pack is found by child position, so pack 0 must be the first child of the pack list.
    std::vector<CategoryItemUI*> Categories(int pack) {
        std::vector<CategoryItemUI*> out;
        SceneObject& container = *packList->Child(pack).GetComponent<PackItemUI>()->categoryListContainer;
        for (int i = 0; i < container.ChildCount(); ++i)
            if (container.Child(i).ActiveSelf()) out.push_back(container.Child(i).GetComponent<CategoryItemUI>());
        return out;
    }
    // The locked icon wins over the completed one, and "play" is what remains when neither is
    // active; the play icon itself is not read.
    static std::string State(CategoryItemUI* c) {
        return c->lockedIcon->ActiveSelf() ? "locked" : c->completedIcon->ActiveSelf() ? "completed" : "play";
    }
    // The object must carry a CanvasGroup, as the top bar labels and the back button do; the
    // result is dereferenced without a test.
    float Alpha(SceneObject& o) { return o.GetComponent<Engine::CanvasGroup>()->alpha; }
};

}  // namespace

TEST_F(MenusFixture, NewPlayerSeesOnlyTheFirstLevelOpen) {
    Build();
    EXPECT_EQ(menus->playButtonText->GetText(), "JOACĂ NIVEL 1");
    auto first = Categories(0);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(State(first[0]), "play");
    EXPECT_EQ(State(first[1]), "locked");
    // A locked category has to refuse presses as well as look locked.
    EXPECT_FALSE(first[1]->UIButton()->Interactable());
    EXPECT_EQ(State(Categories(1)[0]), "locked");
    // Selecting a category fills the level list, so Levels has something to return after this
    // call.
    menus->OnCategorySelected(&game->packInfos[0], 0);
    auto levels = Levels();
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_FALSE(levels[0]->lockedIndicator->ActiveSelf());
    for (size_t i = 1; i < levels.size(); ++i) EXPECT_TRUE(levels[i]->lockedIndicator->ActiveSelf()) << i;
}

TEST_F(MenusFixture, CompletedLevelsOpenTheNextOne) {
    Build();
    // With indices 0 to 2 done, index 3 becomes the next level and opens without being completed,
    // while index 4 stays locked.
    CompleteLevels({{0, 0}, {0, 1}, {0, 2}});
    menus->OnCategorySelected(&game->packInfos[0], 0);
    auto levels = Levels();
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(levels[i]->lockedIndicator->ActiveSelf()) << i;
    EXPECT_TRUE(levels[4]->lockedIndicator->ActiveSelf());
    for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i]->completedIndicator->ActiveSelf(), i < 3) << i;
    // Back on the home screen the play button names the new next level.
    screens->Show("pack");
    // The button text is refreshed when the home screen is shown, so the test leaves home first
    // and then returns.
    screens->Home();
    EXPECT_EQ(menus->playButtonText->GetText(), "JOACĂ NIVEL 4");
}

TEST_F(MenusFixture, EverythingCompletedHidesThePlayButtonAndLocksNothing) {
    Build();
    CompleteLevels({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}});
    // CompleteLevels reaches the first pack alone, so the seven levels of the second are played
    // here. Together with the six before them this completes all thirteen; the empty category has
    // nothing to complete and does not hold back LastLevelCompleted.
    for (int l = 0; l < 7; ++l) {
        game->StartLevel(1, 0, l);
        for (const WordData& w : game->CurrentActiveLevel()->levelData->Words()) game->OnWordSelected(w.Word());
    }
    ASSERT_TRUE(game->LastLevelCompleted());
    // Tells the controller directly that home is showing, which updates the play button without a
    // change of screen.
    menus->OnScreenShowing("home");
    EXPECT_FALSE(menus->playButton->ActiveSelf());
    menus->UpdateUI();
    for (CategoryItemUI* c : Categories(1)) EXPECT_EQ(State(c), "completed");
}

// The lists refill from their pools: each category shows its own levels, in
// order, however many the one before it showed.
TEST_F(MenusFixture, EachCategoryShowsItsOwnLevelsAfterAnother) {
    Build();
    struct Case {
        int pack, category;
        std::vector<std::string> captions;
    };
    // The sizes go 5, 1, 7, 0, 5, so the list shrinks, grows past its earlier size, empties and
    // fills again. Leftover entries or a wrong order after reuse would show up in the captions.
    const Case cases[] = {
        {0, 0, {"NIVEL 1", "NIVEL 2", "NIVEL 3", "NIVEL 4", "NIVEL 5"}},
        {0, 1, {"NIVEL 6"}},
        {1, 0, {"NIVEL 7", "NIVEL 8", "NIVEL 9", "NIVEL 10", "NIVEL 11", "NIVEL 12", "NIVEL 13"}},
        {0, 2, {}},
        {0, 0, {"NIVEL 1", "NIVEL 2", "NIVEL 3", "NIVEL 4", "NIVEL 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pack) + "/" + std::to_string(c.category));
        menus->OnCategorySelected(&game->packInfos[size_t(c.pack)], c.category);
        std::vector<std::string> shown;
        for (LevelItemUI* entry : Levels()) shown.push_back(entry->displayNameText->GetText());
        EXPECT_EQ(shown, c.captions);
        // ChildCount includes inactive children, so this catches unused entries that were merely
        // hidden and left in the list, which Levels would filter out.
        EXPECT_EQ(levelList->ChildCount(), int(c.captions.size())) << "returned entries rest under their pool";
    }
    // Refreshing the whole menu must not add the categories a second time: the packs still show
    // three and one.
    menus->UpdateUI();
    EXPECT_EQ(Categories(0).size(), 3u);
    EXPECT_EQ(Categories(1).size(), 1u);
}

TEST_F(MenusFixture, CategoryCaptionsAndAnEmptyCategory) {
    Build();
    auto first = Categories(0);
    EXPECT_EQ(first[0]->numberOfLevelsText->GetText(), "NIVEL 1 - 5");
    // An empty category has no first or last level to name, so a message takes the place of the
    // range.
    EXPECT_EQ(first[2]->numberOfLevelsText->GetText(), "NU EXISTĂ NIVELURI ÎN ACEASTĂ CATEGORIE!");
    EXPECT_EQ(Categories(1)[0]->numberOfLevelsText->GetText(), "NIVEL 7 - 13");
}

// The count is kept between refills of the list: it must follow the levels completed since.
TEST_F(MenusFixture, CategoryProgressFollowsTheLevelsCompleted) {
    Build();
    auto progress = [&] {
        std::vector<std::string> shown;
        for (CategoryItemUI* c : Categories(0)) shown.push_back(c->progressText->GetText());
        return shown;
    };
    // The empty category shows a blank text, not "0/0".
    EXPECT_EQ(progress(), (std::vector<std::string>{"0/5", "0/1", ""}));
    CompleteLevels({{0, 0}, {0, 1}});
    menus->UpdateUI();
    EXPECT_EQ(progress(), (std::vector<std::string>{"2/5", "0/1", ""}));
    // Replaying the first level leaves 2/5 as it was, while the first completion in the second
    // category moves 0/1 to 1/1.
    CompleteLevels({{0, 0}, {1, 0}});  // a level played again counts once
    menus->UpdateUI();
    EXPECT_EQ(progress(), (std::vector<std::string>{"2/5", "1/1", ""}));
}

TEST_F(MenusFixture, PreviewOfMarePutsItsLettersAroundTheCircle) {
    Build();
    // The entry is made by hand instead of through the controller, so the preview can be checked
    // alone.
    LevelItemUI* entry = MakeLevelEntry(*levelList).GetComponent<LevelItemUI>();
    world.Step(0.02f);
    entry->Setup(*game->GetLevelData(1, 0, 6), Engine::Color::White(), false, true);
    const auto& v = entry->levelPreview->Mesh().Vertices();
    // Four letters with four vertices apiece, one quad per letter.
    ASSERT_EQ(v.size(), 16u);
    // Letter k owns vertices 4k to 4k + 3. The first two corners differ in x and the first and
    // fourth in y, so averaging those pairs gives the middle of the quad; for k = 1 these are
    // vertices 4, 5 and 7.
    auto centre = [&](int k) {
        return Engine::Vec2{(v[size_t(k * 4)].position.x + v[size_t(k * 4 + 1)].position.x) / 2,
                            (v[size_t(k * 4)].position.y + v[size_t(k * 4 + 3)].position.y) / 2};
    };
    float r = entry->levelPreview->Radius();
    // The letters go counterclockwise from the top at equal angles, which for four letters means
    // steps of 90 degrees.
    EXPECT_NEAR(centre(0).x, 0, 1e-3);  // M at the top
    EXPECT_NEAR(centre(0).y, r, 1e-3);
    EXPECT_NEAR(centre(1).x, -r, 1e-3);  // A at the left
    EXPECT_NEAR(centre(2).y, -r, 1e-3);  // R at the bottom
    EXPECT_NEAR(centre(3).x, r, 1e-3);   // E at the right
}

TEST_F(MenusFixture, RebuiltListMovesTheHighlightToTheNewNextLevel) {
    Build();
    menus->OnCategorySelected(&game->packInfos[0], 0);
    LevelItemUI* first = Levels()[0];
    // Seven steps are 0.35 s, part of the way through the half-second swing, so the scale cannot
    // be back at 1 yet.
    for (int i = 0; i < 7; ++i) world.Step(0.05f);
    EXPECT_NE(first->Transform().LocalScale().x, 1.0f);  // pulsing
    CompleteLevels({{0, 0}});
    menus->UpdateLevelListItems();
    // The entries are read again because the refill need not give the first level the object it
    // had before.
    auto levels = Levels();
    // Stopping the pulse is not enough: the width must also return to exactly 1, or the reused
    // entry would stay stretched.
    EXPECT_EQ(levels[0]->Transform().LocalScale().x, 1.0f);
    EXPECT_FALSE(UIAnimation::GetAnimationsById(levels[0]->Owner(), "current")[0]->IsPlaying());
    EXPECT_TRUE(UIAnimation::GetAnimationsById(levels[1]->Owner(), "current")[0]->IsPlaying());
}

TEST_F(MenusFixture, TopBarFadesFollowTheScreens) {
    Build();
    auto settle = [&] {
        // Twelve steps are 0.6 s, which is long enough for a fade to finish before the alpha is
        // compared.
        for (int i = 0; i < 12; ++i) world.Step(0.05f);
    };
    SceneObject& back = *menus->topBarBackButton;
    SceneObject& pack = menus->topBarPackText->Owner();
    SceneObject& level = menus->topBarLevelText->Owner();
    screens->Show("pack");
    settle();
    EXPECT_FLOAT_EQ(Alpha(back), 1);
    menus->OnCategorySelected(&game->packInfos[0], 0);  // shows "level"
    settle();
    EXPECT_FLOAT_EQ(Alpha(pack), 1);
    EXPECT_EQ(menus->topBarCategoryText->GetText(), "PRIMII PAȘI");
    // The index counts within the category selected just before, so 0 is the first level of
    // "PRIMII PAȘI" and the caption reads "NIVEL 1".
    menus->OnLevelSelected(0, {});  // shows "game"
    settle();
    EXPECT_FLOAT_EQ(Alpha(pack), 0);
    EXPECT_FLOAT_EQ(Alpha(level), 1);
    EXPECT_EQ(menus->topBarLevelText->GetText(), "NIVEL 1");
    // Going back from the game returns to the level list, so the two labels must swap their fades
    // again.
    screens->Back();
    settle();
    EXPECT_FLOAT_EQ(Alpha(level), 0);
    EXPECT_FLOAT_EQ(Alpha(pack), 1);
    screens->Home();
    settle();
    EXPECT_FLOAT_EQ(Alpha(back), 0);
}
