/*
 * Shuffles questions and answers through one shared template, and orders a round by shuffling
 * before sorting.
 */
#include "quiz/QuestionOrdering.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"

namespace Brainfair {
namespace {

template <typename T>
std::vector<T>& Shuffle(std::vector<T>& items) {
    const int n = int(items.size());
    for (int i = 0; i < n; ++i) {
        // Drawing from i onward leaves placed items alone; drawing from the whole list each time
        // would favour some orders.
        int j = Engine::Random::Range(i, n);
        std::swap(items[size_t(i)], items[size_t(j)]);
    }
    return items;
}

}  // namespace

std::vector<Types::Question>& ShuffleQuestions(std::vector<Types::Question>& questions) { return Shuffle(questions); }

std::vector<Types::Answer>& ShuffleAnswers(std::vector<Types::Answer>& answers) { return Shuffle(answers); }

void SetQuestionList(std::vector<Types::Question>& questions) {
    // The sort compares bonus alone, so random order within a tier depends on this shuffle.
    ShuffleQuestions(questions);
    std::sort(questions.begin(), questions.end(),
              [](const Types::Question& a, const Types::Question& b) { return a.bonus < b.bonus; });
}

}  // namespace Brainfair
