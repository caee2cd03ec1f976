#pragma once
// The "id" of a level file read without parsing it (for start-up checks
// over the whole catalogue, which otherwise stays unparsed). Answers "" when
// the text has no top-level string "id" that is easy to find.

#include <string>
#include <string_view>

namespace Lexiweave {

std::string ScanLevelId(std::string_view levelFileText);

}  // namespace Lexiweave
