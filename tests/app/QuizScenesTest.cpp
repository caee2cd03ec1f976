/*
 * Builds the quiz's scenes in a headless world and checks them at two depths. One group of tests
 * loads scenes and inspects what was built: language, titles, build order and backgrounds. The
 * other plays the English first level through pointer presses, from the start panel to victory,
 * game over or a pause. Both rest on a fixture that gives every test a temporary data folder and a
 * fresh settings store, and the playing fixture adds a loaded world on top. Game state moves on
 * only when a test steps the world.
 */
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
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRuntime.h"
#include "quiz/BRFGameController.h"
#include "support/TempDir.h"
#include "support/VibrationRecorder.h"

namespace Lexiweave::App {
namespace {

struct QuizScenesTest : ::testing::Test {
    QuizScenesTest() {
        Engine::DataFolder::SetRoot(dir.Path());
        Engine::SettingsStore::ResetInstance();
    }
    // Undoes the process-wide settings for the next test, including the language override, which
    // the constructor leaves to the individual tests.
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
        const char* levelTitle;
    };
    // Portuguese has no quiz of its own in this table and is expected to fall back to the English
    // one, title included.
    for (const Case& c : {Case{"ro", "RomanianQuiz", "Nivelul "}, Case{"en", "EnglishQuiz", "Level "},
                          Case{"es", "SpanishQuiz", "Nivel "}, Case{"pt", "EnglishQuiz", "Level "}}) {
        Engine::Device::SetLanguageOverride(c.language);
        for (int level = 1; level <= kQuizLevelCount; ++level) {
            SCOPED_TRACE(std::string(c.language) + " level " + std::to_string(level));
            // A new world per level keeps a round's state, such as the stopped time scale, from
            // reaching the next one.
            Engine::World world;
            Engine::UIRuntime ui(world);
            RegisterScenes(world);
            // Level numbers double as build indices: level 1 has index 1, since index 0 belongs to
            // the start menu.
            EXPECT_EQ(world.Scenes().BuildIndexOf(QuizLevelName(level)), level);
            world.Scenes().LoadImmediate(QuizLevelName(level));
            world.Step(1.0f / 60);

            int active = 0;
            for (const char* root : {"RomanianQuiz", "EnglishQuiz", "SpanishQuiz"})
                if (world.Find(root)) ++active;
            // Together with the lookup of c.root below, a count of one proves that the expected
            // language is there and the other two are not.
            EXPECT_EQ(active, 1);
            Engine::SceneObject* root = world.Find(c.root);
            ASSERT_NE(root, nullptr);
            auto* controller = root->Find("GameController")->GetComponent<Brainfair::BRFGameController>();
            ASSERT_NE(controller, nullptr);
            EXPECT_GE(controller->questions->size(), 30u);
            EXPECT_EQ(controller->roundEnd.leveltitle->GetText(), c.levelTitle + std::to_string(level));
            // The start panel holds the round until the seats are chosen.
            EXPECT_TRUE(controller->seatRow.startCanvas->ActiveSelf());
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
    // No language is forced in this test, so objects are looked up by bare name and not under a
    // language's root.
    EXPECT_NE(world.Find("Quiz"), nullptr);
    world.Scenes().LoadImmediate(kQuizStartScene);
    world.Step(1.0f / 60);
    EXPECT_NE(world.Find("Play"), nullptr);
}

}  // namespace Lexiweave::App

namespace Lexiweave::App {
namespace {

// The English Level1 as the app builds it, played with pointer presses.
struct QuizLevelPlay : QuizScenesTest {
    // The base fixture is constructed first, so the world member already finds the temporary
    // folder and the reset store. The language must be forced before the scene loads, because the
    // lookup below expects the English root.
    QuizLevelPlay() {
        Engine::Device::SetLanguageOverride("en");
        RegisterScenes(world);
        world.Scenes().LoadImmediate(QuizLevelName(1));
        world.Step(kFrame);
        controller = world.Find("EnglishQuiz/GameController")->GetComponent<Brainfair::BRFGameController>();
    }
    // The object is dereferenced at once, so callers must pass one that exists. Two frames go by
    // in each press, which also advances a running countdown by up to two frames.
    void Press(Engine::SceneObject* object) {
        const Engine::Vec2 at = object->Transform().WorldPosition();
        world.GetInput().PushPointer({Engine::PointerEvent::Kind::Down, 0, at, false});
        world.Step(kFrame);
        world.GetInput().PushPointer({Engine::PointerEvent::Kind::Up, 0, at, false});
        world.Step(kFrame);
    }
    // True means a question is open with its timer running. False means the round is over, or that
    // 600 frames, 20 seconds, passed without a question, so loops built on it come to an end.
    bool WaitForQuestion() {
        for (int i = 0; i < 600 && !controller->IsGameOver(); ++i) {
            if (controller->AskingQuestion() && controller->TimerRunning()) return true;
            world.Step(kFrame);
        }
        return false;
    }
    // A button showing a correct (or a wrong, still pressable) answer.
    Engine::SceneObject* AnswerButton(bool correct) const {
        // Answers and their buttons share an index. A button that no longer takes presses is
        // skipped, so a second call for a wrong answer can move on to another one. Null when
        // nothing matches.
        const auto& answers = controller->CurrentQuestion()->answers;
        for (size_t i = 0; i < answers.size(); ++i) {
            Engine::SceneObject* button = controller->display.answerObjects[i].Get();
            if (answers[i].isCorrect == correct && button->GetComponent<Engine::Button>()->Interactable()) return button;
        }
        return nullptr;
    }
    void StepSeconds(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world.Step(kFrame);
    }

    static constexpr float kFrame = 1.0f / 30;
    Engine::World world;
    // Declared after world because it is built from it; members are destroyed in reverse, so it
    // also goes first.
    Engine::UIRuntime ui{world};
    Brainfair::BRFGameController* controller = nullptr;
};

}  // namespace

TEST_F(QuizLevelPlay, RightAnswersAllTheWayToVictory) {
    Press(controller->seatRow.startCanvas->Find("Start"));
    EXPECT_FALSE(controller->seatRow.startCanvas->ActiveSelf());
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    int answered = 0;
    while (WaitForQuestion()) {
        Press(AnswerButton(true));
        ++answered;
        // Stops the test if questions keep coming, so a round that never ends cannot hang the
        // loop.
        ASSERT_LT(answered, 40);
    }
    // Leaves the end of the round time to bring up its panel before the result is read.
    StepSeconds(2);
    EXPECT_EQ(controller->Counter(), answered);
    ASSERT_TRUE(controller->roundEnd.victoryCanvas->ActiveSelf());
    EXPECT_NE(world.Find("EnglishQuiz/Victory/TextResult")->GetComponent<Engine::Text>()->GetText().find("Level complete: "),
              std::string::npos);
}

TEST_F(QuizLevelPlay, AWrongAnswerBuzzesUnlessVibrationIsSwitchedOff) {
    TestSupport::VibrationRecorder motor;
    Press(controller->seatRow.startCanvas->Find("Start"));
    ASSERT_TRUE(WaitForQuestion());
    Press(AnswerButton(false));
    // Comparing the whole list checks both that there was exactly one buzz and how long it lasted.
    EXPECT_EQ(motor.asked, std::vector<int>{Platform::Vibration::Milliseconds(Platform::Buzz::WrongAnswer)});
    Platform::Vibration::SetOn(false);
    Press(AnswerButton(false));
    // The second wrong press must add nothing, so the count stays at the one buzz from before the
    // switch.
    EXPECT_EQ(motor.asked.size(), 1u);
    // The switch is set through a static call and not through this fixture's world, so it is put
    // back on here.
    Platform::Vibration::SetOn(true);
}

TEST_F(QuizLevelPlay, WrongAnswersEndInGameOver) {
    Press(controller->seatRow.startCanvas->Find("Start"));
    // Two wrong presses are spent per life, so three lives take six, with a wait for the next open
    // question before each pair.
    for (int life = 0; life < 3; ++life) {
        ASSERT_TRUE(WaitForQuestion());
        Press(AnswerButton(false));
        Press(AnswerButton(false));
    }
    StepSeconds(2);
    EXPECT_EQ(controller->players[0].lives, 0);
    ASSERT_TRUE(controller->roundEnd.gameOverCanvas->ActiveSelf());
    EXPECT_EQ(world.Find("EnglishQuiz/GameOver/TextScore")->GetComponent<Engine::Text>()->GetText(), "SCORE 0");
}

}  // namespace Lexiweave::App

namespace Lexiweave::App {

TEST_F(QuizLevelPlay, ThePauseButtonFreezesTheCountdownUntilResumed) {
    Press(controller->seatRow.startCanvas->Find("Start"));
    ASSERT_TRUE(WaitForQuestion());
    Press(world.Find("EnglishQuiz/TopButtons/Pause"));
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    // Read after the press, whose own frames may still have used some time, so the exact
    // comparison below covers the paused stretch alone.
    const float left = controller->timeLeft;
    // The world keeps stepping for 3 seconds, about 90 frames; the countdown holds because the
    // time scale is zero, not because frames stop.
    StepSeconds(3);
    EXPECT_EQ(controller->timeLeft, left);
    Press(world.Find("EnglishQuiz/PausePanel/Resume"));
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    StepSeconds(1);
    EXPECT_LT(controller->timeLeft, left);
}

// The quiz's menu and levels stand on pictures of their own, beside the word game's.
TEST_F(QuizScenesTest, TheMenuAndTheLevelsShowTheQuizsOwnBackgrounds) {
    Engine::Device::SetLanguageOverride("en");
    // The menu's name is converted explicitly so that both entries are strings and the list has a
    // single type.
    for (const std::string& scene : {std::string(kQuizStartScene), QuizLevelName(1)}) {
        SCOPED_TRACE(scene);
        Engine::World world;
        Engine::UIRuntime ui(world);
        RegisterScenes(world);
        world.Scenes().LoadImmediate(scene);
        world.Step(1.0f / 60);
        auto* background = world.Find("EnglishQuiz/Background")->GetComponent<Engine::Image>();
        ASSERT_NE(background, nullptr);
        EXPECT_TRUE(bool(background->GetSprite())) << "a painted background, not a flat colour";
    }
}

}  // namespace Lexiweave::App
