/*
 * Registers scene builders with a world's scene manager, asks for loads and steps the world to see
 * which scene is active and which objects are left. LoadImmediate switches within the call,
 * whereas Load leaves a request that a later World::Step carries out once the gate, if one is set,
 * lets it through. The builders that capture test locals do so by reference, so those locals are
 * declared before the world and outlive it.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "support/LogCapture.h"

using namespace Engine;

namespace {
class Counter : public Component {
public:
    explicit Counter(int& destroyed) : destroyed_(destroyed) {}
    std::string_view TypeName() const override { return "Counter"; }

protected:
    void OnDestroy() override { ++destroyed_; }

private:
    // Refers to a count held by the test, because the component itself is gone by the time the
    // count is read.
    int& destroyed_;
};
}  // namespace

TEST(SceneManager, LoadTakesEffectAtEndOfFrameAndKeepsPersistentObjects) {
    int destroyed = 0;
    World world;
    SceneManager& scenes = world.Scenes();
    scenes.Register("Menu", 0, [&](World&) { SceneObject::Create("menu").AddComponent<Counter>(destroyed); });
    scenes.Register("Level1", 1, [&](World&) { SceneObject::Create("level"); });
    scenes.LoadImmediate("Menu");
    EXPECT_EQ(scenes.ActiveName(), "Menu");
    EXPECT_EQ(scenes.ActiveBuildIndex(), 0);
    SceneObject& music = SceneObject::Create("music");
    world.DontDestroyOnLoad(music);
    // Taken before the load, so it can show that this very object survived and not a new one of
    // the same name.
    Handle<SceneObject> kept(&music);

    scenes.Load(1);
    EXPECT_NE(world.Find("menu"), nullptr);  // not before the frame ends
    world.Step(0.1f);
    EXPECT_EQ(scenes.ActiveName(), "Level1");
    EXPECT_EQ(world.Find("menu"), nullptr);
    EXPECT_NE(world.Find("level"), nullptr);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(kept);
    EXPECT_EQ(world.Find("music"), &music);
}

TEST(SceneManager, ReloadBuildsTheSceneAgain) {
    int builds = 0;
    World world;
    world.Scenes().Register("S", 0, [&](World&) {
        ++builds;
        SceneObject::Create("thing");
    });
    world.Scenes().LoadImmediate("S");
    world.Scenes().Reload();
    world.Step(0.1f);
    EXPECT_EQ(builds, 2);
    std::vector<SceneObject*> roots;
    world.GetRootObjects(roots);
    EXPECT_EQ(roots.size(), 1u);
}

TEST(SceneManager, UnknownBuildIndexLoadsIndexZeroWithAWarning) {
    TestSupport::LogCapture log;
    World world;
    world.Scenes().Register("Start", 0, [](World&) {});
    world.Scenes().Register("Level", 1, [](World&) {});
    world.Scenes().LoadImmediate("Level");
    // Only indexes 0 and 1 are registered. Starting from Level makes the fallback visible, since
    // Start becomes active only if a load really ran.
    world.Scenes().Load(7);
    world.Step(0.1f);
    EXPECT_EQ(world.Scenes().ActiveName(), "Start");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "build index 7"));
    world.Scenes().Load("Nowhere");
    world.Step(0.1f);
    EXPECT_EQ(world.Scenes().ActiveName(), "Start");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nowhere"));
}

TEST(SceneManager, ALoadWaitsWhileItsGateIsClosed) {
    World world;
    SceneManager& scenes = world.Scenes();
    bool open = false;
    std::vector<std::string> asked;
    scenes.Register("Hub", 0, [](World&) { SceneObject::Create("hub"); });
    scenes.Register("Game", 1, [](World&) { SceneObject::Create("game"); });
    scenes.SetLoadGate([&](const std::string& name) {
        asked.push_back(name);
        return open;
    });
    scenes.LoadImmediate("Hub");  // start-up does not wait
    scenes.Load("Game");
    for (int frame = 0; frame < 3; ++frame) {
        world.Step(0.1f);
        EXPECT_EQ(scenes.ActiveName(), "Hub");
        EXPECT_TRUE(scenes.LoadPending());
    }
    open = true;
    world.Step(0.1f);
    EXPECT_EQ(scenes.ActiveName(), "Game");
    EXPECT_FALSE(scenes.LoadPending());
    // The gate is asked once per frame while a load is pending: three closed frames and the one
    // that opens make four. LoadImmediate("Hub") never asked it.
    EXPECT_EQ(asked, (std::vector<std::string>(4, "Game")));
}
