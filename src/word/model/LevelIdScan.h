#pragma once
// Quick looks into JSON text without parsing it, for start-up, where a full
// parse of every file would cost more than the answer is worth.

#include <initializer_list>
#include <string>
#include <span>
#include <string_view>

namespace Lexiweave {

// The "id" of a level file (for start-up checks over the whole catalogue,
// which otherwise stays unparsed). Answers "" when the text has no top-level
// string "id" that is easy to find.
std::string ScanLevelId(std::string_view levelFileText);

// Whether the text may be an object with one of `keys` among its top-level
// members. False only when that is certain: the text is not an object, or
// none of its top-level keys is one of them. A key written with escapes may
// be any of them, so it answers true. Text that is not JSON may answer
// either way; a parse then decides.
bool MayHaveTopLevelKey(std::string_view text, std::span<const std::string_view> keys);
inline bool MayHaveTopLevelKey(std::string_view text, std::initializer_list<std::string_view> keys) {
    return MayHaveTopLevelKey(text, std::span<const std::string_view>(keys.begin(), keys.size()));
}

}  // namespace Lexiweave
