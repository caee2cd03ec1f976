#pragma once

#include <string>
#include <vector>

#include "quiz/Answer.h"

namespace Brainfair::Types {

// One multiple-choice question. A fresh one has no text, no picture, no
// answers, bonus 0 and time 0.
struct Question {
    std::string question;
    // Resource path of the picture shown with the question ("Images/..."),
    // empty when it has none.
    std::string image;
    // Reordered at random every time the question is asked.
    std::vector<Answer> answers;
    // Points for a correct answer, and the difficulty tier the round is ordered by.
    float bonus = 0;
    // Seconds allowed to answer.
    float time = 0;
};

}  // namespace Brainfair::Types
