// A phone turned in the middle of a question: the round goes on as it was
// (the question, its timer, the lives, the seat and the score), the question
// moves beside its answers, and turning back puts every answer where it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "QuizPlayFixture.h"
#include "app/QuizScenes.h"
#include "engine/core/World.h"

namespace {

using namespace Engine;

// An object's rectangle in screen pixels, y up.
Rect OnScreen(const SceneObject& o) {
    const Rect r = o.Transform().GetRect();
    const Matrix2D m = o.Transform().LocalToWorld();
    const Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.XMax(), r.YMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

class QuizRotation : public QuizPlay::QuizApp {};

TEST_F(QuizRotation, TurningThePhoneMidQuestionKeepsTheRound) {
    Launch("en", Lexiweave::App::QuizLevelName(1));
    Controller()->SetNumberOfPlayers(2);
    Press("StartCanvas/Start");
    ASSERT_TRUE(WaitForQuestion());
    Press(AnswerButton(true));  // seat 1 scores
    ASSERT_TRUE(WaitForQuestion());
    Press(AnswerButton(false));  // a wrong try on the next question
    StepSeconds(1);
    ASSERT_TRUE(Controller()->AskingQuestion());

    auto* c = Controller();
    const auto* question = c->CurrentQuestion();
    const std::string text = TextOf("Question/Text");
    const float timeLeft = c->timeLeft;
    const int seat = c->CurrentPlayer();
    const float lives = c->players[0].lives;
    const float score = c->players[0].scoreCount;
    ASSERT_GT(score, 0);
    const std::string bonus = TextOf("Bonus/Text");
    const Rect answerUpright = OnScreen(*Find("Answer0"));

    world->SetScreenSize({1920, 1080});
    Step(2);
    EXPECT_EQ(c, Controller()) << "the level was not built again";
    EXPECT_EQ(c->CurrentQuestion(), question);
    EXPECT_EQ(TextOf("Question/Text"), text);
    EXPECT_TRUE(c->AskingQuestion());
    EXPECT_LE(c->timeLeft, timeLeft);
    EXPECT_GT(c->timeLeft, timeLeft - 0.1f) << "the timer runs on from where it was";
    EXPECT_EQ(c->CurrentPlayer(), seat);
    EXPECT_EQ(c->players[0].lives, lives);
    EXPECT_EQ(c->players[0].scoreCount, score);
    EXPECT_EQ(TextOf("Bonus/Text"), bonus);
    const Rect questionSideways = OnScreen(*Find("Question"));
    for (int i = 0; i < 4; ++i) {
        const Rect answer = OnScreen(*Find("Answer" + std::to_string(i)));
        EXPECT_GE(answer.x, questionSideways.XMax()) << "answer " << i << " beside the question";
        EXPECT_LE(answer.XMax(), 1920) << "answer " << i;
    }

    world->SetScreenSize({1080, 1920});
    Step(2);
    const Rect answerAgain = OnScreen(*Find("Answer0"));
    EXPECT_NEAR(answerAgain.x, answerUpright.x, 0.5f);
    EXPECT_NEAR(answerAgain.y, answerUpright.y, 0.5f);
    EXPECT_NEAR(answerAgain.width, answerUpright.width, 0.5f);
    EXPECT_NEAR(answerAgain.height, answerUpright.height, 0.5f);
    EXPECT_EQ(c->CurrentQuestion(), question);
}

}  // namespace
