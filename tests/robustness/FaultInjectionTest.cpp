// What the game's files do when the disk lets them down: a write that fails
// (the data folder cannot be made, the disk is full) is logged, the progress
// stays in memory and the next pause or change writes it once writing works
// again; a file that cannot be read is moved aside with a log line naming
// it, and only that file starts afresh.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SettingsStore.h"
#include "platform/LevelMapProgress.h"
#include "platform/SaveManager.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Engine::DataFolder;
using Engine::LogLevel;

// Each test breaks a file or its folder, then compares what the store holds in memory, what is on
// disk and what was logged. The save test runs once for each row of a table of faults, where one
// function points the data folder and the other runs a write while the fault is in force. The
// level map and corrupt-file tests set up their own damage. The shared fixture owns the temporary
// folder and the world. In every test the data folder's root is set before a store is opened.
class CoinsSaveable : public Platform::Saveable {
public:
    std::string SaveId() const override { return "save"; }
    Platform::Record Save() override {
        Platform::Record r = Platform::Record::Dictionary();
        r.Add("coins", coins);
        r.Add("padding", std::string(200, 'p'));  // larger than the "full disk" below allows
        return r;
    }
    int coins = 0;
};

struct FaultTest : ::testing::Test {
    TestSupport::TempDir dir;
    Engine::World world;
    FaultTest() {
        world.Scenes().Register("Main_Grid", 0, [](Engine::World&) {});
        world.Scenes().LoadImmediate("Main_Grid");
    }
    // The settings instance and the data root are shared by the whole process, so they are reset
    // here, or a later test would inherit a root inside a deleted folder. This body runs before
    // the members go, and the world then goes before the folder.
    ~FaultTest() override {
        Engine::SettingsStore::ResetInstance();
        DataFolder::SetRoot({});
    }
    Platform::SaveManager& MakeManager() {
        return Engine::SceneObject::Create("save_manager").AddComponent<Platform::SaveManager>();
    }
    // Answers -1 when the text does not parse, so a damaged save cannot pass for the 1 or 2 coins
    // the test expects.
    int SavedCoins(const fs::path& file) {
        auto root = Platform::JsonReader::Parse(dir.Read(fs::relative(file, dir.Path()).string()));
        return root ? int((*root)["save"]["coins"].Int()) : -1;
    }
};

// A fault that can be switched on and, later, off again.
struct Fault {
    const char* name;
    // Points the data folder somewhere and answers the save file's path.
    std::function<fs::path(const TestSupport::TempDir&)> setUp;
    // Runs `write` while writing fails, then mends the fault.
    std::function<void(const TestSupport::TempDir&, const std::function<void()>& write)> whileBroken;
};

const Fault kFaults[] = {
    {"the data folder's parent is a regular file",
     [](const TestSupport::TempDir& dir) {
         // Neither folder exists yet. The first good save has to create both, because the rename
         // in the next function needs "blocker" to be there.
         DataFolder::SetRoot(dir.Path() / "blocker" / "data");
         return dir.Path() / "blocker" / "data" / "save.json";
     },
     [](const TestSupport::TempDir& dir, const std::function<void()>& write) {
         // The folder is moved away whole, with the earlier save in it, and a regular file takes
         // its name. Any path through that file then fails, even for root. The file must be
         // removed before the folder is renamed back, since a folder cannot be renamed over a
         // file.
         fs::rename(dir.Path() / "blocker", dir.Path() / "blocker.away");
         dir.Write("blocker", "a file where the folder should be");
         write();
         fs::remove(dir.Path() / "blocker");
         fs::rename(dir.Path() / "blocker.away", dir.Path() / "blocker");
     }},
    {"the disk is full",
     [](const TestSupport::TempDir& dir) {
         DataFolder::SetRoot(dir.Path());
         return dir.Path() / "save.json";
     },
     [](const TestSupport::TempDir&, const std::function<void()>& write) {
         // The padding alone is 200 characters, so no save fits in 64. The limit lasts until this
         // function returns.
         TestSupport::FileSizeLimit full(64);
         write();
     }},
};

}  // namespace

TEST_F(FaultTest, AFailedSaveIsLoggedKeptInMemoryAndWrittenAtTheNextPause) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        fs::path file = fault.setUp(dir);
        Platform::SaveManager& saves = MakeManager();
        CoinsSaveable game;
        saves.Register(game);
        game.coins = 1;
        world.Step(0.0f);  // a pause before the first frame writes only what changed
        world.SendPause(true);  // a first save while all is well
        saves.WaitForSavePoints();
        // Fatal, because the later check that the earlier save survived needs 1 coin on disk.
        ASSERT_EQ(SavedCoins(file), 1);

        game.coins = 2;
        // Started after the good save, so only errors from the broken write onwards are counted.
        TestSupport::LogCapture log;
        fault.whileBroken(dir, [&] {
            world.SendPause(true);
            // The wait belongs inside the callback: a write still pending when it returned could
            // land after the fault is mended.
            saves.WaitForSavePoints();
        });
        EXPECT_GE(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(SavedCoins(file), 1) << "the earlier save must stay as it was";

        // The coins stay at 2 from here on, so this pause writes them only if the failed attempt
        // did not count as saved.
        world.SendPause(false);
        world.SendPause(true);
        saves.WaitForSavePoints();
        EXPECT_EQ(SavedCoins(file), 2);
        // The manager goes while the game registered with it is still alive.
        world.Destroy(saves.Owner());
        world.Step(0.0f);
        fs::remove_all(dir.Path() / "blocker");
        fs::remove(dir.Path() / "save.json");
    }
}

TEST_F(FaultTest, AFailedLevelMapWriteKeepsTheMapAndTheNextChangeWritesEverything) {
    DataFolder::SetRoot(dir.Path() / "blocker" / "data");
    dir.Write("blocker", "a file where the folder should be");
    {
        Platform::LevelMapProgress map({"Level1", "Level2"});
        TestSupport::LogCapture log;
        map.SetLevelBool("Level1", "star_1", true);
        EXPECT_GE(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(map.GetLevelBool("Level1", "star_1"));
        fs::remove(dir.Path() / "blocker");
        // Changes something other than the star, so the star reaches the disk only if the whole
        // map is written.
        map.MarkLevelCompleted("Level1");
    }
    // A second map has only the file to go by, so it shows what was written, not what the first
    // one remembered.
    Platform::LevelMapProgress again({"Level1", "Level2"});
    EXPECT_TRUE(again.GetLevelBool("Level1", "star_1"));
    EXPECT_TRUE(again.IsLevelCompleted("Level1"));
}

TEST_F(FaultTest, ACorruptFileIsMovedAsideAndOnlyThatFileStartsAfresh) {
    const std::string save = R"({"save":{"coins":7}})";
    const std::string settings = R"({"lastlevel":{"i":4}})";
    const std::string levelMap = R"({"Level1":{"completed":true,"bools":{},"texts":{}}})";
    for (const char* broken : {"save.json", "settings.json", "levelmap.json"}) {
        SCOPED_TRACE(broken);
        DataFolder::SetRoot(dir.Path());
        auto put = [&](const char* name, const std::string& text) {
            // Compares the text of the names, not the pointers. The broken text stops inside an
            // array, so it cannot parse.
            dir.Write(name, name == std::string(broken) ? "{\"cut short\": [1, 2" : text);
        };
        put("save.json", save);
        put("settings.json", settings);
        put("levelmap.json", levelMap);

        TestSupport::LogCapture log;
        Platform::SaveManager& saves = MakeManager();
        auto savedGame = saves.GetSaveData("save");
        // Drops the instance left by an earlier pass, so the settings are read from this pass's
        // file.
        Engine::SettingsStore::ResetInstance();
        int lastLevel = Engine::SettingsStore::Instance().GetInt("lastlevel", -1);
        Platform::LevelMapProgress map({"Level1", "Level2"});

        // With settings.json broken, for example, lastLevel is -1 and the bad text sits in
        // settings.json.corrupt, while the save still gives 7 coins and Level1 is still completed.
        auto check = [&](const char* name, const std::string& text, bool fresh) {
            SCOPED_TRACE(name);
            std::string aside = std::string(name) + ".corrupt";
            if (name == std::string(broken)) {
                EXPECT_EQ(dir.Read(aside), "{\"cut short\": [1, 2");
                EXPECT_FALSE(fs::exists(dir.Path() / name));
                EXPECT_TRUE(log.Contains(LogLevel::Warning, name) || log.Contains(LogLevel::Error, name));
                EXPECT_TRUE(fresh);
            } else {
                EXPECT_EQ(dir.Read(name), text);
                EXPECT_FALSE(fs::exists(dir.Path() / aside));
                EXPECT_FALSE(fresh);
            }
        };
        check("save.json", save, !savedGame);
        check("settings.json", settings, lastLevel == -1);
        check("levelmap.json", levelMap, !map.IsLevelCompleted("Level1"));
        if (savedGame) {
            EXPECT_EQ((*savedGame)["coins"].Int(), 7);
        }
        if (lastLevel != -1) {
            EXPECT_EQ(lastLevel, 4);
        }

        world.Destroy(saves.Owner());
        world.Step(0.0f);
        // Clears the moved-aside copy too, or the next pass, where that file is whole, would fail
        // the check that no such copy exists.
        for (auto& entry : fs::directory_iterator(dir.Path())) fs::remove_all(entry.path());
    }
}
