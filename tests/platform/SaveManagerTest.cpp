#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "platform/SaveManager.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace Platform;

namespace {

// Answers a fixed record, like the word game's controller after the worked example.
class FixedSaveable : public Saveable {
public:
    FixedSaveable(std::string id, Record record) : record_(std::move(record)), id_(std::move(id)) {}
    std::string SaveId() const override { return id_; }
    Record Save() override {
        ++saves;
        return record_;
    }
    // Public so that a test can swap the record after registering and see at which moment the
    // manager asked for it.
    Record record_;
    int saves = 0;

private:
    std::string id_;
};

// Builds the record behind the expected text of the byte-for-byte test. Members are written in the
// order they are added, so moving an Add call changes the file and fails that test.
Record WorkedExampleRecord() {
    Record level = Record::MakeDictionary();
    // Add returns a reference to the stored child, so the pushes below fill the list inside level.
    // Each such list is filled before the next member is added to level.
    Record& found = level.Add("found_words", Record::MakeList());
    found.Push("ARE");
    Record& hints = level.Add("hint_indices", Record::MakeList());
    // Turns a braced list of bools into a list record: {true, false} becomes [true,false] in the
    // file.
    auto flags = [](std::initializer_list<bool> bs) {
        Record l = Record::MakeList();
        for (bool b : bs) l.Push(b);
        return l;
    };
    Record are = Record::MakeDictionary();
    are.Add("key", "ARE");
    are.Add("value", flags({false, false, false}));
    hints.Push(are);
    Record mare = Record::MakeDictionary();
    mare.Add("key", "MARE");
    mare.Add("value", flags({true, false, false, false}));
    hints.Push(mare);
    Record& grid = level.Add("character_grid", Record::MakeList());
    // Naming std::vector<int> in the first row fixes the element type, and the bare braces of the
    // other two rows are then converted to it.
    for (auto row : {std::vector<int>{77, 65, 32, 32}, {0, 82, 0, 0}, {0, 69, 0, 0}}) {
        Record r = Record::MakeList();
        for (int c : row) r.Push(c);
        grid.Push(r);
    }
    level.Add("completed", false);
    level.Add("extra_words", 0);
    Record save = Record::MakeDictionary();
    Record& levels = save.Add("levels", Record::MakeList());
    Record entry = Record::MakeDictionary();
    entry.Add("id", "demo-7");
    entry.Add("data", level);
    levels.Push(entry);
    save.Add("coins", 490);
    save.Add("game_points", 0);
    save.Add("num_levels_till_ad_shown", 2);
    return save;
}

struct SaveManagerTest : ::testing::Test {
    TestSupport::TempDir dir;
    Engine::World world;
    SaveManagerTest() {
        Engine::DataFolder::SetRoot(dir.Path());
        // Two scenes are registered because the file name depends on the active one: Main_Grid
        // uses save.json, while Level1 uses Level1.json.
        world.Scenes().Register("Main_Grid", 101, [](Engine::World&) {});
        world.Scenes().Register("Level1", 1, [](Engine::World&) {});
        world.Scenes().LoadImmediate("Main_Grid");
    }
    ~SaveManagerTest() override { Engine::DataFolder::SetRoot({}); }
    SaveManager& MakeManager() { return Engine::SceneObject::Create("save_manager").AddComponent<SaveManager>(); }
};

}  // namespace

TEST_F(SaveManagerTest, WritesTheWorkedExampleByteForByteOnPauseAndNotBefore) {
    SaveManager& saves = MakeManager();
    FixedSaveable game("save", WorkedExampleRecord());
    Record sound = Record::MakeDictionary();
    sound.Add("music_on", true);
    FixedSaveable speaker("sound", sound);
    saves.Register(game);
    saves.Register(speaker);
    world.Step(0.1f);
    EXPECT_FALSE(Engine::DataFolder::Exists("save.json"));
    world.SendPause(true);
    saves.WaitForSavePoints();
    EXPECT_EQ(dir.Read("save.json"),
              R"({"save":{"levels":[{"id":"demo-7","data":{"found_words":["ARE"],"hint_indices":[{"key":"ARE","value":[false,false,false]},{"key":"MARE","value":[true,false,false,false]}],"character_grid":[[77,65,32,32],[0,82,0,0],[0,69,0,0]],"completed":false,"extra_words":0}}],"coins":490,"game_points":0,"num_levels_till_ad_shown":2},"sound":{"music_on":true}})");
    game.record_ = Record::MakeDictionary();
    world.Destroy(saves.Owner());
    world.Step(0.1f);
    EXPECT_EQ(dir.Read("save.json"), R"({"save":{},"sound":{"music_on":true}})");
}

// A window hidden or unfocused before the first frame (X sends that at
// start-up) pauses the game: nothing has changed yet, so nothing is made or
// written, unless a save point was asked for already. A pause after the
// first frame writes as always.
TEST_F(SaveManagerTest, APauseBeforeTheFirstFrameWritesOnlyWhatChanged) {
    for (bool saveAsked : {false, true}) {
        SCOPED_TRACE(saveAsked ? "a save point asked for" : "nothing asked for");
        const std::string saved = R"({"save":{"coins":5},"ads":{"shown":3}})";
        dir.Write("save.json", saved);
        SaveManager& saves = MakeManager();
        Record coins = Record::MakeDictionary();
        coins.Add("coins", 9);
        FixedSaveable game("save", coins);
        saves.Register(game);
        saves.GetSaveData("save");
        if (saveAsked) saves.RequestWrite();
        world.SendPause(true);
        world.SendPause(false);
        saves.WaitForSavePoints();
        EXPECT_EQ(game.saves, saveAsked ? 1 : 0);
        EXPECT_EQ(dir.Read("save.json"), saveAsked ? R"({"save":{"coins":9},"ads":{"shown":3}})" : saved);
        world.Step(0.1f);
        dir.Write("save.json", saved);
        world.SendPause(true);
        saves.WaitForSavePoints();
        EXPECT_EQ(dir.Read("save.json"), R"({"save":{"coins":9},"ads":{"shown":3}})");
        saves.Release(game);
        world.DestroyImmediate(saves.Owner());
    }
}

std::atomic<int> gCommits{0};

// The app quits: it pauses (the save goes to the writer thread), then its
// world ends, which waits for that write. Nothing changed in between, so
// that is the one write; after a change and a frame, the end writes the change.
TEST_F(SaveManagerTest, APauseThenTheQuitWritesOnceAndTheQuitWaitsForIt) {
    Engine::AtomicFile::SetCommitHook([] { ++gCommits; });
    for (bool changeBetween : {false, true}) {
        SCOPED_TRACE(changeBetween ? "a change between" : "nothing between");
        gCommits = 0;
        SaveManager& saves = MakeManager();
        FixedSaveable game("save", Record::MakeDictionary());
        game.record_.Add("coins", 1);
        saves.Register(game);
        world.Step(0.1f);
        world.SendPause(true);
        if (changeBetween) {
            game.record_ = Record::MakeDictionary();
            game.record_.Add("coins", 2);
            world.Step(0.1f);
        }
        world.DestroyImmediate(saves.Owner());
        if (!changeBetween) {
            EXPECT_EQ(gCommits.load(), 1);
        }
        EXPECT_EQ(dir.Read("save.json"), changeBetween ? R"({"save":{"coins":2}})" : R"({"save":{"coins":1}})");
    }
    Engine::AtomicFile::SetCommitHook(nullptr);
}

TEST_F(SaveManagerTest, OtherScenesUseTheirOwnFileName) {
    world.Scenes().LoadImmediate("Level1");
    EXPECT_EQ(MakeManager().FileName(), "Level1.json");
}

TEST_F(SaveManagerTest, ReadsTheFileOnceAndKeepsItInMemory) {
    dir.Write("save.json", R"({"save":{"coins":77},"ads":{"x":1}})");
    SaveManager& saves = MakeManager();
    auto first = saves.GetSaveData("save");
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)["coins"].Int(), 77);
    // The file is changed behind the manager's back. Still getting 77 shows that the second call
    // answers from memory.
    dir.Write("save.json", R"({"save":{"coins":1}})");
    EXPECT_EQ((*saves.GetSaveData("save"))["coins"].Int(), 77);
    EXPECT_FALSE(saves.GetSaveData("nobody"));
}

TEST_F(SaveManagerTest, CorruptFileIsMovedAsideAndTheRunStartsAfresh) {
    // Cut off before its two closing braces, so the text does not parse even though the coins
    // value is complete.
    dir.Write("save.json", R"({"save":{"coins":77)");
    TestSupport::LogCapture log;
    SaveManager& saves = MakeManager();
    EXPECT_FALSE(saves.GetSaveData("save"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "save.json"));
    EXPECT_EQ(dir.Read("save.json.corrupt"), R"({"save":{"coins":77)");
    // Saving goes on under the usual name with a fresh file, while the moved text remains
    // available for recovery.
    FixedSaveable game("save", Record::MakeDictionary());
    saves.Register(game);
    EXPECT_TRUE(saves.Write());
    EXPECT_EQ(dir.Read("save.json"), R"({"save":{}})");
    EXPECT_EQ(dir.Read("save.json.corrupt"), R"({"save":{"coins":77)");  // never overwritten
}

TEST_F(SaveManagerTest, NothingSavedIsDroppedByALaterWrite) {
    dir.Write("save.json", R"({"save":{"coins":5},"ads":{"shown":3}})");
    SaveManager& saves = MakeManager();
    Record coins = Record::MakeDictionary();
    coins.Add("coins", 9);
    FixedSaveable game("save", coins);
    saves.Register(game);
    // Reads the file into memory before the saveable leaves, so the old value of 5 is present and
    // has to be replaced.
    saves.GetSaveData("save");
    // Unregistering takes the saveable's record at that moment. The empty record set on the next
    // line comes too late, so 9 is what gets written.
    saves.Unregister(game);  // the controller went away first
    game.record_ = Record::MakeDictionary();
    EXPECT_TRUE(saves.Write());
    EXPECT_EQ(dir.Read("save.json"), R"({"save":{"coins":9},"ads":{"shown":3}})");
}

namespace {

// Reads the member's "coins" through the scanner, as a large member's reader does.
struct CoinReader {
    // Counts the calls of the callback; coins holds only what the latest call found.
    int calls = 0;
    std::string coins;
    SaveRegistry::MemberReader Reader() {
        // The callback keeps a pointer to this object, so the CoinReader must outlive the read it
        // is passed to.
        return [this](JsonScanner& scan, const std::shared_ptr<const std::string>&) {
            ++calls;
            // Starting empty keeps a value from an earlier call out of this one, whether or not
            // the new member has coins.
            coins.clear();
            // These are views and own no text, so the number is copied into a std::string before
            // scanning goes on.
            std::string_view key, number;
            if (!scan.BeginObject()) return;
            // Each value has to be consumed before the next key is asked for. A coins value that
            // is not a number falls through to SkipValue like any other member. With "coins":5
            // followed by "coins":6 the later assignment wins, which leaves "6".
            while (scan.NextKey(key))
                if (key == "coins" && scan.ReadNumber(number))
                    coins = std::string(number);
                else
                    scan.SkipValue();
        };
    }
};

}  // namespace

// A member read through the scanner, whether the file is read for it or was
// read before: what it gives, and how a file that does not parse (after the
// member, or in it) and a repeated key come out.
TEST_F(SaveManagerTest, AMemberReadThroughTheScannerIsTheMemberTheTreeWouldGive) {
    // One file text with the outcome both ways of reading must give. movedAside is set only for
    // texts that do not parse or whose root is not an object.
    struct Case {
        const char* file;
        bool found;
        const char* coins;  // what the reader was left with, when found
        bool movedAside = false;
    };
    const Case cases[] = {
        {R"({"save":{"coins":77},"ads":{"x":1}})", true, "77"},
        {R"({"ads":{"x":1},"save":{"coins":5,"coins":6}})", true, "6"},
        // a repeated member: its last value counts, in its first place
        {R"({"save":{"coins":1},"ads":{},"save":{"coins":2}})", true, "2"},
        {R"({"ads":{}})", false, ""},
        // the member reads, but the file does not parse after it: moved aside, nothing found
        {R"({"save":{"coins":77},"ads":{"x":)", false, "", true},
        {R"({"save":{"coins":77,}})", false, "", true},
        {R"([{"save":{"coins":77}}])", false, "", true},
    };
    // Runs the table twice: first ReadSaveData is the manager's first access to the file, then
    // GetSaveData("ads") has already loaded it. The results must not depend on that order.
    for (bool treeFirst : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.file) + (treeFirst ? " (another member asked first)" : ""));
            // A new folder per case keeps a .corrupt file left by one case from answering the
            // existence check of the next.
            TestSupport::TempDir folder;
            Engine::DataFolder::SetRoot(folder.Path());
            folder.Write("save.json", c.file);
            SaveManager& saves = MakeManager();
            if (treeFirst) saves.GetSaveData("ads");
            CoinReader reader;
            EXPECT_EQ(saves.ReadSaveData("save", reader.Reader()), c.found);
            // Without a find, coins is not compared: in a file that breaks after the member, the
            // callback may already have picked up 77 before the fault was met.
            if (c.found) {
                EXPECT_EQ(reader.coins, c.coins);
            }
            EXPECT_EQ(std::filesystem::exists(folder / "save.json.corrupt"), c.movedAside);
            // The record from the tree serves as the reference for the scanner: same presence, and
            // the same number once turned into text.
            auto tree = saves.GetSaveData("save");
            EXPECT_EQ(tree.has_value(), c.found);
            if (tree) {
                EXPECT_EQ(std::to_string((*tree)["coins"].Int()), c.coins);
            }
        }
    }
    // The last case's folder has been deleted with its scope, so the root goes back to the
    // fixture's own folder.
    Engine::DataFolder::SetRoot(dir.Path());
}
