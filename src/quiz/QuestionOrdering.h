#pragma once
// Ordering of a round's questions and of a question's answers. Draws come from
// the engine's shared random generator, so a fixed seed gives a fixed order.

#include <vector>

#include "quiz/Question.h"

namespace Brainfair {

// In-place uniform shuffle; returns the same list.
std::vector<Types::Question>& ShuffleQuestions(std::vector<Types::Question>& questions);
std::vector<Types::Answer>& ShuffleAnswers(std::vector<Types::Answer>& answers);

// Shuffles, then sorts ascending by bonus with an unstable sort: the questions
// end up grouped by bonus tier, lowest first, in random order within a tier.
// The round relies on that grouping to skip to the next tier.
void SetQuestionList(std::vector<Types::Question>& questions);

}  // namespace Brainfair
