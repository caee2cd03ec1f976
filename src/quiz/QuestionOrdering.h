#pragma once
// Ordering of a round's questions and of a question's answers. Draws come from
// the engine's shared random generator, so a fixed seed gives a fixed order.

#include <cstddef>
#include <vector>

#include "quiz/Question.h"

namespace Brainfair {

// In-place uniform shuffle; returns the same list.
std::vector<Types::Question>& ShuffleQuestions(std::vector<Types::Question>& questions);
std::vector<Types::Answer>& ShuffleAnswers(std::vector<Types::Answer>& answers);
// The shuffle of a question whose first `shown` answers get a button: when
// none of those is correct, the first correct answer moves to a random one of
// those places and the others keep their shuffled order. With no more
// answers than `shown`, the plain shuffle.
std::vector<Types::Answer>& ShuffleAnswers(std::vector<Types::Answer>& answers, size_t shown);

// Shuffles, then sorts ascending by bonus with an unstable sort: the questions
// end up grouped by bonus tier, lowest first, in random order within a tier.
// The round relies on that grouping to skip to the next tier.
void SetQuestionList(std::vector<Types::Question>& questions);

}  // namespace Brainfair
