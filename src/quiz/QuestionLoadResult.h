#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quiz/Question.h"

namespace Brainfair {

// What reading a question file gives the round controller.
struct QuestionLoadResult {
    // The list that replaces the controller's questions. None when the text was
    // not a well-formed document, so the controller keeps the list it had. On a
    // failure found while reading records, it holds the records read so far and
    // the rest are left as fresh questions.
    std::optional<std::vector<Types::Question>> questions;
    // Why the load failed; empty when it succeeded.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

}  // namespace Brainfair
