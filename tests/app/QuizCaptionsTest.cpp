// No caption of the quiz or the hub wraps inside a word, or runs out of its
// box, at any screen size: every word of a wrapping label, and every line of
// one that does not wrap, is measured with the font at the pixel size the
// screen draws it and must fit the label's width. Checked on each screen a
// player reaches, in Romanian, English and Spanish.

#include <chrono>
#include <cmath>
#include <sstream>
#include <thread>
#include <vector>

#include "QuizPlayFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "platform/SimulatedAdverts.h"
#include "support/HttpTestServer.h"

using namespace QuizPlay;
using Lexiweave::App::QuizLevelName;

namespace {

// Empty pieces are dropped, so doubled spaces and trailing newlines leave nothing to measure:
// splitting "a  b" at the space gives just "a" and "b".
std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, at);)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Every active label whose words (or, unwrapped, lines) are wider than its box.
std::vector<std::string> Overflowing(Engine::World& world) {
    std::vector<std::string> problems;
    // Walks the tree with an explicit stack. An inactive object is dropped before its children are
    // pushed, so a closed panel is skipped whole; each screen must therefore be open when this is
    // called.
    std::vector<Engine::SceneObject*> pending;
    world.GetRootObjects(pending);
    while (!pending.empty()) {
        Engine::SceneObject* o = pending.back();
        pending.pop_back();
        if (!o->ActiveInHierarchy()) continue;
        for (int i = 0; i < o->ChildCount(); ++i) pending.push_back(&o->Child(i));
        auto* text = o->GetComponent<Engine::Text>();
        if (!text || text->GetText().empty()) continue;
        const Engine::Canvas* canvas = text->GetCanvas();
        const float scale = canvas ? canvas->ScaleFactor() : 1;
        // The font is taken at a whole pixel size, never below 1. Font size 30 on a canvas scaled
        // by 0.25 is 7.5 pixels, which rounds to 8.
        const int raster = std::max(1, int(std::lround(float(text->FontSize()) * scale)));
        auto font = Engine::Font::Get(raster, text->Bold());
        if (!font) continue;
        // Brings measured pixels back to the label's own units using the rounded size, so the
        // rounding counts in the result. With 30 and 8 the factor is 3.75, and a word 20 pixels
        // wide needs 75 units of the box.
        const float toLocal = float(text->FontSize()) / float(raster);
        const float width = o->Transform().Size().x;
        // A wrapping label may break at spaces, so its longest word decides; otherwise the whole
        // line is one piece. Half a unit of excess is tolerated.
        for (const std::string& line : Split(text->GetText(), '\n'))
            for (const std::string& piece : text->Wrap() ? Split(line, ' ') : std::vector<std::string>{line})
                if (font->MeasureWidth(piece) * toLocal > width + 0.5f)
                    problems.push_back(o->Path() + ": \"" + piece + "\" is wider than " + std::to_string(int(width)));
    }
    return problems;
}

}  // namespace

TEST_F(QuizApp, NoCaptionWrapsInsideAWordOrLeavesItsBoxAtAnySize) {
    TestSupport::HttpTestServer server;  // answers 404 to everything
    const Engine::Vec2 sizes[] = {{1080, 1920}, {720, 1280}, {480, 854}, {270, 480}, {1600, 900}};
    for (const Language& l : kLanguages) {
        // A folder for each language keeps one language's saved settings and scores out of the
        // next. It is set before Launch, which resets the settings store.
        Engine::DataFolder::SetRoot(dir.Path() / l.code);
        for (Engine::Vec2 size : sizes) {
            const std::string where = std::string(l.code) + " " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y));
            // Steps first so that a new screen size or a panel just opened is laid out before it
            // is measured. Failures are added without stopping, so one run reports every caption
            // that is too wide.
            auto check = [&](const char* screen) {
                Step(2);
                for (const std::string& problem : Overflowing(*world)) ADD_FAILURE() << where << " " << screen << ": " << problem;
            };
            auto open = [&](const std::string& scene, Lexiweave::App::SceneOptions options = {}) {
                Launch(l.code, scene, options);
                // The size comes after Launch because Launch builds a new World each time.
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
            // The round has to be running again, as the loop below ends only when the question's
            // clock does.
            Press("PausePanel/Resume");
            while (Controller()->TimerRunning()) Step();
            check("time's up");
            while (WaitForQuestion()) Press(AnswerButton(false));
            StepSeconds(2);
            check("game over");

            open(QuizLevelName(1));
            PlayPerfectRound();
            // An advert may cover the victory panel. Back is sent only in that case, so no stray
            // key reaches the panel.
            if (auto* adverts = world->FindObjectOfType<Platform::SimulatedAdverts>(); adverts && adverts->IsOverlayShowing()) {
                StepSeconds(2.5f);
                check("advert");
                Key(Engine::Key::Back);
            }
            check("victory");

            // This list is static and outlives each Launch, so it is emptied to make the level
            // download its questions.
            Brainfair::BRFGameController::questionsFromWeb = std::make_shared<Brainfair::QuestionList>();
            Lexiweave::App::SceneOptions download;
            download.questionsUrl = server.Url("/quiz.xml");
            open(QuizLevelName(1), download);
            // Each turn gives the server 5 ms of real time and the scene one frame to notice the
            // answer. It gives up after 200 turns, about a second.
            for (int i = 0; i < 200 && !Find("XmlError"); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                Step();
            }
            ASSERT_NE(Find("XmlError"), nullptr);
            check("download error");
        }
    }
}
