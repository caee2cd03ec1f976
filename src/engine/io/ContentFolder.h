#pragma once
// The read-only folder of shipped content (level files, dictionary, question
// files, pictures, sounds).
//
// Where it is, first match wins:
//   1. SetRoot(path)  (the app's --content-dir option)
//   2. the environment variable LEXIWEAVE_CONTENT_DIR
//   3. <executable's folder>/../content, then <executable's folder>/content,
//      whichever exists (an installed game)
//   4. the source tree's content/ (running from a build folder).
// On Android steps 3 and 4 give no folder: names are then the packaged
// assets' own names, which SDL_RWops opens from the app package.
// Safe to call from any thread.

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

class ContentFolder {
public:
    // An empty path drops the override.
    static void SetRoot(const std::filesystem::path& root);
    static std::filesystem::path Root();

    // The full path of `relative` inside the folder; nullopt, with a warning,
    // when it would leave the folder ("..", absolute) or is empty.
    static std::optional<std::filesystem::path> Resolve(std::string_view relative);

    static constexpr const char* EnvironmentVariable = "LEXIWEAVE_CONTENT_DIR";
};

}  // namespace Engine
