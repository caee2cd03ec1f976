/*
 * Searches for case-sensitive fragments in order and stops at the first hit, so "Failed: 404"
 * gives NotFound, not CannotFind, and an empty description gives Other.
 */
#include "quiz/DownloadErrorText.h"

namespace Brainfair {

DownloadProblem ClassifyDownloadError(std::string_view description) {
    auto has = [description](std::string_view part) { return description.find(part) != std::string_view::npos; };
    if (has("404")) return DownloadProblem::NotFound;
    if (has("Host Not Found")) return DownloadProblem::NoConnection;
    if (has("Failed")) return DownloadProblem::CannotFind;
    if (has("timed out")) return DownloadProblem::TimedOut;
    return DownloadProblem::Other;
}

}  // namespace Brainfair
