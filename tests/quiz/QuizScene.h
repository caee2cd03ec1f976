/*
 * Gives each test a running world with one quiz level in it. The constructor points the data
 * folder at a temporary directory and resets what outlives a test: the settings store, the list of
 * questions from the web and the random seed. Build then loads a scene whose builder, BuildLevel,
 * makes the objects and hands them to a new controller. Tests adjust that controller, mostly
 * before the first frame, and drive it by stepping the world. Loading a level again replaces the
 * controller, so its pointer has to be read anew after each Build.
 */
#pragma once
// A small quiz level built in code for the round controller's tests: four
// answer buttons, the question and bonus displays, the timer, the seats' row,
// the result panels and a sound source, with the level map, the settings
// store and the adverts service in a temporary data folder.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "platform/AdvertsService.h"
#include "platform/LevelMapProgress.h"
#include "quiz/BRFGameController.h"
#include "support/TempDir.h"
#include "support/RegisteredService.h"

namespace Brainfair {
// A test may start the end of a round from a given count of correct answers,
// which the round otherwise keeps to itself.
struct RoundStateForTests {
    // Reaches into the controller's own round_, so the controller has to grant access to this
    // struct by its name and namespace.
    static void SetCounter(BRFGameController& round, int correctAnswers) { round.round_.SetCounter(correctAnswers); }
};
}  // namespace Brainfair

namespace QuizTest {

using Brainfair::RoundStateForTests;

using Brainfair::BRFGameController;
using Brainfair::QuestionList;
using Brainfair::Types::Answer;
using Brainfair::Types::Player;
using Brainfair::Types::Question;
using Engine::SceneObject;

// Counts interstitial requests.
class CountingAdverts : public Platform::AdvertsService {
public:
    // Ties the registration to this object, so the controller finds the adverts service without a
    // test passing it on.
    TestSupport::RegisteredService<Platform::AdvertsService> registration{this};
    bool ShowInterstitialAd(const Platform::InterstitialPlacement&) override {
        ++interstitials;
        // Reported as shown, so the caller goes on as after a successful request.
        return true;
    }
    Platform::RewardAdState GetRewardAdState() const override { return Platform::RewardAdState::None; }
    bool ShowRewardAd(Closed, Granted) override { return false; }
    int interstitials = 0;
};

// Questions with the given bonuses, `time` seconds each, four answers of which
// "right" is the correct one.
inline QuestionList MakeQuestions(const std::vector<float>& bonuses, float time = 10) {
    QuestionList list;
    for (size_t i = 0; i < bonuses.size(); ++i) {
        Question q;
        // The index keeps the texts distinct even when bonuses repeat. The bonus is cut to a whole
        // number in the text only, so 2.5 reads as "worth 2".
        q.question = "Question " + std::to_string(i) + " worth " + std::to_string(int(bonuses[i]));
        q.bonus = bonuses[i];
        q.time = time;
        // The right answer is authored first, but a shuffle may move it, so tests look it up with
        // AnswerIndex and don't count on button 0.
        q.answers = {{"right", true}, {"wrong A", false}, {"wrong B", false}, {"wrong C", false}};
        list.push_back(std::move(q));
    }
    return list;
}

struct SceneOptions {
    int seats = 1;             // seats authored
    bool timer = true;         // a "TimerIcon" with its circle and label
    int answerButtons = 4;
};

inline Engine::Text& AddLabel(const std::string& name, SceneObject& parent, Engine::Vec2 size = {400, 80},
                              Engine::Vec2 position = {}) {
    SceneObject& o = SceneObject::Create(name, &parent);
    o.Transform().SetCentered(size, position);
    return o.AddComponent<Engine::Text>();
}

inline SceneObject& AddBox(const std::string& name, SceneObject& parent, Engine::Vec2 size, Engine::Vec2 position = {}) {
    SceneObject& o = SceneObject::Create(name, &parent);
    o.Transform().SetCentered(size, position);
    return o;
}

class QuizScene : public ::testing::Test {
protected:
    QuizScene() {
        // The root comes first, because the settings store and the level map both keep their files
        // in the data folder.
        Engine::DataFolder::SetRoot(dir.Path());
        Engine::SettingsStore::ResetInstance();
        // The cache is static, so a list left by an earlier test would be played here without any
        // request.
        BRFGameController::questionsFromWeb = std::make_shared<QuestionList>();
        Engine::Random::Seed(1234);
        levelMap = &Platform::LevelMapProgress::OpenIn(world, std::vector<std::string>{"Level1", "Level2", "Level3"});
    }
    ~QuizScene() override {
        // Runs before the members are destroyed, so the level map closes while the world and the
        // temporary folder still exist. The root is cleared after both files are done with.
        Platform::LevelMapProgress::CloseIn(world);
        Engine::SettingsStore::ResetInstance();
        Engine::DataFolder::SetRoot({});
        BRFGameController::questionsFromWeb = std::make_shared<QuestionList>();
    }

    // Registers the level under `name` at `buildIndex` (plus a start menu at 0)
    // and builds it. The controller starts with the first frame, so settings
    // changed before that count as authored.
    BRFGameController& Build(SceneOptions options = {}, const std::string& name = "Level1", int buildIndex = 1) {
        // Kept in a member because the scene's builder takes no options. Building a known level
        // again runs the same builder with the new ones.
        options_ = options;
        if (!world.Scenes().HasScene("CS_StartMenu")) world.Scenes().Register("CS_StartMenu", 0, [](Engine::World&) {});
        // A name is registered once, so buildIndex has no effect for a scene that already exists.
        // One registered by the test with another builder is used as it is, and then controller is
        // not renewed.
        if (!world.Scenes().HasScene(name))
            world.Scenes().Register(name, buildIndex, [this](Engine::World&) { BuildLevel(); });
        world.Scenes().LoadImmediate(name);
        return *controller;
    }

    void BuildLevel() {
        SceneObject& canvasObject = SceneObject::Create("QuizCanvas");
        canvasObject.AddComponent<Engine::Canvas>();
        canvas = &canvasObject;

        SceneObject& soundObject = SceneObject::Create("GameController");
        soundObject.SetTag("GameController");
        soundObject.AddComponent<Engine::AudioSource>();
        BRFGameController& c = soundObject.AddComponent<BRFGameController>();
        controller = &c;

        SceneObject& question = AddBox("Question", canvasObject, {900, 300}, {0, 600});
        question.AddComponent<Engine::Image>();
        question.AddComponent<Engine::Button>();
        question.AddComponent<Engine::Animation>();

        // Only the parent is handed to the controller, so the children can be reached through it
        // by these names alone.
        AddLabel("Text", question);
        AddBox("Image", question, {200, 200}).AddComponent<Engine::Image>();
        AddBox("Video", question, {200, 200});
        c.display.questionObject = &question;

        for (int i = 0; i < options_.answerButtons; ++i) {
            // The buttons are 120 high and 160 apart, which leaves gaps of 40: their centres lie
            // at 200, 40, -120 and -280.
            SceneObject& answer = AddBox("Answer" + std::to_string(i), canvasObject, {800, 120}, {0, 200 - 160.0f * float(i)});
            answer.AddComponent<Engine::Image>();
            auto& button = answer.AddComponent<Engine::Button>();
            answer.AddComponent<Engine::Animation>();

            AddLabel("Text", answer);
            // The index is copied, since the loop variable is gone by the time of a press. The
            // controller is held by reference and belongs to the same scene as the button.
            button.onClick.AddListener([&c, i] { c.ChooseAnswer(i); });
            c.display.answerObjects.push_back(&answer);
        }

        SceneObject& bonusObject = AddBox("Bonus", canvasObject, {200, 100}, {0, 850});
        bonusObject.AddComponent<Engine::Animation>();

        AddLabel("Text", bonusObject);
        c.display.bonusObject = &bonusObject;

        // The controller gets no pointer to the timer, so it can be found only by its name, and
        // without this option no such object exists.
        if (options_.timer) {
            SceneObject& icon = AddBox("TimerIcon", canvasObject, {150, 150}, {400, 850});
            icon.AddComponent<Engine::Animation>();

            auto& circle = AddBox("Circle", icon, {150, 150}).AddComponent<Engine::Image>();
            circle.SetType(Engine::Image::Type::Filled);
            AddLabel("Text", icon);
        }

        SceneObject& row = AddBox("PlayersObject", canvasObject, {800, 100}, {0, -650});
        for (int i = 0; i < options_.seats; ++i) {
            SceneObject& seat = AddBox("Seat" + std::to_string(i), row, {200, 100}, {200.0f * float(i), 0});
            Player p;
            p.name = "Player " + std::to_string(i + 1);
            // Red rises by 0.1 from seat to seat, so a colour in the results table can be traced
            // to its seat.
            p.color = Engine::Color{0.1f * float(i), 0.5f, 0.9f, 1};
            p.nameText = &AddLabel("Name", seat);
            p.scoreText = &AddLabel("Score", seat);
            SceneObject& bar = AddBox("LivesBar", seat, {120, 20});
            p.livesBar = &bar.AddComponent<Engine::Image>();
            // The seat is copied into the list, so its labels and bar have to be set before this
            // line.
            c.players.push_back(p);
        }

        c.seatRow.numhearts = &AddLabel("Hearts", canvasObject);
        c.roundEnd.leveltitle = &AddLabel("LevelTitle", canvasObject);

        SceneObject& start = AddBox("StartCanvas", canvasObject, {1080, 1920});
        SceneObject& slider = AddBox("NumberOfPlayers", start, {600, 60});
        // The calls nest from the outside in, giving the path
        // NumberOfPlayers/HandleSlideArea/Handle/Text.
        AddLabel("Text", AddBox("Handle", AddBox("HandleSlideArea", slider, {600, 60}), {60, 60}));
        start.SetActive(false);
        c.seatRow.startCanvas = &start;

        SceneObject& larger = AddBox("LargerImage", canvasObject, {1080, 1920});
        AddBox("Image", larger, {800, 800}).AddComponent<Engine::Image>();
        AddBox("Video", larger, {800, 800});
        c.display.largerImageCanvas = &larger;

        // Both result panels are built active; the controller has to hide them until a round has
        // ended.
        SceneObject& gameOver = AddBox("GameOver", canvasObject, {1080, 1920});
        AddLabel("TextScore", gameOver);
        AddLabel("TextHighScore", gameOver);
        c.roundEnd.gameOverCanvas = &gameOver;

        SceneObject& victory = AddBox("Victory", canvasObject, {1080, 1920});
        AddLabel("TextScore", victory);
        AddLabel("TextHighScore", victory);
        AddLabel("TextResult", victory);
        SceneObject& table = AddBox("Players", AddBox("ScoreTexts", victory, {800, 600}), {800, 600});
        // There are at least four rows, so a single seat leaves three spare ones, while five seats
        // would get five.
        for (int i = 0; i < std::max(options_.seats, 4); ++i) {
            SceneObject& line = AddBox("Row" + std::to_string(i), table, {800, 100});
            line.AddComponent<Engine::Text>();
            AddLabel("Score", line);
            AddBox("WinnerIcon", line, {50, 50}).AddComponent<Engine::Image>();
        }
        c.roundEnd.victoryCanvas = &victory;

        SceneObject& error = AddBox("XmlError", canvasObject, {1080, 400});
        AddLabel("Text", error).SetText("Error: ");
        c.source.xmlLoadErrorCanvas = &error;
    }

    // Steps until the controller accepts answers; false when that never happens.
    bool StepUntilAsking(int maxFrames = 200) {
        // Looks before each step, so no frame passes when a question is already open. The check
        // after the loop covers the last frame stepped. By default the limit is 200 frames, or 20
        // s at 0.1 s each.
        for (int i = 0; i < maxFrames; ++i) {
            if (controller->AskingQuestion() && controller->TimerRunning()) return true;
            world.Step(frame);
        }
        return controller->AskingQuestion() && controller->TimerRunning();
    }
    void StepSeconds(float seconds) {
        // Sums of the frame time are inexact, and one that ends a hair below the target would cost
        // an extra frame. The margin prevents that: 1.5 s at 0.1 s a frame is 15 steps.
        for (float t = 0; t < seconds - 1e-4f; t += frame) world.Step(frame);
    }

    // The button index showing a correct (or a wrong) answer of the current question.
    int AnswerIndex(bool correct) const {
        // An answer has the same index as its button, so the result can go straight to
        // ChooseAnswer. It is -1 without a current question or without such an answer.
        const Question* q = controller->CurrentQuestion();
        if (!q) return -1;
        for (int i = 0; i < int(q->answers.size()); ++i)
            if (q->answers[size_t(i)].isCorrect == correct) return i;
        return -1;
    }
    // The first wrong answer whose button can still be pressed.
    int PressableWrongIndex() const {
        // Needs a current question and a button for each of its answers; a button that no longer
        // reacts is passed over.
        const Question* q = controller->CurrentQuestion();
        for (int i = 0; i < int(q->answers.size()); ++i) {
            auto* button = controller->display.answerObjects[size_t(i)]->GetComponent<Engine::Button>();
            if (!q->answers[size_t(i)].isCorrect && button->Interactable()) return i;
        }
        return -1;
    }

    std::string LabelText(SceneObject* object, const std::string& path = "Text") const {
        // A missing object, child or text component ends in the same "<no label>", so a wrong path
        // fails the comparison and doesn't crash the test.
        SceneObject* child = object ? object->Find(path) : nullptr;
        auto* text = child ? child->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : std::string("<no label>");
    }

    // Members are destroyed in reverse order: the user interface goes before the world it refers
    // to, and the folder, declared first, goes last.
    TestSupport::TempDir dir;
    Platform::LevelMapProgress* levelMap = nullptr;
    Engine::World world;
    CountingAdverts adverts;
    Engine::UIRuntime ui{world};
    // World time of one step in seconds; a derived fixture may shorten it.
    float frame = 0.1f;
    SceneOptions options_;
    SceneObject* canvas = nullptr;
    // Set by BuildLevel and owned by the scene, so it is null until the first Build.
    BRFGameController* controller = nullptr;
};

}  // namespace QuizTest
