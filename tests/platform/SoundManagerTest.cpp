/*
 * Checks the sound manager by what the audio device says was played and by what its switches leave
 * on disk. Sounds asked for by id appear in the device's history in the order they were played.
 * The switches are kept in the settings store and also go out as a member of the save file. The
 * device and the store are shared by all tests here, so the fixture resets both before each one.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SettingsStore.h"
#include "engine/audio/AudioSource.h"
#include "platform/SaveManager.h"
#include "platform/SoundManager.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace Platform;

namespace {
struct SoundTest : ::testing::Test {
    TestSupport::TempDir dir;
    SoundTest() {
        Engine::DataFolder::SetRoot(dir.Path());
        Engine::SettingsStore::ResetInstance();
        Engine::AudioDevice::Current().ClearHistory();
    }
    ~SoundTest() override {
        Engine::SettingsStore::ResetInstance();
        Engine::DataFolder::SetRoot({});
    }
    // Clip names in the order they were played, oldest first.
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (auto& p : Engine::AudioDevice::Current().History()) names.push_back(p.clip);
        return names;
    }
};
}  // namespace

TEST_F(SoundTest, EveryGameSoundIdHasAnAudibleClipAndMusicLoops) {
    Engine::World world;
    SoundManager& sound = Engine::SceneObject::Create("sound").AddComponent<SoundManager>();
    world.Step(0.1f);
    sound.WaitForMusic();  // made on a thread of its own; it plays once it is there
    for (const char* id : {"letter-selected", "word-correct", "word-already-found", "word-invalid", "word-extra",
                           "hint-used", "coins-awarded"})
        sound.Play(id);
    auto played = Played();
    // The music and the seven effects. It has to hold before the entries are picked out by
    // position.
    ASSERT_EQ(played.size(), 8u);
    EXPECT_EQ(played[0], "music");
    EXPECT_TRUE(Engine::AudioDevice::Current().History()[0].music);  // the music loops
    EXPECT_EQ(played[1], "letter-selected");
    EXPECT_EQ(played[7], "coins-awarded");
}

TEST_F(SoundTest, UnknownIdWarnsAndSwitchedOffEffectsStaySilent) {
    TestSupport::LogCapture log;
    Engine::World world;
    SoundManager& sound = Engine::SceneObject::Create("sound").AddComponent<SoundManager>();
    world.Step(0.1f);
    // Drops what the first frame played, so the empty list at the end speaks only for the two
    // calls to Play below.
    Engine::AudioDevice::Current().ClearHistory();
    sound.Play("no-such-sound");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no-such-sound"));
    sound.SetSoundTypeOn(SoundType::SoundEffect, false);
    // The test above shows that this id has a clip, so the silence comes from the switch.
    sound.Play("word-correct");
    EXPECT_TRUE(Played().empty());
}

TEST_F(SoundTest, SwitchesPersistAcrossRunsAndAreTheSoundMemberOfTheSave) {
    {
        Engine::World world;
        world.Scenes().Register("Main_Grid", 101, [](Engine::World&) {});
        world.Scenes().LoadImmediate("Main_Grid");
        SaveManager& saves = Engine::SceneObject::Create("saves").AddComponent<SaveManager>();
        SoundManager& sound = Engine::SceneObject::Create("sound").AddComponent<SoundManager>();
        world.Step(0.1f);
        sound.SetSoundTypeOn(SoundType::Music, false);
        EXPECT_FALSE(sound.IsMusicOn());
        EXPECT_TRUE(sound.IsSoundEffectsOn());
        // The test registers nothing with the save manager, yet the file gains a "sound" member:
        // the sound manager sees to that itself.
        world.SendPause(true);
        saves.WaitForSavePoints();
        EXPECT_EQ(dir.Read("save.json"), R"({"sound":{"sound_effects_on":true,"music_on":false}})");
    }
    // The second world has no save manager, so the switches can only come back from the settings
    // store, read anew from disk after this reset.
    Engine::SettingsStore::ResetInstance();
    Engine::World world;
    SoundManager& again = Engine::SceneObject::Create("sound").AddComponent<SoundManager>();
    world.Step(0.1f);
    EXPECT_FALSE(again.IsMusicOn());
    EXPECT_TRUE(again.IsSoundEffectsOn());
}
