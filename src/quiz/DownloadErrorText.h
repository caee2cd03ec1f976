#pragma once

#include <string>
#include <string_view>

namespace Brainfair {

// What the load-error panel adds for a failed question-file download, from the
// web client's error description: a missing file, no connection, another
// failure, or the description itself when none of those is recognised.
std::string DownloadErrorText(std::string_view description);

}  // namespace Brainfair
