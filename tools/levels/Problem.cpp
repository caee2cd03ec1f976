/*
 * Prints a list of problems and turns it into an exit status, counting warnings on the way so that
 * the faults are what remains of the total.
 */
#include "Problem.h"

namespace Levels {

int ReportProblems(const Problems& problems, const std::string& what, std::ostream& out)
{
    std::size_t warnings = 0;
    for (const Problem& problem : problems) {
        out << problem.ToString() << "\n";
        warnings += problem.warning ? 1 : 0;
    }
    const std::size_t faults = problems.size() - warnings;
    if (warnings > 0)
        out << warnings << " warning" << (warnings == 1 ? "" : "s") << " in " << what << " (advice only)\n";
    if (faults > 0) {
        out << faults << " problem" << (faults == 1 ? "" : "s") << " in " << what << "\n";
        return 1;
    }
    // Also reached with warnings alone: two warnings and no fault print both summary lines.
    out << what << ": no problems\n";
    return 0;
}

}  // namespace Levels
