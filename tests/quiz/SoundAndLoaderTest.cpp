/*
 * Checks the small components around a quiz: the sound toggle, the jingle player, the button
 * selector and the level loader. The base fixture points the settings store at a temporary folder
 * and clears the audio history, since both are global. Components find the audio source by its tag
 * and read their settings when they wake or start, so sources and settings come before them.
 * LoaderTest adds three empty scenes, a level map and a counting rate prompt.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Device.h"
#include "engine/io/SettingsStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRuntime.h"
#include "platform/LevelMapProgress.h"
#include "platform/RatePrompt.h"
#include "quiz/BRFLoadLevel.h"
#include "quiz/BRFPlaySound.h"
#include "quiz/BRFSelectButton.h"
#include "quiz/BRFToggleSound.h"
#include "support/TempDir.h"
#include "support/RegisteredService.h"

using namespace Brainfair;
using Brainfair::Types::BRFToggleSound;
using Engine::SceneObject;

namespace {

class CountingPrompt : public Platform::RatePrompt {
public:
    // Registers this object as the RatePrompt service while it is being constructed, so the
    // loader's request is counted here.
    TestSupport::RegisteredService<Platform::RatePrompt> registration{this};
    void RequestPrompt(std::string_view) override { ++requests; }
    void NoteWin() override {}
    int requests = 0;
};

struct QuizComponentsTest : ::testing::Test {
    QuizComponentsTest() {
        // The root is set before the store is reset, so that the next Instance() works in the
        // temporary folder and keeps nothing from an earlier test.
        Engine::DataFolder::SetRoot(dir.Path());
        Engine::SettingsStore::ResetInstance();
        Engine::AudioDevice::Current().ClearHistory();
    }
    ~QuizComponentsTest() override {
        // Members are destroyed after this body, so the temporary folder still exists while the
        // store is dropped. The root is cleared last.
        Engine::SettingsStore::ResetInstance();
        Engine::DataFolder::SetRoot({});
    }
    Engine::AudioSource& SoundSource(float volume = 1) {
        // The tag is what the components search for, so this has to run before a component that
        // needs a source wakes or starts.
        SceneObject& o = SceneObject::Create("GameController");
        o.SetTag("GameController");
        auto& source = o.AddComponent<Engine::AudioSource>();
        source.volume = volume;
        return source;
    }
    // The toggle wakes once its settings are in place, as a scene builder does it.
    BRFToggleSound& Toggle(std::function<void(BRFToggleSound&)> author = {}) {
        SceneObject& o = SceneObject::Create("SoundToggle");
        o.SetActive(false);
        o.AddComponent<Engine::Image>();
        auto& toggle = o.AddComponent<BRFToggleSound>();
        if (author) author(toggle);
        o.SetActive(true);
        return toggle;
    }
    // The alpha is how the toggle shows its state: 1 at full volume, 0.5 otherwise in these tests.
    static float Alpha(BRFToggleSound& t) { return t.Owner().GetComponent<Engine::Image>()->GetColor().a; }

    TestSupport::TempDir dir;
    Engine::World world;
    Engine::UIRuntime ui{world};
};

}  // namespace

TEST_F(QuizComponentsTest, ToggleWithAStoredVolumeBetweenOnAndOffShowsHalfAlphaAndTurnsOn) {
    Engine::SettingsStore::Instance().SetFloat("SoundVolume", 0.3f);
    auto& source = SoundSource();
    BRFToggleSound& toggle = Toggle();
    EXPECT_EQ(toggle.currentState, 0.3f);
    EXPECT_EQ(source.volume, 0.3f);
    EXPECT_EQ(Alpha(toggle), 0.5f);

    // From a volume in between, the first press goes up to 1 and not down to 0; the second press
    // then turns the sound off.
    toggle.ToggleSound();
    EXPECT_EQ(toggle.currentState, 1);
    EXPECT_EQ(source.volume, 1);
    EXPECT_EQ(Alpha(toggle), 1);
    toggle.ToggleSound();
    EXPECT_EQ(source.volume, 0);
    // The default of -1 tells a stored 0 apart from a key that was not written.
    EXPECT_EQ(Engine::SettingsStore::Instance().GetFloat("SoundVolume", -1), 0);
}

TEST_F(QuizComponentsTest, ToggleWithoutAStoredVolumeAdoptsTheSourcesVolume) {
    SoundSource(0.7f);
    BRFToggleSound& toggle = Toggle();
    // With nothing stored, the source's 0.7 becomes the state and is also written to the settings.
    EXPECT_EQ(toggle.currentState, 0.7f);
    EXPECT_EQ(Engine::SettingsStore::Instance().GetFloat("SoundVolume", -1), 0.7f);
    EXPECT_EQ(Alpha(toggle), 0.5f);
}

TEST_F(QuizComponentsTest, ToggleKeepsItsChoiceUnderItsOwnKeyAndKeepsTheMaterialColour) {
    auto& source = SoundSource();
    BRFToggleSound& toggle = Toggle([](BRFToggleSound& t) { t.playerPref = "MusicVolume"; });
    auto* image = toggle.Owner().GetComponent<Engine::Image>();
    image->SetMaterialColor({0.2f, 0.4f, 0.6f, 1});
    // The source starts at 1, so this press turns it off. Red, green and blue keep the material's
    // values and the alpha alone changes, to 0.5.
    toggle.ToggleSound();
    EXPECT_EQ(image->GetColor(), (Engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_EQ(Engine::SettingsStore::Instance().GetFloat("MusicVolume", -1), 0);
    EXPECT_FALSE(Engine::SettingsStore::Instance().HasKey("SoundVolume"));
    EXPECT_EQ(source.volume, 0);
}

TEST_F(QuizComponentsTest, PlaySoundLeavesItsPitchOnTheSourceForTheSoundsAfterIt) {
    auto& source = SoundSource();
    auto& play = SceneObject::Create("Jingle").AddComponent<BRFPlaySound>();
    play.sound = Engine::AudioClip::FromSamples("jingle", {0, 0}, 44100);
    // Equal ends leave the random choice a single value, so the pitch can be checked exactly.
    play.pitchRange = {1.08f, 1.08f};
    world.Step(0.02f);
    // This sound sets no pitch of its own and therefore plays at the 1.08 left on the shared
    // source.
    source.PlayOneShot(*Engine::AudioClip::FromSamples("correct", {0, 0}, 44100));

    const auto& played = Engine::AudioDevice::Current().History();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, "jingle");
    EXPECT_FLOAT_EQ(played[0].pitch, 1.08f);
    EXPECT_EQ(played[1].clip, "correct");
    EXPECT_FLOAT_EQ(played[1].pitch, 1.08f);
}

TEST_F(QuizComponentsTest, PlaySoundPicksAPitchInsideTheRangeAndNeedsASource) {
    auto& play = SceneObject::Create("Jingle").AddComponent<BRFPlaySound>();
    play.sound = Engine::AudioClip::FromSamples("jingle", {0, 0}, 44100);
    world.Step(0.02f);  // no tagged source yet: nothing plays
    EXPECT_TRUE(Engine::AudioDevice::Current().History().empty());
    auto& source = SoundSource();
    // The pitch is drawn at random for each call, so several draws are checked against the default
    // range of 0.9 to 1.1.
    for (int i = 0; i < 20; ++i) {
        play.PlaySound();
        EXPECT_GE(source.pitch, 0.9f);
        EXPECT_LE(source.pitch, 1.1f);
    }
}

TEST_F(QuizComponentsTest, SelectButtonSelectsItsElementWheneverItIsShown) {
    SceneObject& panel = SceneObject::Create("Panel");
    SceneObject& next = SceneObject::Create("Next", &panel);
    next.AddComponent<Engine::Button>();
    // Hidden before the selector is added, so that its first showing happens inside the loop.
    panel.SetActive(false);
    panel.AddComponent<BRFSelectButton>().selectedButton = &next;
    Engine::EventSystem& events = ui.Events();
    for (int i = 0; i < 2; ++i) {
        panel.SetActive(true);
        EXPECT_EQ(events.CurrentSelectedGameObject(), &next);
        // Clearing the selection makes the second pass prove that showing the panel selects the
        // button again.
        events.SetSelectedGameObject(nullptr);
        panel.SetActive(false);
    }
}

namespace {

struct LoaderTest : QuizComponentsTest {
    LoaderTest() {
        world.Scenes().Register("CS_StartMenu", 0, [](Engine::World&) {});
        world.Scenes().Register("Level1", 1, [](Engine::World&) {});
        world.Scenes().Register("Level2", 2, [](Engine::World&) {});
        // The scene is loaded before the objects are created, so they belong to it and go away
        // when it is replaced.
        world.Scenes().LoadImmediate("CS_StartMenu");
        levelMap = &Platform::LevelMapProgress::OpenIn(world, std::vector<std::string>{"Level1", "Level2"});
        source = &SoundSource();
        loader = &SceneObject::Create("PlayButton").AddComponent<BRFLoadLevel>();
        loader->soundLoad = Engine::AudioClip::FromSamples("load", {0, 0}, 44100);
        loader->levelName = "CS_StartMenu";
        loader->urlName = "https://example.org/more-games";
    }
    void StepSeconds(float s) {
        // The small margin absorbs rounding in the summed tenths, so 0.8 seconds gives 8 steps and
        // not 9.
        for (float t = 0; t < s - 1e-4f; t += 0.1f) world.Step(0.1f);
    }
    // Members are constructed before the constructor's body runs, so the prompt is registered
    // before the loader exists.
    CountingPrompt prompt;
    Platform::LevelMapProgress* levelMap = nullptr;
    Engine::AudioSource* source = nullptr;
    BRFLoadLevel* loader = nullptr;
};

}  // namespace

TEST_F(LoaderTest, AtStartItAsksForTheRatePromptAndStoresTheFirstLevel) {
    world.Step(0.1f);
    EXPECT_EQ(prompt.requests, 1);
    EXPECT_EQ(loader->soundSource.Get(), &source->Owner());
    // Dropping the store forces the next read to come from what was saved, not from memory.
    Engine::SettingsStore::ResetInstance();
    EXPECT_EQ(Engine::SettingsStore::Instance().GetInt("lastlevel"), 1);
}

TEST_F(LoaderTest, LoadLevelUnpausesPlaysItsSoundAndContinuesAtTheLastUnlockedLevel) {
    levelMap->MarkLevelCompleted("Level1");
    world.Step(0.1f);
    Engine::Time::SetTimeScale(0);
    loader->LoadLevel();
    // The pause is lifted within the call itself, before another step.
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    ASSERT_EQ(Engine::AudioDevice::Current().History().size(), 1u);
    EXPECT_EQ(Engine::AudioDevice::Current().History()[0].clip, "load");
    StepSeconds(0.8f);
    EXPECT_EQ(world.Scenes().ActiveName(), "CS_StartMenu");
    // The scene is unchanged after 0.8 seconds and replaced by 1.2. Completing Level1 unlocked
    // Level2, which is chosen over the loader's own levelName.
    StepSeconds(0.4f);
    EXPECT_EQ(world.Scenes().ActiveName(), "Level2");
}

TEST_F(LoaderTest, LoadStartMenuChangesAtOnceAndLeavesThePauseAlone) {
    world.Scenes().LoadImmediate("Level1");
    // Loading Level1 destroyed the fixture's loader with its scene, so the pointer is given a new
    // one.
    loader = &SceneObject::Create("MenuButton").AddComponent<BRFLoadLevel>();
    loader->levelName = "CS_StartMenu";
    world.Step(0.1f);
    Engine::Time::SetTimeScale(0);
    loader->LoadStartMenu();
    // One step with the time scale at 0 is enough, so this change does not wait for game time.
    world.Step(0.1f);
    EXPECT_EQ(world.Scenes().ActiveName(), "CS_StartMenu");
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    // Restores the global time scale for the tests that follow.
    Engine::Time::SetTimeScale(1);
}

TEST_F(LoaderTest, RestartReloadsTheSceneAndLoadURLOpensTheAddressAfterTheDelay) {
    Engine::UrlRecorder urls;
    world.Step(0.1f);
    loader->LoadURL();
    StepSeconds(0.5f);
    EXPECT_EQ(urls.Count(), 0);
    StepSeconds(0.7f);
    EXPECT_EQ(urls.Last(), "https://example.org/more-games");

    // The handle turns false when its object is destroyed, which a raw pointer cannot show. The
    // scene name is the same before and after, so the handle is what proves the reload.
    Engine::Handle<BRFLoadLevel> before(loader);
    loader->RestartLevel();
    StepSeconds(1.2f);
    EXPECT_EQ(world.Scenes().ActiveName(), "CS_StartMenu");
    EXPECT_FALSE(before);  // the scene was built again
}
