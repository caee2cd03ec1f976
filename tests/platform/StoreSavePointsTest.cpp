/*
 * Checks when a settings change that is asked for at a save point reaches the file. Each test puts
 * the save-point component into a real world, changes the integer "n" in the settings store, then
 * ends a frame, pauses or tears something down and reads the file back. The data folder root and
 * the store instance outlive a test, so the fixture sets both before the scene loads and resets
 * both once the world is gone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SettingsStore.h"
#include "platform/StoreSavePoints.h"
#include "support/TempDir.h"

namespace {

// A world holding the stores' save points, over a temporary data folder.
struct StoreSavePointsTest : ::testing::Test {
    TestSupport::TempDir dir;
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
    Platform::StoreSavePoints* points = nullptr;

    StoreSavePointsTest() {
        Engine::DataFolder::SetRoot(dir.Path());
        Engine::SettingsStore::ResetInstance();
        world->Scenes().Register("Scene", 0, [this](Engine::World&) {
            points = &Engine::SceneObject::Create("SavePoints").AddComponent<Platform::StoreSavePoints>();
        });
        world->Scenes().LoadImmediate("Scene");
    }
    ~StoreSavePointsTest() override {
        world.reset();
        Engine::SettingsStore::ResetInstance();
        Engine::DataFolder::SetRoot({});
    }
    // Waits for the writes under way, then takes the number after the first "i": in the file. That
    // is enough while "n" is the only integer stored; a missing file or no integer gives -1.
    int OnDisk() {
        points->WaitUntilIdle();
        std::ifstream in(dir / Engine::SettingsStore::FileName, std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        const size_t at = text.find("\"i\":");
        return at == std::string::npos ? -1 : std::stoi(text.substr(at + 4));
    }
    void Ask(int value) {
        Engine::SettingsStore::Instance().SetInt("n", value);
        Engine::SettingsStore::Instance().SaveAtSavePoint();
    }
};

}  // namespace

TEST_F(StoreSavePointsTest, ChangesOfAFrameMakeOneWriteAtItsEnd) {
    const uint64_t before = points->WritesHandedOver();
    for (int i = 1; i <= 9; ++i) Ask(i);
    EXPECT_EQ(OnDisk(), -1) << "nothing is written before the frame ends";
    world->Step(1 / 60.f);
    EXPECT_EQ(OnDisk(), 9);
    EXPECT_EQ(points->WritesHandedOver() - before, 1u);
    world->Step(1 / 60.f);
    EXPECT_EQ(points->WritesHandedOver() - before, 1u) << "a frame without a change writes nothing";
    Engine::SettingsStore::Instance().SaveChanges();
    EXPECT_EQ(points->WritesHandedOver() - before, 1u) << "nor does a pause after it";
}

TEST_F(StoreSavePointsTest, AWriteThatCannotWaitIsNeverUndoneByAnOlderOne) {
    Ask(1);
    world->Step(1 / 60.f);  // on its way to the disk
    Ask(2);
    Engine::SettingsStore::Instance().SetInt("n", 3);
    // Save writes 3 at once while the request for 2 is still open, so the end of the next frame
    // must not put 1 or 2 back.
    Engine::SettingsStore::Instance().Save();
    world->Step(1 / 60.f);
    EXPECT_EQ(OnDisk(), 3);
}

TEST_F(StoreSavePointsTest, APauseTheStoreGoingOrTheEndWritesWhatIsAskedAtOnce) {
    Ask(4);
    world->SendPause(true);
    EXPECT_EQ(OnDisk(), 4);
    Ask(6);
    Engine::SettingsStore::ResetInstance();
    EXPECT_EQ(OnDisk(), 6);
    world->Step(1 / 60.f);
    Ask(5);
    world.reset();
    // The component went with the world, so a fresh store reads the file here instead of OnDisk.
    EXPECT_EQ(Engine::SettingsStore().GetInt("n"), 5);
}
