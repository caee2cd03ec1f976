// Save texts and files that once broke the save path (found by the fuzz
// targets in fuzz/ and by reading the registry's write path).

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileRead.h"
#include "platform/JsonReader.h"
#include "platform/LevelMapProgress.h"
#include "platform/Record.h"
#include "platform/SaveManager.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace Platform;

namespace {

// Answers the same record at each Save() under the id "save", so a test decides exactly what that
// member of the file will hold.
class FixedSaveable : public Saveable {
public:
    explicit FixedSaveable(Record record) : record_(std::move(record)) {}
    std::string SaveId() const override { return "save"; }
    Record Save() override { return record_; }

private:
    Record record_;
};

Record Coins(int n) {
    Record r = Record::MakeDictionary();
    r.Add("coins", n);
    return r;
}

// Gives each test a data folder and a world of its own. Main_Grid is loaded before a manager is
// made because the file's name depends on the scene: here it is save.json.
struct SaveFolderTest : ::testing::Test {
    TestSupport::TempDir dir;
    Engine::World world;
    SaveFolderTest() {
        Engine::DataFolder::SetRoot(dir.Path());
        world.Scenes().Register("Main_Grid", 0, [](Engine::World&) {});
        world.Scenes().LoadImmediate("Main_Grid");
    }
    ~SaveFolderTest() override { Engine::DataFolder::SetRoot({}); }
    SaveManager& MakeManager() { return Engine::SceneObject::Create("save_manager").AddComponent<SaveManager>(); }
};

}  // namespace

TEST(RecordText, BytesThatAreNotUtf8AreWrittenAsReplacementsSoTheFileStaysReadable) {
    struct Case {
        std::string text, readBack;
    } cases[] = {
        {"\x8b", "\xEF\xBF\xBD"},
        {"ab\xC3", "ab\xEF\xBF\xBD"},                          // cut short at the end
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},              // overlong slash, one per byte
        {"\xED\xA0\x80x", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDx"},  // a surrogate
        {"ȘARPE \xEF\xBF\xBD", "ȘARPE \xEF\xBF\xBD"},          // real letters and a real U+FFFD stay
    };
    // Each text goes in as key and as value, since a bad byte in either could make the file
    // unreadable. In the second case \xC3 announces a two-byte letter whose second byte never
    // comes, so one U+FFFD follows "ab".
    for (const Case& c : cases) {
        Record r = Record::MakeDictionary();
        r.Add(c.text, c.text);
        auto root = JsonReader::Parse(WriteJson(r));
        ASSERT_TRUE(root) << WriteJson(r);
        EXPECT_EQ(root->Keys(), std::vector<std::string>{c.readBack});
        EXPECT_EQ((*root)[c.readBack].Text(), c.readBack);
    }
}

TEST(JsonReaderDepth, DocumentsNestedBeyondTheLimitAreRefusedWithAReason) {
    // nested(2) gives [[]]. The two checks below pin the limit itself: MaxDepth levels still
    // parse, one more does not.
    auto nested = [](int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); };
    EXPECT_TRUE(JsonReader::Parse(nested(JsonReader::MaxDepth)));
    std::string error;
    EXPECT_FALSE(JsonReader::Parse(nested(JsonReader::MaxDepth + 1), &error));
    EXPECT_NE(error.find("nested deeper"), std::string::npos);
    // Brackets inside texts are not nesting.
    EXPECT_TRUE(JsonReader::Parse("{\"a\":\"" + std::string(2000, '[') + "\\\"\"}"));
}

TEST_F(SaveFolderTest, ASaveNestedTooDeeplyIsMovedAsideInsteadOfOverflowingTheStackOnWrite) {
    std::string deep = "{\"ads\":" + std::string(200000, '[') + std::string(200000, ']') + "}";
    dir.Write("save.json", deep);
    TestSupport::LogCapture log;
    SaveManager& saves = MakeManager();
    // The reader refuses the file as a whole, so the member counts as absent and nothing of the
    // deep tree is left for the write below to walk through.
    EXPECT_FALSE(saves.GetSaveData("ads"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "nested deeper"));
    FixedSaveable game(Coins(3));
    saves.Register(game);
    EXPECT_TRUE(saves.Write());
    EXPECT_EQ(dir.Read("save.json"), R"({"save":{"coins":3}})");
    EXPECT_EQ(dir.Read("save.json.corrupt"), deep);
}

TEST_F(SaveFolderTest, APauseBeforeAnyMemberWasAskedForKeepsTheMembersOfTheFile) {
    dir.Write("save.json", R"({"save":{"coins":5},"ads":{"shown":3}})");
    SaveManager& saves = MakeManager();
    FixedSaveable game(Coins(9));
    saves.Register(game);
    world.Step(0.0f);  // a pause before the first frame writes only what changed
    world.SendPause(true);
    // The pause's text is written on another thread, so the file may be looked at only after this
    // wait. No member was asked for before, so the write itself has to bring in "ads" from the
    // file.
    saves.WaitForSavePoints();
    EXPECT_EQ(dir.Read("save.json"), R"({"save":{"coins":9},"ads":{"shown":3}})");
}

// The reader refuses a file beyond its cap (and moves it aside), so a write
// that would make one is refused instead: the last good file stays, and the
// failure is noted for the player's notice. A file exactly at the cap is fine.
TEST_F(SaveFolderTest, ASaveThatWouldPassTheReadCapIsNotWrittenAndTheLastGoodFileStays) {
    const std::string frame = R"({"save":{"padding":""}})";
    // Makes a record whose saved file is exactly fileBytes long: the frame takes 23 bytes and each
    // 'a' adds one, so padded(30) holds seven. A size below 23 would wrap around in the unsigned
    // subtraction.
    auto padded = [&](size_t fileBytes) {
        Record r = Record::MakeDictionary();
        r.Add("padding", std::string(fileBytes - frame.size(), 'a'));
        return r;
    };
    const std::string good = R"({"save":{"coins":5}})";
    dir.Write("save.json", good);
    // Write outcomes are kept outside the manager, so those of earlier tests are cleared before
    // the failures are counted.
    Engine::DataFolder::ForgetWriteOutcomes();
    SaveManager& saves = MakeManager();
    FixedSaveable over(padded(Engine::kMaxDataFileBytes + 1));
    saves.Register(over);
    TestSupport::LogCapture log;
    EXPECT_FALSE(saves.Write());
    EXPECT_TRUE(dir.Read("save.json") == good) << "the last good file was replaced";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "save.json"));
    ASSERT_EQ(Engine::DataFolder::FailingWrites().size(), 1u);
    EXPECT_EQ(Engine::DataFolder::FailingWrites()[0].name, "save.json");

    FixedSaveable atCap(padded(Engine::kMaxDataFileBytes));
    // Has the same id as the record still registered and takes its place: the write now succeeds,
    // which the longer record would prevent. That success also takes save.json off the list of
    // failing writes.
    saves.Register(atCap);
    EXPECT_TRUE(saves.Write());
    EXPECT_EQ(std::filesystem::file_size(dir.Path() / "save.json"), Engine::kMaxDataFileBytes);
    EXPECT_TRUE(Engine::DataFolder::FailingWrites().empty());
    Engine::DataFolder::ForgetWriteOutcomes();
}

TEST(LevelMapText, ANameOrTextThatIsNotUtf8IsWrittenReadablyInsteadOfThrowing) {
    TestSupport::TempDir dir;
    Engine::DataFolder::SetRoot(dir.Path());
    {
        // The inner scope ends this map, so the second one has to get its levels from what was
        // stored. The stray bytes are tried as a text here and as a name in the call after it.
        LevelMapProgress map({"Level1", "Level2"});
        EXPECT_NO_THROW(map.SetLevelText("Level1", "best", "\x8b"));
        EXPECT_NO_THROW(map.SetLevelBool("Level1", "\xC3", true));
        map.MarkLevelCompleted("Level1");
    }
    // Listening starts before the second map is made, so that an error while it loads is counted.
    TestSupport::LogCapture log;
    LevelMapProgress again({"Level1", "Level2"});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    EXPECT_TRUE(again.IsLevelCompleted("Level1"));
    EXPECT_EQ(again.GetLevelText("Level1", "best"), "\xEF\xBF\xBD");
    Engine::DataFolder::SetRoot({});
}
