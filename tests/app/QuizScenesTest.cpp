#include "app/QuizScenes.h"

#include <gtest/gtest.h>

#include <string>

#include "app/HubScene.h"
#include "app/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Device.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/UIRuntime.h"
#include "quiz/BRFGameController.h"
#include "support/TempDir.h"

namespace Lexiweave::App {
namespace {

struct QuizScenesTest : ::testing::Test {
    QuizScenesTest() {
        Engine::DataFolder::SetRoot(dir.Path());
        Engine::SettingsStore::ResetInstance();
    }
    ~QuizScenesTest() override {
        Engine::Device::SetLanguageOverride("");
        Engine::SettingsStore::ResetInstance();
        Engine::DataFolder::SetRoot({});
    }
    TestSupport::TempDir dir;
};

}  // namespace

TEST_F(QuizScenesTest, EveryLevelPlaysTheDeviceLanguagesQuestions) {
    struct Case {
        const char* language;
        const char* root;
    };
    for (const Case& c : {Case{"ro", "RomanianQuiz"}, Case{"en", "EnglishQuiz"}, Case{"es", "SpanishQuiz"},
                          Case{"pt", "EnglishQuiz"}}) {
        Engine::Device::SetLanguageOverride(c.language);
        for (int level = 1; level <= kQuizLevelCount; ++level) {
            SCOPED_TRACE(std::string(c.language) + " level " + std::to_string(level));
            Engine::World world;
            Engine::UIRuntime ui(world);
            RegisterScenes(world);
            EXPECT_EQ(world.Scenes().BuildIndexOf(QuizLevelName(level)), level);
            world.Scenes().LoadImmediate(QuizLevelName(level));
            world.Step(1.0f / 60);

            int active = 0;
            for (const char* root : {"RomanianQuiz", "EnglishQuiz", "SpanishQuiz"})
                if (world.Find(root)) ++active;
            EXPECT_EQ(active, 1);
            Engine::SceneObject* root = world.Find(c.root);
            ASSERT_NE(root, nullptr);
            auto* controller = root->Find("GameController")->GetComponent<Brainfair::BRFGameController>();
            ASSERT_NE(controller, nullptr);
            EXPECT_GE(controller->questions->size(), 30u);
            EXPECT_EQ(controller->leveltitle->GetText(), "Level " + std::to_string(level));
            // The start panel holds the round until the seats are chosen.
            EXPECT_TRUE(controller->startCanvas->ActiveSelf());
            EXPECT_EQ(Engine::Time::TimeScale(), 0);
        }
    }
}

TEST_F(QuizScenesTest, TheStartMenuSitsAtZeroAndTheHubOffersTheQuiz) {
    Engine::World world;
    Engine::UIRuntime ui(world);
    RegisterScenes(world);
    EXPECT_EQ(world.Scenes().BuildIndexOf(kQuizStartScene), 0);
    world.Scenes().LoadImmediate(kHubScene);
    world.Step(1.0f / 60);
    EXPECT_NE(world.Find("Quiz"), nullptr);
    world.Scenes().LoadImmediate(kQuizStartScene);
    world.Step(1.0f / 60);
    EXPECT_NE(world.Find("Play"), nullptr);
}

}  // namespace Lexiweave::App
