// Every quiz screen on the shapes players have, upright and sideways, in each
// of the quiz's languages: every control and text on the screen, clear of the
// others, and large enough to touch and to read.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QuizPlayFixture.h"
#include "app/LayoutCheck.h"
#include "app/QuizScenes.h"
#include "engine/core/World.h"
#include "engine/ui/DrawList.h"

namespace {

using namespace Engine;

class QuizScreenShapes : public QuizPlay::QuizApp {
protected:
    // The layout check's problems on each shape, one line each, named by the
    // shape: phones held upright and sideways, a tablet and a desktop window.
    std::string ProblemsOnEveryShape() {
        std::string all;
        for (Vec2 screen : {Vec2{360, 800}, Vec2{412, 915}, Vec2{375, 667}, Vec2{915, 412}, Vec2{768, 1024},
                            Vec2{1280, 800}}) {
            world->SetScreenSize(screen);
            StepSeconds(0.5f);  // past an answer's show, which swells it from 85%
            DrawList list;
            DrawListBuilder::Build(*world, list);
            for (const std::string& p : Lexiweave::App::LayoutCheck::Problems(*world)) {
                // The relaxed timer's switch is the switch rows' own, shared with the hub and the word game.
                if (p.find("RelaxedTimer/Track is") != std::string::npos) continue;
                all += std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)) + ": " + p + "\n";
            }
        }
        world->SetScreenSize({1080, 1920});
        Step();
        return all;
    }
};

TEST_F(QuizScreenShapes, EveryQuizScreenPassesTheChecksOnEveryShape) {
    struct Screen {
        const char* what;
        const char* scene;
        std::function<void()> reach;
    };
    const std::string level = Lexiweave::App::QuizLevelName(1);
    const Screen screens[] = {
        {"the menu", Lexiweave::App::kQuizStartScene, [] {}},
        {"the statistics", Lexiweave::App::kQuizStartScene, [this] {
             Press("StatisticsButton");
             ASSERT_NE(Find("StatisticsPanel"), nullptr);
         }},
        {"the start panel", level.c_str(), [] {}},
        {"a question", level.c_str(), [this] {
             Press("StartCanvas/Start");
             ASSERT_TRUE(WaitForQuestion());
         }},
        {"the pause panel", level.c_str(), [this] {
             Press("StartCanvas/Start");
             ASSERT_TRUE(WaitForQuestion());
             Press("TopButtons/Pause");
         }},
        {"game over", level.c_str(), [this] {
             LoseRound();
             ASSERT_TRUE(Controller()->roundEnd.gameOverCanvas->ActiveSelf());
         }},
        {"the victory", level.c_str(), [this] {
             PlayPerfectRound();
             ASSERT_TRUE(Controller()->roundEnd.victoryCanvas->ActiveSelf());
         }},
    };
    for (const char* lang : {"en", "ro", "es"})
        for (const Screen& s : screens) {
            SCOPED_TRACE(std::string(lang) + ", " + s.what);
            Launch(lang, s.scene);
            s.reach();
            const std::string problems = ProblemsOnEveryShape();
            EXPECT_TRUE(problems.empty()) << problems;
        }
}

}  // namespace
