#pragma once

#include <string_view>

namespace Brainfair {

// What went wrong with a question-file download, as the player is told it,
// read from the web client's error description: the first that applies of a
// missing file ("404"), no connection ("Host Not Found"), another failure to
// get the file ("Failed"), a transfer that took too long ("timed out"), or
// something else.
enum class DownloadProblem { NotFound, NoConnection, CannotFind, TimedOut, Other };

DownloadProblem ClassifyDownloadError(std::string_view description);

}  // namespace Brainfair
