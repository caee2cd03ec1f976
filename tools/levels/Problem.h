#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Levels {

// One fault found in the content: the file it is in, the word it concerns
// (empty when it concerns the file as a whole) and what is wrong. A warning
// is advice about a level the rules allow (it plays, but could play
// better): it is reported, and fails nothing.
struct Problem {
    std::string file;
    std::string word;
    std::string message;
    bool warning = false;

    std::string ToString() const
    {
        return (warning ? "warning: " : "") + file + ": " + (word.empty() ? "" : word + ": ") + message;
    }
};

using Problems = std::vector<Problem>;

// Prints every problem and warning, then a summary line for the warnings
// (when there are any) and one for the problems; answers the exit status:
// 1 when there is a problem, 0 otherwise, whatever the warnings.
int ReportProblems(const Problems& problems, const std::string& what, std::ostream& out);

}  // namespace Levels
