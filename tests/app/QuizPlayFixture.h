#pragma once
// The app's quiz as a player meets it: the real hub, start menu and level
// scenes in a temporary data folder, driven by pointer presses and keys. The
// app can be closed (with or without the pause the system sends first) and
// started again on the same folder.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/HubScene.h"
#include "app/QuizScenes.h"
#include "app/Scenes.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Device.h"
#include "engine/io/SettingsStore.h"
#include "engine/audio/AudioDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "quiz/BRFGameController.h"
#include "support/TempDir.h"

namespace QuizPlay {

struct Language {
    const char* code;
    const char* root;
};
inline constexpr Language kLanguages[] = {{"ro", "RomanianQuiz"}, {"en", "EnglishQuiz"}, {"es", "SpanishQuiz"}};

class QuizApp : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30;

    QuizApp() {
        Engine::DataFolder::SetRoot(dir.Path());
        Engine::SettingsStore::ResetInstance();
        Brainfair::BRFGameController::questionsFromWeb = std::make_shared<Brainfair::QuestionList>();
        Engine::AudioDevice::Current().ClearHistory();
    }
    ~QuizApp() override {
        Quit(false);
        Engine::Device::SetLanguageOverride("");
        Brainfair::BRFGameController::questionsFromWeb = std::make_shared<Brainfair::QuestionList>();
        Engine::SettingsStore::ResetInstance();
        Engine::DataFolder::SetRoot({});
    }

    // Starts the app in `scene`, in the device language `lang`.
    void Launch(const std::string& lang, const std::string& scene, Lexiweave::App::SceneOptions options = {}) {
        Quit(false);
        language = lang;
        Engine::Device::SetLanguageOverride(lang);
        world = std::make_unique<Engine::World>();
        ui = std::make_unique<Engine::UIRuntime>(*world);
        Lexiweave::App::RegisterScenes(*world, options);
        world->Scenes().LoadImmediate(scene);
        Step();
    }
    // Ends the process: the system pauses the app first unless it is killed.
    void Quit(bool pauseFirst = true) {
        if (world && pauseFirst) world->SendPause(true);
        ui.reset();
        world.reset();
        Engine::SettingsStore::ResetInstance();
    }

    const char* Root() const {
        for (const Language& l : kLanguages)
            if (language == l.code) return l.root;
        return "EnglishQuiz";
    }
    Engine::SceneObject* Find(const std::string& path) const { return world->Find(std::string(Root()) + "/" + path); }
    Brainfair::BRFGameController* Controller() const {
        Engine::SceneObject* host = Find("GameController");
        return host ? host->GetComponent<Brainfair::BRFGameController>() : nullptr;
    }
    std::string TextOf(const std::string& path) const {
        Engine::SceneObject* o = Find(path);
        Engine::Text* t = o ? o->GetComponent<Engine::Text>() : nullptr;
        return t ? t->GetText() : "<no label " + path + ">";
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(kFrame);
    }
    void StepSeconds(float seconds) { Step(int(seconds / kFrame) + 1); }
    void Press(Engine::SceneObject* object) {
        ASSERT_NE(object, nullptr);
        const Engine::Vec2 at = object->Transform().WorldPosition();
        world->GetInput().PushPointer({Engine::PointerEvent::Kind::Down, 0, at, false});
        Step();
        world->GetInput().PushPointer({Engine::PointerEvent::Kind::Up, 0, at, false});
        Step();
    }
    void Press(const std::string& path) { Press(Find(path)); }
    void Key(Engine::Key key) {
        world->GetInput().PushKey({key, true});
        Step();
        world->GetInput().PushKey({key, false});
        Step();
    }

    // Steps until a question takes answers; false when the round ended first.
    bool WaitForQuestion(float seconds = 20) {
        Brainfair::BRFGameController* c = Controller();
        for (float t = 0; t < seconds && c && !c->IsGameOver(); t += kFrame) {
            if (c->AskingQuestion() && c->TimerRunning()) return true;
            Step();
        }
        return false;
    }
    // The pressable button showing a correct (or wrong) answer.
    Engine::SceneObject* AnswerButton(bool correct) const {
        Brainfair::BRFGameController* c = Controller();
        const auto& answers = c->CurrentQuestion()->answers;
        for (size_t i = 0; i < answers.size() && i < c->display.answerObjects.size(); ++i) {
            Engine::SceneObject* button = c->display.answerObjects[i].Get();
            if (answers[i].isCorrect == correct && button->GetComponent<Engine::Button>()->Interactable()) return button;
        }
        return nullptr;
    }
    // Presses START and answers every question right until the round ends.
    int PlayPerfectRound() {
        Press("StartCanvas/Start");
        int answered = 0;
        while (WaitForQuestion() && answered < 200) {
            Press(AnswerButton(true));
            ++answered;
        }
        StepSeconds(2);
        return answered;
    }
    // Loses every life with wrong answers.
    void LoseRound() {
        Press("StartCanvas/Start");
        while (WaitForQuestion()) {
            Press(AnswerButton(false));
        }
        StepSeconds(2);
    }

    TestSupport::TempDir dir;
    std::string language = "en";
    std::unique_ptr<Engine::World> world;
    std::unique_ptr<Engine::UIRuntime> ui;
};

}  // namespace QuizPlay
