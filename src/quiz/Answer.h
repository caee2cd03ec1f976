#pragma once

#include <string>

namespace Brainfair::Types {

// One choice of a question. Any number of a question's answers may be correct.
struct Answer {
    std::string answer;
    bool isCorrect = false;
};

}  // namespace Brainfair::Types
