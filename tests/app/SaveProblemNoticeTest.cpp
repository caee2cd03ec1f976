// What the player is told when progress cannot reach the disk, and what
// happens when memory runs out in the middle of a frame.

#include "app/SaveProblemNotice.h"

#include <gtest/gtest.h>

#include <new>
#include <sstream>

#include "app/App.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "platform/JsonReader.h"
#include "platform/SaveManager.h"
#include "support/TempDir.h"

namespace Lexiweave::App {
namespace {

// Checks how failed writes reach the player and how a frame loop that runs out of memory ends.
// Each test points the data folder at a temporary directory, registers a one-number saveable, and
// triggers writes by pausing the world, by writing a file directly or by throwing from the loop. A
// pause's write happens on another thread, so a test waits for it before it steps the world or
// reads the file back.
class CoinsSaveable : public Platform::Saveable {
public:
    // This is the key the tests look under when they read the coins back, as in ["save"]["coins"].
    std::string SaveId() const override { return "save"; }
    Platform::Record Save() override {
        Platform::Record r = Platform::Record::Dictionary();
        r.Add("coins", coins);
        return r;
    }
    int coins = 0;
};

struct SavingWorld : ::testing::Test {
    TestSupport::TempDir dir;
    Engine::World world;
    SavingWorld() {
        Engine::DataFolder::SetRoot(dir.Path());
        world.Scenes().Register("Main_Grid", 0, [](Engine::World&) {});
        world.Scenes().LoadImmediate("Main_Grid");
    }
    // Runs before the members are destroyed, so the root has stopped naming the temporary folder
    // when world, and after it dir, goes away.
    ~SavingWorld() override { Engine::DataFolder::SetRoot({}); }
    void StepSeconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) world.Step(0.1f);
    }
};

TEST_F(SavingWorld, ThePlayerIsToldOnceWithoutBlockingAndTheNextSavePointTriesAgain) {
    auto& notice = Engine::SceneObject::Create("notice").AddComponent<SaveProblemNotice>();
    auto& saves = Engine::SceneObject::Create("saves").AddComponent<Platform::SaveManager>();
    CoinsSaveable game;
    saves.Register(game);
    world.Step(0.1f);
    EXPECT_FALSE(notice.IsShowing());

    // Writing a file beneath save.json turns that name into a folder, which makes the save fail.
    dir.Write("save.json/keep.txt", "a folder where the save should be");
    game.coins = 1;
    world.SendPause(true);
    saves.WaitForSavePoints();  // the pause's write is the writer thread's
    world.Step(0.1f);
    EXPECT_TRUE(notice.IsShowing());
    StepSeconds(notice.showSeconds + 0.5f);
    EXPECT_FALSE(notice.IsShowing()) << "it goes by itself";

    // Once is enough: the next failed save point says nothing more.
    world.SendPause(true);
    saves.WaitForSavePoints();  // the pause's write is the writer thread's
    world.Step(0.1f);
    EXPECT_FALSE(notice.IsShowing());

    // The fault mends; the next save point writes what was kept in memory.
    std::filesystem::remove_all(dir.Path() / "save.json");
    // The value 1 never reached the disk, so reading 2 shows that this save point wrote the
    // current state.
    game.coins = 2;
    world.SendPause(true);
    saves.WaitForSavePoints();
    auto root = Platform::JsonReader::Parse(dir.Read("save.json"));
    ASSERT_TRUE(root);
    EXPECT_EQ((*root)["save"]["coins"].Int(), 2);
    // The saveable is a local while the manager lives in the fixture's world, so it is released
    // before it goes out of scope.
    saves.Release(game);
}

TEST_F(SavingWorld, ASaveThatFailsAndThenWorksInTheSameFrameTellsNobody) {
    auto& notice = Engine::SceneObject::Create("notice").AddComponent<SaveProblemNotice>();
    dir.Write("settings.json/keep.txt", "a folder where the file should be");
    // This write fails and the one below succeeds with no step between them, so the notice's first
    // look comes after the recovery.
    Engine::DataFolder::WriteAllText("settings.json", "{}");
    std::filesystem::remove_all(dir.Path() / "settings.json");
    Engine::DataFolder::WriteAllText("settings.json", "{}");
    world.Step(0.1f);
    EXPECT_FALSE(notice.IsShowing());
}

TEST_F(SavingWorld, RunningOutOfMemoryInAFrameSavesAndFailsTheRun) {
    auto& saves = Engine::SceneObject::Create("saves").AddComponent<Platform::SaveManager>();
    CoinsSaveable game;
    saves.Register(game);
    game.coins = 42;
    std::ostringstream err;
    // Nothing pauses the world here, so the 42 read back depends on the guard saving once the
    // exception leaves the loop.
    int status = GuardFrameLoop(world, [&]() -> int {
        world.Step(0.1f);
        throw std::bad_alloc();
    }, err);
    EXPECT_EQ(status, kExitFailure);
    EXPECT_NE(err.str().find("Out of memory"), std::string::npos);
    saves.WaitForSavePoints();
    auto root = Platform::JsonReader::Parse(dir.Read("save.json"));
    ASSERT_TRUE(root);
    EXPECT_EQ((*root)["save"]["coins"].Int(), 42);
    saves.Release(game);
}

}  // namespace
}  // namespace Lexiweave::App
