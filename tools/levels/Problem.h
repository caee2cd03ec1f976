#pragma once

#include <string>
#include <vector>

namespace Levels {

// One fault found in the content: the file it is in, the word it concerns
// (empty when it concerns the file as a whole) and what is wrong.
struct Problem {
    std::string file;
    std::string word;
    std::string message;

    std::string ToString() const { return file + ": " + (word.empty() ? "" : word + ": ") + message; }
};

using Problems = std::vector<Problem>;

}  // namespace Levels
