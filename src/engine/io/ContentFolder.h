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
    // Changes at every SetRoot: a reader that keeps what it read from the
    // folder reads again when this differs.
    static unsigned RootGeneration();

    // The full path of `relative` inside the folder; nullopt, with a warning,
    // when it would leave the folder ("..", absolute) or is empty.
    static std::optional<std::filesystem::path> Resolve(std::string_view relative);

    // Part of the content may reach the folder after the game has started
    // (the browser build fetches all but the first screen's files after the
    // first frame). The backend says how many parts are still on their way;
    // each part's files appear together. None on the desktop.
    static void SetPartsArriving(int count);
    // True when `relative` is not in the folder yet and a part is still on
    // its way: a reader waits for it instead of reporting it missing.
    static bool Pending(std::string_view relative);

    static constexpr const char* EnvironmentVariable = "LEXIWEAVE_CONTENT_DIR";
};

}  // namespace Engine
