#pragma once
// Checks for names given relative to one of the engine's folders (the data
// folder, the content folder): such a name must stay inside its folder.

#include <string_view>

namespace Engine {

class RelativePath {
public:
    // True for a non-empty relative path with no ".." part, no leading slash
    // or drive letter and no NUL byte. "." parts and doubled slashes are
    // harmless and allowed.
    static bool StaysInside(std::string_view path);
};

}  // namespace Engine
