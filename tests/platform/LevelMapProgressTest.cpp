/*
 * Checks that completing levels unlocks the next in the order of the names given, and that the
 * progress is still there for a LevelMapProgress built later. The fixture points the data folder
 * at a temporary directory, so a second object on the same names learns of the first only through
 * the file. The remaining tests cover the current level name, which follows the active scene, and
 * a file that cannot be parsed.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "platform/LevelMapProgress.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace Platform;

namespace {
struct LevelMapTest : ::testing::Test {
    TestSupport::TempDir dir;
    std::vector<std::string> names{"Level1", "Level2", "Level3"};
    LevelMapTest() { Engine::DataFolder::SetRoot(dir.Path()); }
    // The destructor body runs before dir is destroyed, so the root stops pointing at the
    // directory first.
    ~LevelMapTest() override { Engine::DataFolder::SetRoot({}); }
};
}  // namespace

TEST_F(LevelMapTest, LevelsUnlockInOrderAndProgressSurvivesARestart) {
    {
        Engine::World world;
        LevelMapProgress& map = LevelMapProgress::OpenIn(world, names);
        EXPECT_EQ(LevelMap::Instance(), &map);
        EXPECT_TRUE(map.IsLevelUnlocked("Level1"));
        EXPECT_FALSE(map.IsLevelUnlocked("Level2"));
        EXPECT_EQ(map.LastUnlockedLevelName(), "Level1");
        map.SetLevelBool("Level1", "star_1", true);
        map.SetLevelText("Level1", "medal", "gold");
        map.MarkLevelCompleted("Level1");
        EXPECT_EQ(map.LastUnlockedLevelName(), "Level2");
        LevelMapProgress::CloseIn(world);
        EXPECT_EQ(LevelMap::Instance(), nullptr);
    }
    LevelMapProgress again(names);
    EXPECT_TRUE(again.IsLevelCompleted("Level1"));
    EXPECT_TRUE(again.GetLevelBool("Level1", "star_1"));
    EXPECT_FALSE(again.GetLevelBool("Level1", "star_2"));
    EXPECT_EQ(again.GetLevelText("Level1", "medal"), "gold");
    EXPECT_EQ(again.LastUnlockedLevelName(), "Level2");
    again.MarkLevelCompleted("Level2");
    again.MarkLevelCompleted("Level3");
    // Level3 has no successor, so completing it leaves the last unlocked level where it is.
    EXPECT_EQ(again.LastUnlockedLevelName(), "Level3");
}

TEST_F(LevelMapTest, CurrentLevelIsTheActiveLevelSceneAndOpenLevelLoadsIt) {
    Engine::World world;
    world.Scenes().Register("CS_StartMenu", 0, [](Engine::World&) {});
    world.Scenes().Register("Level2", 2, [](Engine::World&) {});
    world.Scenes().LoadImmediate("CS_StartMenu");
    LevelMapProgress map(names);
    // The start menu is an active scene but not one of the names, so it counts as no level.
    EXPECT_EQ(map.CurrentLevelName(), "");
    map.OpenLevel("Level2");
    world.Step(0.1f);
    EXPECT_EQ(map.CurrentLevelName(), "Level2");
}

TEST_F(LevelMapTest, CorruptFileIsMovedAsideAndTheMapStartsEmpty) {
    dir.Write(LevelMapProgress::FileName, "{\"Level1\": {\"completed\": tru");
    TestSupport::LogCapture log;
    LevelMapProgress map(names);
    EXPECT_FALSE(map.IsLevelCompleted("Level1"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[LevelMap]"));
    EXPECT_EQ(dir.Read(std::string(LevelMapProgress::FileName) + ".corrupt"), "{\"Level1\": {\"completed\": tru");
    // Progress made after the bad file was moved must be saved under the normal name again.
    map.MarkLevelCompleted("Level1");
    LevelMapProgress again(names);
    EXPECT_TRUE(again.IsLevelCompleted("Level1"));
}
