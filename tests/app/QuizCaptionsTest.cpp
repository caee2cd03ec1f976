// No caption of the quiz or the hub wraps inside a word, or runs out of its
// box, at any screen size: every word of a wrapping label, and every line of
// one that does not wrap, is measured with the font at the pixel size the
// screen draws it and must fit the label's width. Checked on each screen a
// player reaches, in Romanian, English and Spanish, at the text size the
// screens were made at and at the largest a player can choose.

#include <chrono>
#include <thread>
#include <vector>

#include "OverflowingCaptions.h"
#include "QuizPlayFixture.h"
#include "platform/SimulatedAdverts.h"
#include "support/HttpTestServer.h"

using namespace QuizPlay;
using Lexiweave::App::QuizLevelName;

class QuizCaptionsAtTextSize : public QuizApp, public ::testing::WithParamInterface<int> {};

TEST_P(QuizCaptionsAtTextSize, NoCaptionWrapsInsideAWordOrLeavesItsBoxAtAnySize) {
    TestSupport::HttpTestServer server;  // answers 404 to everything
    const Engine::Vec2 sizes[] = {{1080, 1920}, {720, 1280}, {480, 854}, {270, 480}, {1600, 900}};
    for (const Language& l : kLanguages) {
        Engine::DataFolder::SetRoot(dir.Path() / l.code);
        dir.Write(std::string(l.code) + "/settings.json", "{\"TextSize\":{\"i\":" + std::to_string(GetParam()) + "}}");
        for (Engine::Vec2 size : sizes) {
            const std::string where = std::string(l.code) + " " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y));
            auto check = [&](const char* screen) {
                Step(2);
                for (const std::string& problem : TestSupport::OverflowingCaptions(*world)) ADD_FAILURE() << where << " " << screen << ": " << problem;
            };
            auto open = [&](const std::string& scene, Lexiweave::App::SceneOptions options = {}) {
                Launch(l.code, scene, options);
                world->SetScreenSize(size);
            };
            open(Lexiweave::App::kHubScene);
            check("hub");
            Key(Engine::Key::Back);
            check("leave the game?");
            open(Lexiweave::App::kQuizStartScene);
            check("menu");

            open(QuizLevelName(1));
            check("start panel");
            Press("StartCanvas/Start");
            ASSERT_TRUE(WaitForQuestion());
            check("question");
            Key(Engine::Key::Pause);
            check("pause");
            Press("PausePanel/Resume");
            while (Controller()->TimerRunning()) Step();
            check("time's up");
            while (WaitForQuestion()) Press(AnswerButton(false));
            StepSeconds(2);
            check("game over");

            open(QuizLevelName(1));
            PlayPerfectRound();
            if (auto* adverts = world->FindObjectOfType<Platform::SimulatedAdverts>(); adverts && adverts->IsOverlayShowing()) {
                StepSeconds(2.5f);
                check("advert");
                Key(Engine::Key::Back);
            }
            check("victory");

            Brainfair::BRFGameController::questionsFromWeb = std::make_shared<Brainfair::QuestionList>();
            Lexiweave::App::SceneOptions download;
            download.questionsUrl = server.Url("/quiz.xml");
            open(QuizLevelName(1), download);
            for (int i = 0; i < 200 && !Find("XmlError"); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                Step();
            }
            ASSERT_NE(Find("XmlError"), nullptr);
            check("download error");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TextSize, QuizCaptionsAtTextSize, ::testing::Values(100, 150),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });
