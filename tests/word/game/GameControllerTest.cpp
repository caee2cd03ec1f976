#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <thread>

#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "platform/PopupManager.h"
#include "platform/SaveManager.h"
#include "platform/ScreenManager.h"
#include "platform/SimulatedAdverts.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "word/game/CatalogueFile.h"
#include "word/game/GameController.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"

using namespace Lexiweave;

namespace {

// Opens like the real popup and remembers what it was shown with.
class RecordingPopup : public Platform::Popup {
public:
    // One entry for each showing, oldest first, so shown[1] holds the values of the second popup
    // of the test.
    std::vector<Platform::PopupValues> shown;
    void OnShowing(const Platform::PopupValues& in) override { shown.push_back(in); }
};

// Builds a category whose files sit under "word/". An empty name stays an empty path instead of
// becoming "word/", which is how a test makes an entry with no file. No levelIds are set, so the
// ids have to come from the level files themselves.
CategoryInfo Category(std::string name, int coins, std::vector<std::string> files) {
    CategoryInfo c;
    c.displayName = std::move(name);
    c.coinsAwarded = coins;
    for (auto& f : files) c.levelFiles.emplace_back(f.empty() ? std::string() : "word/" + f);
    return c;
}

struct GameFixture : ::testing::Test {
    TestSupport::TempDir data;
    Engine::World world;
    // These three pointers are borrowed from scene objects. They are null until AddServices fills
    // them, and a second AddServices call points them at the new objects.
    Engine::SceneObject* adsObject = nullptr;
    RecordingPopup* levelComplete = nullptr;
    Platform::SaveManager* saves = nullptr;

    GameFixture() {
        // The roots are static, shared by the whole process, so they are set before anything can
        // read a file and the destructor clears them again; otherwise the next test would inherit
        // this one's folders.
        Engine::DataFolder::SetRoot(data.Path());
        Engine::ContentFolder::SetRoot(LX_TEST_FIXTURES_DIR);
        // The builder does nothing: the scene starts empty and each test creates just the objects
        // it needs.
        world.Scenes().Register("Main_Grid", 101, [](Engine::World&) {});
        world.Scenes().LoadImmediate("Main_Grid");
    }
    ~GameFixture() override {
        Engine::DataFolder::SetRoot({});
        Engine::ContentFolder::SetRoot({});
    }

    void AddServices(bool advertsAvailable = true) {
        saves = &Engine::SceneObject::Create("saves").AddComponent<Platform::SaveManager>();
        Engine::SceneObject& popups = Engine::SceneObject::Create("popups");
        popups.AddComponent<Platform::PopupManager>();
        levelComplete = &Engine::SceneObject::Create("level_complete", &popups).AddComponent<RecordingPopup>();
        levelComplete->popupId = "level_complete";
        popups.GetComponent<Platform::PopupManager>()->AddPopup(*levelComplete);
        adsObject = &Engine::SceneObject::Create("ads");
        adsObject->SetActive(false);
        auto& ads = adsObject->AddComponent<Platform::SimulatedAdverts>();
        ads.availability = advertsAvailable ? Platform::SimulatedAdverts::Availability::Always
                                            : Platform::SimulatedAdverts::Availability::Never;
        ads.frequencyRules = false;  // every request shows one: the controller's own cadence alone
        adsObject->SetActive(true);
    }
    Platform::SimulatedAdverts& Ads() { return *adsObject->GetComponent<Platform::SimulatedAdverts>(); }
    void CloseAdvert() {
        for (int i = 0; i < 25; ++i) world.Step(0.1f);
        Ads().CloseOverlay();
    }

    GameController& MakeController(std::vector<PackInfo> packs, const std::string& wordFile = "") {
        Engine::SceneObject& o = Engine::SceneObject::Create("game");
        o.SetActive(false);
        GameController& game = o.AddComponent<GameController>();
        game.packInfos = std::move(packs);
        if (!wordFile.empty()) game.wordFile = Engine::TextAsset("word/" + wordFile);
        o.SetActive(true);
        return game;
    }
    std::vector<PackInfo> DemoCatalogue() {
        PackInfo pack;
        pack.packName = "ÎNCEPĂTOR";
        pack.categoryInfos.push_back(Category("Animale", 50, {"demo-7.json", "l1.json"}));
        std::vector<PackInfo> packs;
        packs.push_back(std::move(pack));
        return packs;
    }
    std::string SavedMember() {
        if (saves) saves->WaitForSavePoints();  // a pause's write lands on the writer thread
        std::string text = data.Read("save.json");
        size_t start = text.find("{\"save\":");
        if (start != 0) return "";
        // The member runs to the matching brace.
        int depth = 0;
        for (size_t i = 8; i < text.size(); ++i) {
            if (text[i] == '{' || text[i] == '[') ++depth;
            if (text[i] == '}' || text[i] == ']') --depth;
            if (depth == 0) return text.substr(8, i - 8 + 1);
        }
        return "";
    }
};

}  // namespace

// The indexes passed in count from 0 and the numbers count from 1. The first pack holds 3 + 2 = 5
// levels, so the third level of the second pack is number 5 + 3 = 8 in the game, and 3 in both its
// pack and its category.
TEST_F(GameFixture, NumbersLevelsAcrossPacksCategoriesAndTheGame) {
    PackInfo p0, p1;
    p0.categoryInfos.push_back(Category("a", 0, {"l1.json", "l2.json", "l3.json"}));
    p0.categoryInfos.push_back(Category("b", 0, {"l4.json", "l5.json"}));
    p1.categoryInfos.push_back(Category("c", 0, {"l6.json", "l7.json", "l8.json", "l9.json"}));
    std::vector<PackInfo> packs;
    packs.push_back(std::move(p0));
    packs.push_back(std::move(p1));
    GameController& game = MakeController(std::move(packs));
    LevelData* level = game.GetLevelData(1, 0, 2);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GameLevelNumber, 8);
    EXPECT_EQ(level->PackLevelNumber, 3);
    EXPECT_EQ(level->CategoryLevelNumber, 3);
    // Category c has four levels, so index 4 is just past its end; the next check does the same
    // with the pack index. Both give null.
    EXPECT_EQ(game.GetLevelData(1, 0, 4), nullptr);
    EXPECT_EQ(game.GetLevelData(2, 0, 0), nullptr);
}

TEST_F(GameFixture, NewPlayerStartsWith500CoinsAtTheFirstLevelAndIsOfferedAnAdvert) {
    AddServices();
    GameController& game = MakeController(DemoCatalogue());
    EXPECT_EQ(game.Coins(), 500);
    // Folds three indexes into one figure, so a wrong one shows by its place: category 1 would
    // give 10.
    EXPECT_EQ(game.NextPackIndex() * 100 + game.NextCategoryIndex() * 10 + game.NextLevelIndex(), 0);
    world.Step(0.1f);
    game.StartLevel(0, 0, 0);
    // The very first start already shows an advert, and the countdown then reads 2 because that
    // start has been counted.
    EXPECT_EQ(Ads().InterstitialsShown(), 1);
    EXPECT_EQ(game.NumLevelsTillAdShows(), 2);
}

TEST_F(GameFixture, AdvertCountdownWithAndWithoutAdverts) {
    for (bool available : {true, false}) {
        // AddServices and MakeController name no world. This test relies on their objects landing
        // in the newest one, which is why it steps local and loads a scene there too.
        Engine::World local;
        local.Scenes().Register("Main_Grid", 101, [](Engine::World&) {});
        local.Scenes().LoadImmediate("Main_Grid");
        AddServices(available);
        GameController& game = MakeController(DemoCatalogue());
        local.Step(0.1f);
        std::vector<int> countdown;
        for (int i = 0; i < 6; ++i) {
            // Alternates between the two demo levels, so the countdown is seen to count starts,
            // replays included, and not distinct levels.
            game.StartLevel(0, 0, i % 2);
            countdown.push_back(game.NumLevelsTillAdShows());
            // The overlay is closed before the next start, as a player would have to do.
            // CloseAdvert can't be used because it steps the other world.
            if (Ads().IsOverlayShowing()) {
                for (int k = 0; k < 25; ++k) local.Step(0.1f);
                Ads().CloseOverlay();
            }
        }
        // With adverts, the first and fourth starts show one and set the count back, so it reads 2
        // on both. Without them nothing resets it, and it keeps falling by one from 0 into
        // negative numbers.
        if (available)
            EXPECT_EQ(countdown, (std::vector<int>{2, 1, 0, 2, 1, 0}));
        else
            EXPECT_EQ(countdown, (std::vector<int>{-1, -2, -3, -4, -5, -6}));
    }
}

// ARE runs down column 1 and MARE across row 0, sharing the A. In the saved grid 77, 65, 82 and 69
// are M, A, R and E, 32 is a cell still to be found and 0 a cell no word uses. The hint costs 10
// of the 500 coins and opens MARE's first letter, as ARE is already found.
TEST_F(GameFixture, WorkedExampleSavesTheExactRecord) {
    AddServices();
    GameController& game = MakeController(DemoCatalogue());
    world.Step(0.1f);
    game.StartLevel(0, 0, 0);
    CloseAdvert();
    game.OnWordSelected("ARE");
    game.ShowHint();
    // The pause is what brings this progress into the file that SavedMember reads.
    world.SendPause(true);
    EXPECT_EQ(SavedMember(),
              R"({"levels":[{"id":"demo-7","data":{"found_words":["ARE"],"hint_indices":[{"key":"ARE","value":[false,false,false]},{"key":"MARE","value":[true,false,false,false]}],"character_grid":[[77,65,32,32],[0,82,0,0],[0,69,0,0]],"completed":false,"extra_words":0}}],"coins":490,"game_points":0,"num_levels_till_ad_shown":2})");
}

// Positions are compared across the words: ARE's position 0 is the shared A, then MARE's position
// 0 is M. With position 0 open in both, position 1 is next: MARE's is the A already shown, so
// ARE's R is opened. Three hints at 10 coins leave 470.
TEST_F(GameFixture, LetterHintsFillTheLowestOpenPositionFirst) {
    GameController& game = MakeController(DemoCatalogue());
    game.StartLevel(0, 0, 0);
    auto& grid = game.CurrentActiveLevel()->levelSaveData->characterGrid;
    game.ShowHint();
    EXPECT_EQ(grid[0][1], u'A');
    game.ShowHint();
    EXPECT_EQ(grid[0][0], u'M');
    game.ShowHint();
    EXPECT_EQ(grid[1][1], u'R');
    EXPECT_EQ(game.Coins(), 470);
}

TEST_F(GameFixture, NotEnoughCoinsSpendsNothing) {
    GameController& game = MakeController(DemoCatalogue());
    game.StartLevel(0, 0, 0);
    // A negative gift takes coins away: 500 - 491 leaves 9, one short of a hint. One coin more
    // makes exactly 10, which must be enough and leave 0.
    game.GiveCoins(-491, false);
    EXPECT_EQ(game.Coins(), 9);
    game.ShowHint();
    EXPECT_EQ(game.Coins(), 9);
    game.GiveCoins(1, false);
    game.ShowHint();
    EXPECT_EQ(game.Coins(), 0);
}

TEST_F(GameFixture, CompletionPaysOnceAndHandsElevenValuesToThePopup) {
    // With adverts unavailable, no overlay comes between starting the level and its popup.
    AddServices(false);
    GameController& game = MakeController(DemoCatalogue());
    game.coinsMultiplier = 2;
    game.StartLevel(0, 0, 0);
    game.OnWordSelected("ARE");
    game.OnWordSelected("MARE");
    EXPECT_TRUE(game.CurrentActiveLevel()->levelSaveData->completed);
    EXPECT_TRUE(game.CurrentActiveLevel()->levelSaveData->foundWords.empty());  // reset at completion
    // The popup is given half a unit of world time to appear before its values are checked.
    for (int i = 0; i < 5; ++i) world.Step(0.1f);
    ASSERT_EQ(levelComplete->shown.size(), 1u);
    const Platform::PopupValues& v = levelComplete->shown[0];
    ASSERT_EQ(v.size(), 11u);
    // Value 1 tells whether the level had been completed before: false here, true for the replay
    // further down.
    EXPECT_FALSE(std::any_cast<bool>(v[1]));
    EXPECT_EQ(std::any_cast<int>(v[2]), 0);
    EXPECT_EQ(std::any_cast<int>(v[3]), 4);  // 4 letters × round(√1)
    EXPECT_EQ(std::any_cast<int>(v[4]), 0);  // the category still has an open level
    EXPECT_FALSE(std::any_cast<bool>(v[10]));
    EXPECT_EQ(game.GamePoints(), 4);
    // The category's last level completes it: 50 coins, doubled.
    levelComplete->Hide(false, {std::string("play_next")});
    ASSERT_EQ(game.CurrentActiveLevel()->levelData->Id(), "lvl-1");
    // Read after the first level is finished, so the difference seen later comes from the category
    // award alone.
    int before = game.Coins();
    game.OnWordSelected("AC");
    game.OnWordSelected("SAC");
    for (int i = 0; i < 5; ++i) world.Step(0.1f);
    ASSERT_EQ(levelComplete->shown.size(), 2u);
    const Platform::PopupValues& w = levelComplete->shown[1];
    // Value 4 is the award before the multiplier, while values 5 and 6 give the balance before and
    // after the doubled 100 coins.
    EXPECT_EQ(std::any_cast<int>(w[4]), 50);
    EXPECT_EQ(std::any_cast<int>(w[5]), before);
    EXPECT_EQ(std::any_cast<int>(w[6]), before + 100);
    EXPECT_TRUE(std::any_cast<bool>(w[10]));
    EXPECT_TRUE(game.LastLevelCompleted());
    // A replay pays nothing.
    game.StartLevel(0, 0, 0);
    game.OnWordSelected("ARE");
    game.OnWordSelected("MARE");
    for (int i = 0; i < 5; ++i) world.Step(0.1f);
    const Platform::PopupValues& r = levelComplete->shown[2];
    EXPECT_TRUE(std::any_cast<bool>(r[1]));
    // Even the two balance values are 0 on a replay, not the current number of coins.
    for (int i = 3; i <= 9; ++i) EXPECT_EQ(std::any_cast<int>(r[size_t(i)]), 0) << i;
}

// Ș takes two bytes in UTF-8 but is one UTF-16 unit, 536. A grid filled byte by byte would spread
// it over two cells and show some other number here.
TEST_F(GameFixture, RomanianLettersAreCharactersInTheGrid) {
    PackInfo pack;
    pack.categoryInfos.push_back(Category("Animale", 0, {"sarpe.json"}));
    std::vector<PackInfo> packs;
    packs.push_back(std::move(pack));
    GameController& game = MakeController(std::move(packs));
    game.StartLevel(0, 0, 0);
    game.ShowHint();
    EXPECT_EQ(int(game.CurrentActiveLevel()->levelSaveData->characterGrid[0][0]), 536);  // Ș
    game.OnWordSelected("șarpe");  // the look-up ignores letter case
    EXPECT_EQ(game.CurrentActiveLevel()->levelSaveData->completed, true);
}

TEST_F(GameFixture, ExtraWordsCountOnlyOnceTheDictionaryIsHandedOver) {
    GameController& game = MakeController(DemoCatalogue(), "dictionary.txt");
    game.StartLevel(0, 0, 0);
    game.OnWordSelected("RAME");
    EXPECT_EQ(game.CurrentActiveLevel()->levelSaveData->extraWords, 0);  // still loading: invalid
    // The dictionary loads in the background and is handed over during a Step. The sleep gives the
    // loader real time, up to 200 × 5 ms or about a second; steps alone could use up all the tries
    // before it is done.
    for (int i = 0; i < 200 && !game.DictionaryLoaded(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        world.Step(0.016f);
    }
    ASSERT_TRUE(game.DictionaryLoaded());
    game.OnWordSelected("RAME");
    game.OnWordSelected("RAME");  // the second time it is already found
    // A count of 1 shows two things: the try made before loading was not remembered as found, and
    // the repeat was not counted again.
    EXPECT_EQ(game.CurrentActiveLevel()->levelSaveData->extraWords, 1);
    EXPECT_TRUE(game.IsExtraWord("ARE"));  // trimmed
}

// The browser build fetches the word list after the first frames: while it
// is on its way a word outside the level counts as unknown, and once it is in
// the content folder it is handed over as usual.
TEST_F(GameFixture, AWordListStillOnItsWayIsLoadedOnceItArrives) {
    TestSupport::TempDir content;
    std::filesystem::copy(LX_TEST_FIXTURES_DIR, content.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path list = content.Path() / "word" / "dictionary.txt";
    std::filesystem::rename(list, content.Path() / "on-its-way.txt");
    Engine::ContentFolder::SetRoot(content.Path());
    struct Arriving {
        Arriving() { Engine::ContentFolder::SetPartsArriving(1); }
        ~Arriving() { Engine::ContentFolder::SetPartsArriving(0); }
    } arriving;
    TestSupport::LogCapture log;
    GameController& game = MakeController(DemoCatalogue(), "dictionary.txt");
    game.StartLevel(0, 0, 0);
    for (int i = 0; i < 10; ++i) world.Step(0.016f);
    EXPECT_FALSE(game.DictionaryLoaded());
    game.OnWordSelected("RAME");
    EXPECT_EQ(game.CurrentActiveLevel()->levelSaveData->extraWords, 0);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "dictionary.txt"));  // awaited, not missing

    std::filesystem::rename(content.Path() / "on-its-way.txt", list);
    Engine::ContentFolder::SetPartsArriving(0);
    for (int i = 0; i < 200 && !game.DictionaryLoaded(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        world.Step(0.016f);
    }
    ASSERT_TRUE(game.DictionaryLoaded());
    game.OnWordSelected("RAME");
    EXPECT_EQ(game.CurrentActiveLevel()->levelSaveData->extraWords, 1);
}

TEST_F(GameFixture, BrokenLevelFileAndEmptyEntryAreLoggedAndNothingCrashes) {
    // The capture has to exist before the controller is made, because these lines are logged while
    // it is being activated.
    TestSupport::LogCapture log;
    PackInfo pack;
    pack.categoryInfos.push_back(Category("Păsări", 0, {"broken.json", "", "demo-7.json"}));
    std::vector<PackInfo> packs;
    packs.push_back(std::move(pack));
    GameController& game = MakeController(std::move(packs));
    EXPECT_TRUE(log.Contains("Null level file in category: Păsări"));
    // The entry with no file still takes number 2, so the level after it is number 3 and later
    // levels don't shift.
    EXPECT_EQ(game.GetLevelData(0, 0, 2)->GameLevelNumber, 3);  // the numbering is kept
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "level 0 of category Păsări"));
    game.StartLevel(0, 0, 0);  // an empty level starts without crashing
    // Nothing is expected of the result; the test passes by getting past this call with no words
    // in the level.
    game.OnWordSelected("AB");
}

// The same file in two categories gives two levels one id. Progress is stored by id, so both would
// share one record, and start-up warns about it.
TEST_F(GameFixture, DuplicateLevelIdsAreReportedAtStartUp) {
    TestSupport::LogCapture log;
    PackInfo pack;
    pack.categoryInfos.push_back(Category("A", 0, {"l1.json"}));
    pack.categoryInfos.push_back(Category("B", 0, {"l1.json"}));
    std::vector<PackInfo> packs;
    packs.push_back(std::move(pack));
    MakeController(std::move(packs));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"lvl-1\" is used by level 0 of category A and by level 0 of category B"));
}

// Start-up's lines over a catalogue mixing ids it gives, ids looked up in
// the files and entries with no file: each repeat of an id names the level
// that had it first, in level order, and so does a third use of an id.
TEST_F(GameFixture, StartUpLinesNameTheLevelsInCatalogueOrder) {
    // The first category gives one id for three files, so the id of l1.json is read from the file
    // and then clashes with the "lvl-1" that B gives. The empty ids at the end of B and Q are not
    // reported as repeats of each other.
    const std::string catalogue = R"({"packs":[{"packName":"P","categories":[
        {"displayName":"Animale și păsări","levelFiles":["word/gone-1.json","","word/l1.json"],"levelIds":["x"]},
        {"displayName":"B","levelFiles":["word/gone-2.json","word/gone-3.json","word/gone-4.json","word/l2.json"],
         "levelIds":["x","lvl-1","x",""]}]},
        {"packName":"Q","categories":[{"displayName":"","levelFiles":["word/gone-5.json",""],"levelIds":["x",""]}]}]})";
    TestSupport::LogCapture log;
    Engine::SceneObject& o = Engine::SceneObject::Create("game");
    o.SetActive(false);
    GameController& game = o.AddComponent<GameController>();
    ASSERT_TRUE(CatalogueFile::ApplyText(catalogue, game));
    o.SetActive(true);
    std::vector<std::string> lines;
    // Errors, such as those for unreadable files, are left out so that the list pins just the
    // entries with no file and the repeated ids.
    for (const auto& line : log.Lines())
        if (line.level != Engine::LogLevel::Error) lines.push_back(line.text);
    // Both kinds of line follow one walk over the levels: Q's entry with no file is level 1, so
    // its line comes after the repeated id of level 0.
    const std::vector<std::string> expected = {
        "Null level file in category: Animale și păsări",
        "[GameController] Level id \"x\" is used by level 0 of category Animale și păsări and by level 0 of category B",
        "[GameController] Level id \"lvl-1\" is used by level 2 of category Animale și păsări and by level 1 of category B",
        "[GameController] Level id \"x\" is used by level 0 of category Animale și păsări and by level 2 of category B",
        "[GameController] Level id \"x\" is used by level 0 of category Animale și păsări and by level 0 of category ",
        "Null level file in category: ",
    };
    EXPECT_EQ(lines, expected);
    // The first pack has 3 + 4 = 7 levels, so Q's second is number 9, though its entry has no
    // file.
    EXPECT_EQ(game.GetLevelData(1, 0, 1)->GameLevelNumber, 9);
    EXPECT_EQ(game.GetLevelData(1, 0, 1)->PackLevelNumber, 2);
    EXPECT_EQ(game.GetLevelData(0, 1, 3)->CategoryLevelNumber, 4);
}

// The catalogue gives each level's id, so start-up reads no level file: the
// next level and the shared-id warning come from the catalogue and the save,
// and a file is read (or found missing) only when its level is needed.
TEST_F(GameFixture, CatalogueIdsLetStartUpReadNoLevelFile) {
    const std::string catalogue = R"({"packs":[{"packName":"P","categories":[
        {"displayName":"A","levelFiles":["word/demo-7.json","word/gone-1.json","word/gone-2.json"],
         "levelIds":["demo-7","gone-1","demo-7"]},
        {"displayName":"B","levelFiles":["word/gone-3.json"]}]}]})";
    const struct {
        const char* levels;  // the save's "levels"
        // An index just past the end means nothing is left to play: 1, 1 in the last case points
        // behind B's only level, which is index 0.
        int category, level;  // the next level
    } cases[] = {
        {R"([])", 0, 0},
        {R"([{"id":"demo-7","data":{"completed":true}}])", 0, 1},
        // The third level of A shares the first one's record; B's one level, whose file was looked
        // into for its id and cannot be read, is passed over: every level that can be won is done.
        {R"([{"id":"demo-7","data":{"completed":true}},{"id":"gone-1","data":{"completed":true}}])", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        world.Scenes().LoadImmediate("Main_Grid");  // a fresh scene: the last case's objects go (and save)
        // Written after the old scene is gone, whose objects would save over it, and before the
        // new registry reads the file.
        data.Write("save.json", std::string(R"({"save":{"levels":)") + c.levels +
                                    R"(,"coins":5,"game_points":0,"num_levels_till_ad_shown":0}})");
        // A new capture for each case, so a line logged in an earlier case can't satisfy this
        // one's checks.
        TestSupport::LogCapture log;
        AddServices();
        Engine::SceneObject& o = Engine::SceneObject::Create("game");
        o.SetActive(false);
        GameController& game = o.AddComponent<GameController>();
        ASSERT_TRUE(CatalogueFile::ApplyText(catalogue, game));
        o.SetActive(true);
        EXPECT_EQ(game.NextCategoryIndex(), c.category);
        EXPECT_EQ(game.NextLevelIndex(), c.level);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                                 "\"demo-7\" is used by level 0 of category A and by level 2 of category A"));
        // Category B gives no ids: its file is looked into for one, as before.
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "gone-3.json"));
        EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "gone-1.json"));
        // Asking for a level's data doesn't read its file: even demo-7.json, which does exist, is
        // still pending after start-up.
        for (int l = 0; l < 3; ++l) EXPECT_TRUE(game.GetLevelData(0, 0, l)->textPending) << l;
        game.StartLevel(0, 0, 1);  // a file that is gone is found so when its level is needed
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "gone-1.json"));
        // Loaded here means that reading has been tried, not that it worked: the file is gone, yet
        // the level no longer counts as pending.
        EXPECT_TRUE(game.GetLevelData(0, 0, 1)->isLoaded);
    }
}

TEST_F(GameFixture, ACatalogueIdThatDisagreesWithItsFileIsReportedWhenTheFileIsRead) {
    TestSupport::LogCapture log;
    std::vector<PackInfo> packs = DemoCatalogue();
    // Only the first id disagrees with its file; the second matches l1.json.
    packs[0].categoryInfos[0].levelIds = {"demo-8", "lvl-1"};
    GameController& game = MakeController(std::move(packs));
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "demo-8"));
    // Id() is what reads the file here, so the warning checked next can't come earlier. The id in
    // the file wins over the one in the catalogue.
    EXPECT_EQ(game.GetLevelData(0, 0, 0)->Id(), "demo-7");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "the id \"demo-7\" but the catalogue gives \"demo-8\""));
}

TEST_F(GameFixture, CorruptSaveStartsAFreshPlayer) {
    // The text breaks off in the middle of an object, so it can't be parsed. The player starts
    // again with 500 coins, and what was in the file is kept under a .corrupt name.
    data.Write("save.json", "{\"save\":{\"coins\":");
    AddServices();
    GameController& game = MakeController(DemoCatalogue());
    EXPECT_EQ(game.Coins(), 500);
    EXPECT_FALSE(data.Read("save.json.corrupt").empty());
}

TEST_F(GameFixture, OlderStandAloneSaveIsImportedIntoTheRegistryFileBeforeAnyPause) {
    // The older layout has the progress at the top level, while the registry keeps it in a member
    // named after the controller's save, here "save".
    data.Write("save.json", R"({"levels":[],"coins":321,"game_points":9,"num_levels_till_ad_shown":-2})");
    AddServices();
    GameController& game = MakeController(DemoCatalogue());
    EXPECT_EQ(game.Coins(), 321);
    EXPECT_EQ(game.NumLevelsTillAdShows(), -2);
    // The older file is the registry's own path: it has already been replaced by the registry's
    // layout, so a kill before the first pause still finds the progress.
    auto root = Platform::JsonReader::Parse(data.Read("save.json"));
    ASSERT_TRUE(root);
    EXPECT_EQ((*root)["save"]["coins"].Int(), 321);
    EXPECT_EQ((*root)["save"]["num_levels_till_ad_shown"].Int(), -2);
    // The old top-level members must be gone: the file is replaced by the new layout, not merged
    // with it.
    EXPECT_FALSE(root->HasKey("levels"));
    EXPECT_FALSE(root->HasKey("coins"));
}

TEST_F(GameFixture, TheOlderSaveCheckLooksAtTheRegistrysOwnReadingOfItsFile) {
    // The registry's file is read once: the controller looks at what the
    // registry read, not at a second reading (here one made after the file
    // changed on disk, which would disagree with the registry's members).
    data.Write("save.json", R"({"levels":[],"coins":321,"game_points":9,"num_levels_till_ad_shown":-2})");
    AddServices();
    // Asking for an id that isn't there makes the registry read its file now, before the text on
    // disk changes.
    EXPECT_FALSE(saves->GetSaveData("another"));
    data.Write("save.json", R"({"save":{"levels":[],"coins":77,"game_points":1,"num_levels_till_ad_shown":0}})");
    GameController& game = MakeController(DemoCatalogue());
    EXPECT_EQ(game.Coins(), 321);
    auto root = Platform::JsonReader::Parse(data.Read("save.json"));
    ASSERT_TRUE(root);
    // The import writes what the registry had read, so 321 replaces the 77 put on disk in between.
    EXPECT_EQ((*root)["save"]["coins"].Int(), 321);
    EXPECT_FALSE(root->HasKey("levels"));
}

TEST_F(GameFixture, OlderStandAloneSaveUnderAnotherNameGoesOnlyOnceTheRegistryFileHoldsIt) {
    data.Write("older.json", R"({"levels":[],"coins":55,"game_points":2,"num_levels_till_ad_shown":1})");
    {
        // No registry: nothing can take the progress over, so the older file stays.
        Engine::SceneObject& o = Engine::SceneObject::Create("game");
        o.SetActive(false);
        GameController& game = o.AddComponent<GameController>();
        // The name serves twice: as the older file, older.json, and as the registry member that
        // takes its progress over.
        game.saveFileName = "older";
        game.packInfos = DemoCatalogue();
        o.SetActive(true);
        EXPECT_EQ(game.Coins(), 55);
        EXPECT_TRUE(Engine::DataFolder::Exists("older.json"));
        // The first controller is removed, with a step to let that take effect, before a second
        // one starts with the same save name.
        world.Destroy(o);
        world.Step(0.1f);
    }
    AddServices();
    Engine::SceneObject& o = Engine::SceneObject::Create("game");
    o.SetActive(false);
    GameController& game = o.AddComponent<GameController>();
    game.saveFileName = "older";
    game.packInfos = DemoCatalogue();
    o.SetActive(true);
    EXPECT_EQ(game.Coins(), 55);
    // The older file is deleted only in this half, where the registry's file holds the 55 coins,
    // as the checks below show.
    EXPECT_FALSE(Engine::DataFolder::Exists("older.json"));
    auto root = Platform::JsonReader::Parse(data.Read("save.json"));
    ASSERT_TRUE(root);
    EXPECT_EQ((*root)["older"]["coins"].Int(), 55);
}

TEST_F(GameFixture, TheRegistryFileIsNotMistakenForTheOlderOne) {
    // The registry's own file, even beside another saveable whose id happens to be "coins".
    data.Write("save.json", R"({"save":{"levels":[],"coins":77,"game_points":1,"num_levels_till_ad_shown":0},"coins":{"x":1}})");
    AddServices();
    GameController& game = MakeController(DemoCatalogue());
    EXPECT_EQ(game.Coins(), 77);
    EXPECT_TRUE(Engine::DataFolder::Exists("save.json"));
}

TEST_F(GameFixture, PlayNextAfterTheVeryLastLevelGoesHome) {
    Engine::SceneObject& screensRoot = Engine::SceneObject::Create("screens");
    // Screens are found by the id given to AddScreen, not by object name: game_screen is shown as
    // "game".
    auto& screens = screensRoot.AddComponent<Platform::ScreenManager>();
    screens.AddScreen("home", Engine::SceneObject::Create("home", &screensRoot));
    screens.AddScreen("game", Engine::SceneObject::Create("game_screen", &screensRoot));
    GameController& game = MakeController(DemoCatalogue());
    world.Step(0.1f);
    screens.Show("game");
    game.StartLevel(0, 0, 1);
    // Calls the popup's close handler directly, as no popup manager exists here. Level index 1 is
    // the last in the catalogue, so there is no next level to start and the controller shows the
    // home screen.
    game.OnLevelCompletePopupClosed(false, {std::string("play_next")});
    EXPECT_EQ(screens.CurrentScreenId(), "home");
}

// A saved record that does not fit its level's board (demo-7: MARE across
// row 0, ARE down column 1, 3 × 4) never meets the board as it is: a grid of
// the wrong shape or letters is rebuilt from the board, the words found and
// the letters hinted; a record naming words the board does not have was made
// for another board, and starts again with its completion and extra words kept.
struct GridCase {
    const char* name;
    std::string record;
    std::vector<std::u16string> grid;  // after the level starts
    const char* warning;               // none when the record fits
    std::vector<std::string> found;
};
const std::u16string kRow1 = {0, 'R', 0, 0}, kRow2 = {0, 'E', 0, 0};
const std::u16string kOpen1 = {0, ' ', 0, 0}, kOpen2 = {0, ' ', 0, 0};
const std::string kHints = R"("hint_indices":[{"key":"ARE","value":[false,false,false]},{"key":"MARE","value":[false,false,false,false]}])";
const GridCase kGridCases[] = {
    {"Fits", R"({"found_words":["ARE"],)" + kHints + R"(,"character_grid":[[32,65,32,32],[0,82,0,0],[0,69,0,0]]})",
     {u" A  ", kRow1, kRow2}, nullptr, {"ARE"}},
    {"NoRows", R"({"found_words":["ARE"],)" + kHints + R"(,"character_grid":[]})", {u" A  ", kRow1, kRow2},
     "does not fit", {"ARE"}},
    {"OneCell", R"({"found_words":[],)" + kHints + R"(,"character_grid":[[0]]})", {u"    ", kOpen1, kOpen2},
     "does not fit", {}},
    {"WrongWidth", R"({"found_words":["ARE"],)" + kHints + R"(,"character_grid":[[32,65,32,32,0],[0,82,0,0,0],[0,69,0,0,0]]})",
     {u" A  ", kRow1, kRow2}, "does not fit", {"ARE"}},
    {"FoundWordNotShown", R"({"found_words":["ARE"],)" + kHints + R"(,"character_grid":[[32,32,32,32],[0,32,0,0],[0,32,0,0]]})",
     {u" A  ", kRow1, kRow2}, "does not fit", {"ARE"}},
    {"ALetterNotTheBoards", R"({"found_words":[],)" + kHints + R"(,"character_grid":[[32,90,32,32],[0,32,0,0],[0,32,0,0]]})",
     {u"    ", kOpen1, kOpen2}, "does not fit", {}},
    {"ALetterOffTheBoard", R"({"found_words":[],)" + kHints + R"(,"character_grid":[[32,32,32,32],[65,32,0,0],[0,32,0,0]]})",
     {u"    ", kOpen1, kOpen2}, "does not fit", {}},
    {"HintedLetterNotShown", R"({"found_words":[],"hint_indices":[{"key":"ARE","value":[false,false,false]},)"
                             R"({"key":"MARE","value":[true,false,false,false]}],"character_grid":[[32,32,32,32],[0,32,0,0],[0,32,0,0]]})",
     {u"M   ", kOpen1, kOpen2}, "does not fit", {}},
    {"NoHintFlags", R"({"found_words":["ARE"],"character_grid":[[32,65,32,32],[0,82,0,0],[0,69,0,0]]})",
     {u" A  ", kRow1, kRow2}, "does not fit", {"ARE"}},
    // As the game wrote it for an earlier board of this level: RAMA across, ARM down.
    {"MadeForAnotherBoard", R"({"found_words":["ARM","ARME"],"hint_indices":[{"key":"ARM","value":[false,true,false]},)"
                            R"({"key":"RAMA","value":[false,false,false,false]}],"character_grid":[[32,65,32,32],[0,82,0,0],[0,77,0,0]],)"
                            R"("completed":true,"extra_words":1})",
     {u"    ", kOpen1, kOpen2}, "another board", {"ARME"}},
};

void PrintTo(const GridCase& c, std::ostream* out) { *out << c.name; }

struct SavedGrids : GameFixture, ::testing::WithParamInterface<GridCase> {};

TEST_P(SavedGrids, NeverMeetABoardTheyDoNotFit) {
    const GridCase& c = GetParam();
    const bool completed = c.record.find("\"completed\":true") != std::string::npos;
    data.Write("save.json", R"({"save":{"levels":[{"id":"demo-7","data":)" + c.record + R"(}],"coins":100}})");
    AddServices(false);
    TestSupport::LogCapture log;
    GameController& game = MakeController(DemoCatalogue());
    game.StartLevel(0, 0, 0);
    LevelSaveData& record = *game.CurrentActiveLevel()->levelSaveData;
    EXPECT_EQ(record.characterGrid, c.grid);
    EXPECT_EQ(record.foundWords, c.found);
    EXPECT_EQ(record.completed, completed);
    EXPECT_EQ(record.extraWords, completed ? 1 : 0);
    ASSERT_EQ(record.hintIndicesUsed.size(), 2u);
    EXPECT_EQ(record.HintIndicesFor("MARE")->size(), 4u);
    if (c.warning)
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, std::string("demo-7")) &&
                    log.Contains(Engine::LogLevel::Warning, c.warning));
    else
        EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "demo-7"));
    // Hints work on it: one letter more shows, for its price.
    const auto shown = [&] {
        int n = 0;
        for (const std::u16string& row : record.characterGrid)
            for (char16_t code : row) n += code != 0 && code != ' ';
        return n;
    };
    const int before = shown();
    game.ShowHint();
    EXPECT_EQ(game.Coins(), 90);
    EXPECT_EQ(shown(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Records, SavedGrids, ::testing::ValuesIn(kGridCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Coins and game points stop at the largest int in every sum: at load, when
// a level or its category pays, for extra words, coin cells and rewards; the
// advert countdown stops at the smallest.
TEST_F(GameFixture, CountersStopAtTheirCapsInEverySum) {
    constexpr int kTop = std::numeric_limits<int>::max();
    data.Write("save.json", R"({"save":{"levels":[{"id":"demo-7","data":{"found_words":[],"extra_words":2147483647,)"
                            R"("completed":false}}],"coins":99999999999,"game_points":2147483647,"num_levels_till_ad_shown":-2147483648}})");
    AddServices(false);
    GameController& game = MakeController(DemoCatalogue(), "dictionary.txt");
    game.coinsMultiplier = 3;
    EXPECT_EQ(game.Coins(), kTop);
    for (int i = 0; i < 200 && !game.DictionaryLoaded(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        world.Step(0.016f);
    }
    ASSERT_TRUE(game.DictionaryLoaded());
    game.StartLevel(0, 0, 0);  // no advert to show: the countdown goes on down, and stops at the bottom
    EXPECT_EQ(game.NumLevelsTillAdShows(), std::numeric_limits<int>::min());
    game.OnWordSelected("RAME");  // an extra word on top of a count at the top
    EXPECT_EQ(game.CurrentActiveLevel()->levelSaveData->extraWords, kTop);
    game.OnWordSelected("ARE");  // a coin cell
    game.OnWordSelected("MARE");
    for (int i = 0; i < 5; ++i) world.Step(0.1f);
    ASSERT_EQ(levelComplete->shown.size(), 1u);
    const Platform::PopupValues& v = levelComplete->shown[0];
    // What the popup counts up from and to stays within an int.
    EXPECT_LE(int64_t(std::any_cast<int>(v[2])) + std::any_cast<int>(v[3]), kTop);
    EXPECT_EQ(std::any_cast<int>(v[9]), kTop);
    EXPECT_EQ(game.Coins(), kTop);
    EXPECT_EQ(game.GamePoints(), kTop);
    levelComplete->Hide(false, {std::string("play_next")});
    game.OnWordSelected("AC");
    game.OnWordSelected("SAC");  // the category's coins
    game.GiveCoins(kTop, true);
    EXPECT_EQ(game.Coins(), kTop);
    EXPECT_EQ(game.GamePoints(), kTop);
    world.SendPause(true);
    saves->WaitForSavePoints();
    auto root = Platform::JsonReader::Parse(data.Read("save.json"));
    ASSERT_TRUE(root);
    EXPECT_EQ((*root)["save"]["coins"].Int(), kTop);
    EXPECT_EQ((*root)["save"]["game_points"].Int(), kTop);
    // And at the bottom: a balance far below zero spends nothing and takes no more away.
    game.GiveCoins(std::numeric_limits<int>::min(), false);
    game.GiveCoins(std::numeric_limits<int>::min(), true);
    EXPECT_EQ(game.Coins(), std::numeric_limits<int>::min());
}

// The controller's record with keys spelt with escapes, in the registry's file
// and in the older stand-alone file: whatever the tree reader reads, the game reads.
const std::string kEscapedLevels =
    R"([{"id":"demo-7","data":{"completed":true}},{"i\u0064":"l1","d\u0061ta":{"c\u006fmpleted":true}}])";
const std::string kEscapedKeyRecords[] = {
    R"({"lev\u0065ls":)" + kEscapedLevels + R"(,"c\u006fins":1234,"game\u005fpoints":56,"num_levels_till_ad_show\u006e":-3})",
    R"({"\u006c\u0065\u0076\u0065\u006c\u0073":)" + kEscapedLevels +
        R"(,"\u0063oins":7,"game_p\u006fints":8,"\u006eum_levels_till_ad_shown":2})",
    // a plain key and an escaped spelling of it: the last one counts
    R"({"coins":5,"c\u006fins":6,"game\u005fpoints":1,"game_points":2,"levels":[],"l\u0065vels":)" + kEscapedLevels + "}",
    R"({"c\u006fins":5,"coins":6,"lev\u0065ls":)" + kEscapedLevels + R"(,"levels":[]})",
    // an escape that spells another key is not this one
    R"({"c\u006f\u0069\u006e":9,"coins":3,"level\u0073_":[1]})",
};

struct EscapedKeys : GameFixture, ::testing::WithParamInterface<std::tuple<bool, std::string>> {};

TEST_P(EscapedKeys, ReadAsTheTreeReaderReadsThem) {
    const auto& [older, record] = GetParam();
    const std::string text = older ? record : R"({"s\u0061ve":)" + record + "}";
    auto tree = Platform::JsonReader::Parse(text);
    ASSERT_TRUE(tree);
    const Platform::JsonNode json = older ? *tree : (*tree)["save"];
    data.Write("save.json", text);
    AddServices();
    GameController& game = MakeController(DemoCatalogue());
    EXPECT_EQ(game.Coins(), json["coins"].Int());
    EXPECT_EQ(game.GamePoints(), json["game_points"].Int());
    EXPECT_EQ(game.NumLevelsTillAdShows(), json["num_levels_till_ad_shown"].Int());
    std::vector<std::string> completed;
    for (const Platform::JsonNode& entry : json["levels"].Array())
        if (entry["data"]["completed"].Bool()) completed.push_back(entry["id"].Text());
    for (const std::string id : {"demo-7", "l1"}) {
        const bool expected = std::find(completed.begin(), completed.end(), id) != completed.end();
        LevelSaveData* saved = game.GetLevelSaveData(id);
        EXPECT_EQ(saved && saved->completed, expected) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, EscapedKeys,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kEscapedKeyRecords)),
                         [](const auto& info) {
                             return (std::get<0>(info.param) ? "OlderFile" : "RegistryFile") + std::to_string(info.index);
                         });
