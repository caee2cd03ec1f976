#pragma once
// The real "Main_Grid" scene in a headless world with its own data folder,
// driven through input events the way a replay drives it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputReplay.h"
#include "app/Scenes.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/UIRuntime.h"
#include "platform/SaveManager.h"
#include "support/TempDir.h"

namespace Lexiweave::App {

struct MainGridFixture : ::testing::Test {
    static constexpr float kFrame = 1 / 60.f;
    TestSupport::TempDir data;
    Engine::World world;
    Engine::UIRuntime ui{world};

    MainGridFixture() {
        Engine::DataFolder::SetRoot(data.Path());
        Engine::SettingsStore::ResetInstance();
    }
    ~MainGridFixture() override {
        // The scene's objects go first, so their last save lands in this test's folder (the scene
        // root itself cannot be destroyed; left to the world's end, they would write to, and read
        // from, the real data folder).
        world.SendPause(true);
        std::vector<Engine::SceneObject*> roots;
        world.GetRootObjects(roots);
        for (Engine::SceneObject* root : roots) world.DestroyImmediate(*root);
        Engine::SettingsStore::ResetInstance();
        Engine::DataFolder::SetRoot({});
    }

    void Open(SceneOptions options = {}) {
        RegisterScenes(world, options);
        world.Scenes().LoadImmediate("Main_Grid");
        Frames(2);
    }
    // The scene with no advert to offer.
    void OpenWithoutAdverts() {
        SceneOptions options;
        options.advertsAvailable = false;
        Open(options);
    }
    // The app closes and starts again.
    void Restart() {
        world.SendPause(true);
        world.Scenes().LoadImmediate("Main_Grid");
        Frames(2);
    }
    // The scene in a world of its own on the data folder `folder` below this
    // test's (the save registry keeps what a scene saved for the next one):
    // `check` runs after its first frames, then the world closes.
    template <class Check>
    void InWorldOn(const std::string& folder, Check check) {
        Engine::DataFolder::SetRoot(data.Path() / folder);
        {
            Engine::World local;
            Engine::UIRuntime localUi{local};
            RegisterScenes(local, {});
            local.Scenes().LoadImmediate("Main_Grid");
            for (int f = 0; f < 2; ++f) local.Step(kFrame);
            check(local);
            local.DestroyImmediate(local.ActiveSceneRoot());
        }
        Engine::DataFolder::SetRoot(data.Path());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // The app pauses and its save is on disk (a pause hands the save to the writer thread).
    void PauseAndSave() {
        world.SendPause(true);
        if (auto* saves = world.FindObjectOfType<Platform::SaveManager>()) saves->WaitForSavePoints();
    }
    // Seconds of frames.
    void Wait(float seconds) { Frames(int(seconds / kFrame + 0.5f)); }

    // Feeds replay lines (frames counted from the next frame) and runs until they are all in.
    void Play(const std::string& lines) {
        std::string error;
        auto replay = InputReplay::Parse(lines, error);
        ASSERT_TRUE(replay) << error;
        for (int frame = 0; frame <= replay->LastFrame(); ++frame) {
            replay->Feed(frame, world.GetInput(), world.ScreenSize());
            world.Step(kFrame);
        }
    }
    // The centre of an object, in replay coordinates (reference layout, y down).
    Engine::Vec2 ReferencePoint(const std::string& path) {
        Engine::SceneObject* o = world.Find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) return {};
        return InputReplay::ScreenToReference(o->Transform().WorldPosition(), world.ScreenSize());
    }
    void Tap(const std::string& path) {
        Engine::Vec2 p = ReferencePoint(path);
        std::string at = std::to_string(p.x) + " " + std::to_string(p.y);
        Play("0 down " + at + "\n1 up " + at + "\n");
        Frames(1);
    }
    template <class T>
    T* Get(const std::string& path) {
        Engine::SceneObject* o = world.Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<T>() : nullptr;
    }
};

}  // namespace Lexiweave::App
