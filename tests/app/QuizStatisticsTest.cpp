// The quiz's statistics through the real level scenes: rounds finished and
// answers given and right, counted as a solo player plays and read back
// after the app starts again.

#include <string>

#include "QuizPlayFixture.h"
#include "quiz/LevelBestScore.h"
#include "engine/core/World.h"
#include "quiz/QuizStatistics.h"
#include "support/LogCapture.h"

using namespace QuizPlay;
using Brainfair::QuizFigures;
using Brainfair::QuizStatistics;
using Lexiweave::App::QuizLevelName;

namespace {

struct QuizStatisticsPlay : QuizApp {
    // Answers every question right, then loses the next round with wrong
    // answers; answers the right and the wrong answers given.
    std::pair<int, int> PlayAWonAndALostRound() {
        const int right = PlayPerfectRound();
        Press("Victory/Restart");
        StepSeconds(1);
        int wrong = 0;
        Press("StartCanvas/Start");
        while (WaitForQuestion()) {
            Press(AnswerButton(false));
            ++wrong;
        }
        StepSeconds(2);
        return {right, wrong};
    }
};

TEST_F(QuizStatisticsPlay, RoundsAndAnswersAreCountedAndKeptAcrossARestart) {
    Launch("en", QuizLevelName(2));
    const auto [right, wrong] = PlayAWonAndALostRound();
    ASSERT_GT(right, 0);
    ASSERT_GT(wrong, 0);
    const float best = Controller()->HighScore();
    ASSERT_GT(best, 0);

    Quit();
    Launch("en", Lexiweave::App::kQuizStartScene);
    const QuizFigures figures = QuizStatistics::Figures();
    EXPECT_EQ(figures.rounds, 2);
    EXPECT_EQ(figures.answers, right + wrong);
    EXPECT_EQ(figures.correctAnswers, right);
    EXPECT_FLOAT_EQ(figures.CorrectShare(), float(right) / float(right + wrong));
    EXPECT_FLOAT_EQ(Brainfair::LevelBestScore(QuizLevelName(2)), best) << "the panel's best score of the level";
}

// A member that is not what the game writes reads as fresh statistics with a
// warning, and the next answer replaces it.
TEST_F(QuizStatisticsPlay, AnUnreadableMemberReadsAsFreshWithAWarning) {
    const char* members[] = {
        R"(not json)",
        R"([1,2,3])",
        R"({"rounds":-1})",
        R"({"rounds":"two"})",
        R"({"answers":3,"correct_answers":5})",
    };
    for (const char* member : members) {
        SCOPED_TRACE(member);
        Engine::World world;  // the settings are a world's: each case starts with its own
        Engine::SettingsStore::Instance().SetString(QuizStatistics::kKey, member);
        TestSupport::LogCapture log;
        const QuizFigures figures = QuizStatistics::Figures();
        EXPECT_EQ(figures.rounds, 0);
        EXPECT_EQ(figures.answers, 0);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "[QuizStatistics]"));
        QuizStatistics::CountAnswer(true);
        EXPECT_EQ(QuizStatistics::Figures().answers, 1);
        EXPECT_EQ(QuizStatistics::Figures().correctAnswers, 1);
    }
}

TEST(QuizFigures, ReadsBackWhatItWrites) {
    const QuizFigures figures{7, 40, 31};
    const auto back = QuizFigures::Read(figures.Json());
    ASSERT_TRUE(back) << figures.Json();
    EXPECT_EQ(back->Json(), figures.Json());
    EXPECT_EQ(figures.Json(), R"({"rounds":7,"answers":40,"correct_answers":31})");
}

}  // namespace
