/*
 * Runs scene components inside a real World, stepping it by hand and then checking what they leave
 * behind: which objects live or are active, the global time scale, the colours of a text and an
 * image. SceneObject::Create takes no world, so each test has its World in place before it creates
 * anything. Components are set up between AddComponent and the first Step, because that Step is
 * what runs their start logic.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quiz/BRFAnimateColors.h"
#include "quiz/BRFGlobalMusic.h"
#include "quiz/BRFPause.h"
#include "quiz/LanguageDecider.h"

using namespace Brainfair;
using Engine::Color;
using Engine::SceneObject;
using Engine::World;

namespace {

// A scene whose builder makes one tagged music object, as every quiz scene may.
void MusicScene(World&) {
    SceneObject& music = SceneObject::Create("Music");
    music.SetTag("Music");
    music.AddComponent<BRFGlobalMusic>();
}

// Counts rather than finds: FindWithTag hands back one object and would hide a second copy.
int Tagged(World& world, const char* tag) {
    std::vector<SceneObject*> found;
    world.FindAllWithTag(tag, found);
    return int(found.size());
}

}  // namespace

TEST(BRFGlobalMusic, TheFirstMusicObjectSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    World world;
    world.Scenes().Register("CS_StartMenu", 0, MusicScene);
    world.Scenes().Register("Level1", 1, MusicScene);
    world.Scenes().LoadImmediate("CS_StartMenu");
    world.Step(0.02f);
    SceneObject* first = world.FindWithTag("Music");
    ASSERT_NE(first, nullptr);
    // A handle can still be asked whether its object lives after a scene load; the raw pointer
    // cannot.
    Engine::Handle<SceneObject> kept(first);

    for (const char* scene : {"Level1", "CS_StartMenu", "Level1"}) {
        SCOPED_TRACE(scene);
        world.Scenes().Load(scene);
        world.Step(0.02f);
        // The count is taken only after a second step, which leaves room for the load and then for
        // the new copy's removal.
        world.Step(0.02f);
        EXPECT_TRUE(kept);
        EXPECT_EQ(Tagged(world, "Music"), 1);
        EXPECT_EQ(world.FindWithTag("Music"), kept.Get());
    }
}

TEST(BRFPause, PausesOnStartAndResumeRestoresTheScaleSavedBefore) {
    World world;
    // Half speed, not 1, so that restoring the saved scale can be told from simply resetting it to
    // normal.
    Engine::Time::SetTimeScale(0.5f);
    auto& pause = SceneObject::Create("StartCanvas").AddComponent<BRFPause>();
    world.Step(0.02f);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_EQ(pause.prevTimeScale, 0.5f);

    // A second pause while frozen must not make Resume a no-op.
    pause.Pause();
    // If the second Pause had saved the current scale, 0 would have replaced 0.5 and Resume would
    // restore 0.
    pause.Resume();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
}

TEST(BRFPause, WithoutPauseOnStartNothingFreezes) {
    World world;
    auto& pause = SceneObject::Create("PauseButton").AddComponent<BRFPause>();
    // Must be cleared before the first Step, where the component would otherwise pause.
    pause.pauseOnStart = false;
    world.Step(0.02f);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    pause.Pause();
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    pause.Resume();
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

TEST(LanguageDecider, SwitchesOnExactlyTheRootOfTheDeviceLanguage) {
    struct Case {
        const char* language;
        int code;
        bool romanian, english, spanish;
    };
    const Case cases[] = {
        {"ro", 29, true, false, false},
        {"es", 34, false, false, true},
        {"pt", 28, false, true, false},  // any other language gets the English quiz
        {"en", 10, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Engine::Device::SetLanguageOverride(c.language);
        // Stops here if the override gave another code, so that a failure below points at the
        // decider.
        ASSERT_EQ(Engine::Device::LanguageCode(), c.code);
        World world;
        SceneObject& ro = SceneObject::Create("RomanianQuiz");
        SceneObject& en = SceneObject::Create("EnglishQuiz");
        SceneObject& es = SceneObject::Create("SpanishQuiz");
        auto& decider = SceneObject::Create("LanguageDecider").AddComponent<LanguageDecider>();
        decider.RomanianQuiz = &ro;
        decider.EnglishQuiz = &en;
        decider.SpanishQuiz = &es;
        world.Step(0.02f);
        EXPECT_EQ(ro.ActiveSelf(), c.romanian);
        EXPECT_EQ(en.ActiveSelf(), c.english);
        EXPECT_EQ(es.ActiveSelf(), c.spanish);
    }
    Engine::Device::SetLanguageOverride("");
}

namespace {

// Members are initialised in the order they are declared: the world must come before the object,
// and the object before its components. Each colour fills one channel, so a blend can be read
// straight from r, g and b.
struct AnimateColorsTest : ::testing::Test {
    World world;
    SceneObject& object = SceneObject::Create("Title");
    Engine::Text& text = object.AddComponent<Engine::Text>();
    Engine::Image& image = object.AddComponent<Engine::Image>();
    BRFAnimateColors& colors = object.AddComponent<BRFAnimateColors>();
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    AnimateColorsTest() { colors.colorList = {red, green, blue}; }
};

}  // namespace

TEST_F(AnimateColorsTest, WithTheDefaultsTheTargetIsTheSecondColourFromTheFirstFrame) {
    world.Step(0.1f);  // starts on red, then blends a tenth of the way to green
    EXPECT_EQ(colors.colorIndex, 1);
    for (Color c : {text.GetColor(), image.GetColor()}) {
        EXPECT_NEAR(c.r, 0.9f, 1e-4f);
        EXPECT_NEAR(c.g, 0.1f, 1e-4f);
        EXPECT_NEAR(c.b, 0.0f, 1e-4f);
    }
}

TEST_F(AnimateColorsTest, TheTargetAdvancesEveryChangeTimeAndWrapsOnlyWhenLooping) {
    colors.changeTime = 0.25f;
    std::vector<int> targets;
    for (int i = 0; i < 12; ++i) {
        world.Step(0.1f);
        targets.push_back(colors.colorIndex);
    }
    // 0.25 s counted down in 0.1 s frames takes three frames, the fourth advances.
    EXPECT_EQ(targets, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 0, 0, 0, 0}));

    // Carries on from target 0: frames 13 to 16 aim at 1 and 17 to 20 at 2. With looping still on,
    // frames 21 to 24 would aim at 0.
    colors.isLooping = false;
    for (int i = 0; i < 12; ++i) world.Step(0.1f);
    EXPECT_EQ(colors.colorIndex, 2);
}

TEST_F(AnimateColorsTest, PausedHoldsTheFirstColour) {
    world.Step(0.5f);
    // Pausing does not freeze the blend where it stands: the next step puts both graphics back on
    // exactly the first colour.
    colors.Pause(true);
    world.Step(0.5f);
    EXPECT_EQ(text.GetColor(), red);
    EXPECT_EQ(image.GetColor(), red);
}
