/*
 * Orders lists in place: both public shuffles go through one template, and SetQuestionList follows
 * its shuffle with a sort, so chance decides the order among equal bonuses.
 */
#include "quiz/QuestionOrdering.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"

namespace Brainfair {
namespace {

// Fisher-Yates: place i draws from the items not yet placed, itself included, so an item may stay
// put. Range must exclude n, as items[n] lies past the end.
template <typename T>
std::vector<T>& Shuffle(std::vector<T>& items) {
    const int n = int(items.size());
    for (int i = 0; i < n; ++i) {
        int j = Engine::Random::Range(i, n);
        std::swap(items[size_t(i)], items[size_t(j)]);
    }
    return items;
}

}  // namespace

std::vector<Types::Question>& ShuffleQuestions(std::vector<Types::Question>& questions) { return Shuffle(questions); }

std::vector<Types::Answer>& ShuffleAnswers(std::vector<Types::Answer>& answers) { return Shuffle(answers); }

std::vector<Types::Answer>& ShuffleAnswers(std::vector<Types::Answer>& answers, size_t shown) {
    Shuffle(answers);
    if (shown == 0 || answers.size() <= shown) return answers;
    const auto isCorrect = [](const Types::Answer& a) { return a.isCorrect; };
    const auto firstHidden = answers.begin() + std::ptrdiff_t(shown);
    if (std::any_of(answers.begin(), firstHidden, isCorrect)) return answers;
    const auto correct = std::find_if(firstHidden, answers.end(), isCorrect);
    if (correct == answers.end()) return answers;
    // Rotating, unlike swapping, keeps the others in order: with two shown, A B C D where only D
    // is correct becomes D A B C or A D B C.
    const auto place = answers.begin() + Engine::Random::Range(0, int(shown));
    std::rotate(place, correct, correct + 1);
    return answers;
}

void SetQuestionList(std::vector<Types::Question>& questions) {
    ShuffleQuestions(questions);
    std::sort(questions.begin(), questions.end(),
              [](const Types::Question& a, const Types::Question& b) { return a.bonus < b.bonus; });
}

}  // namespace Brainfair
