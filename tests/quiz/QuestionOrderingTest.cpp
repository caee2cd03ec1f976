/*
 * Checks how questions and answers are shuffled and how questions are grouped by bonus. Each test
 * seeds the engine's shared random source first, so its orders and counts repeat from run to run.
 * The tests look at three things: what a shuffle must not change, how evenly the orders come up,
 * and where the correct answer lands when there are more answers than buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "quiz/QuestionOrdering.h"

using namespace Brainfair;
using Brainfair::Types::Answer;
using Brainfair::Types::Question;

namespace {

Question Make(std::string text, float bonus) {
    Question q;
    q.question = std::move(text);
    q.bonus = bonus;
    return q;
}

// A multiset forgets the order but keeps duplicates, so comparing two of them shows an element
// that was lost or doubled.
std::multiset<std::string> Texts(const std::vector<Question>& questions) {
    std::multiset<std::string> texts;
    for (const Question& q : questions) texts.insert(q.question);
    return texts;
}

}  // namespace

TEST(QuestionOrdering, ShufflesKeepEveryElementAndReturnTheSameList) {
    Engine::Random::Seed(7);
    // Sizes 0 and 1 have nothing to swap; they are the edge where an unsigned size - 1 could wrap
    // round.
    for (size_t n : {0u, 1u, 2u, 9u}) {
        SCOPED_TRACE(n);
        std::vector<Question> questions;
        std::vector<Answer> answers;
        for (size_t i = 0; i < n; ++i) {
            questions.push_back(Make("q" + std::to_string(i), float(i % 3)));
            answers.push_back(Answer{"a" + std::to_string(i), i == 0});
        }
        const auto before = Texts(questions);
        EXPECT_EQ(&ShuffleQuestions(questions), &questions);
        EXPECT_EQ(Texts(questions), before);

        EXPECT_EQ(&ShuffleAnswers(answers), &answers);
        ASSERT_EQ(answers.size(), n);
        std::set<std::string> seen;
        for (const Answer& a : answers) {
            seen.insert(a.answer);
            EXPECT_EQ(a.isCorrect, a.answer == "a0");  // the flag travels with its text
        }
        EXPECT_EQ(seen.size(), n);
    }
}

TEST(QuestionOrdering, ShuffleGivesEveryOrderEquallyOften) {
    // A swap with any position instead of only the ones not yet placed favours
    // some orders by about 11 % for three items, which this catches.
    Engine::Random::Seed(12345);
    constexpr int kRuns = 12000;
    std::map<std::string, int> counts;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<Answer> answers{{"a"}, {"b"}, {"c"}};
        ShuffleAnswers(answers);
        counts[answers[0].answer + answers[1].answer + answers[2].answer]++;
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        SCOPED_TRACE(order);
        // Each of the 6 orders is expected 12000 / 6 = 2000 times. The random spread is about 41,
        // and a bias of 11 % would be about 220, so 150 lies between the two.
        EXPECT_NEAR(count, kRuns / 6, 150);
    }
}

TEST(QuestionOrdering, SetQuestionListGroupsByBonusInRandomOrderWithinATier) {
    std::vector<Question> authored;
    for (int i = 0; i < 12; ++i) {
        // Gives an unsorted list with four questions in each tier, so both the sorting and the
        // shuffle within a tier have work to do.
        const float tiers[] = {30, 10, 20};
        authored.push_back(Make("q" + std::to_string(i), tiers[i % 3]));
    }
    std::set<std::string> firstOfLowestTier;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::Seed(seed);
        std::vector<Question> questions = authored;
        SetQuestionList(questions);
        EXPECT_EQ(Texts(questions), Texts(authored));
        EXPECT_TRUE(std::is_sorted(questions.begin(), questions.end(),
                                   [](const Question& a, const Question& b) { return a.bonus < b.bonus; }));
        firstOfLowestTier.insert(questions.front().question);
    }
    // Four questions share the lowest bonus, so the same one in front for all 20 seeds would mean
    // that the tier isn't shuffled.
    EXPECT_GT(firstOfLowestTier.size(), 1u);
}

// A question may have more answers than there are buttons; the first ones are
// shown. A correct answer is always among them, on any button alike, and the
// other answers stay in the order the shuffle gave them.
TEST(QuestionOrdering, TheCorrectAnswerIsAlwaysAmongTheAnswersShown) {
    const std::vector<Answer> authored{{"right", true}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}};
    constexpr size_t kButtons = 4;
    auto withoutTheRightOne = [](std::vector<Answer> answers) {
        std::vector<std::string> texts;
        for (const Answer& a : answers)
            if (!a.isCorrect) texts.push_back(a.answer);
        return texts;
    };
    std::array<int, kButtons> onButton{};
    for (uint64_t seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random::Seed(seed);
        std::vector<Answer> shuffled = authored;
        ShuffleAnswers(shuffled);
        // The same seed gives both calls the same draws, so the two lists may differ only in where
        // the right answer stands.
        Engine::Random::Seed(seed);
        std::vector<Answer> shown = authored;
        ShuffleAnswers(shown, kButtons);

        const auto right = std::find_if(shown.begin(), shown.end(), [](const Answer& a) { return a.isCorrect; });
        const size_t at = size_t(right - shown.begin());
        // Had the right answer been lost, the search would end at index 6 and fail here, before
        // the array is touched.
        ASSERT_LT(at, kButtons);
        ++onButton[at];
        EXPECT_EQ(withoutTheRightOne(shown), withoutTheRightOne(shuffled));
    }
    // 1000 seeds over 4 buttons make 250 each, with a random spread of about 14, so 60 leaves
    // ample room for chance.
    for (int count : onButton) EXPECT_NEAR(count, 250, 60);

    // As many answers as buttons, or fewer: the plain shuffle.
    for (size_t buttons : {size_t(6), size_t(8)}) {
        Engine::Random::Seed(99);
        std::vector<Answer> shuffled = authored;
        ShuffleAnswers(shuffled);
        Engine::Random::Seed(99);
        std::vector<Answer> shown = authored;
        ShuffleAnswers(shown, buttons);
        EXPECT_EQ(withoutTheRightOne(shown), withoutTheRightOne(shuffled));
        EXPECT_EQ(shown.front().answer, shuffled.front().answer);
    }
}
