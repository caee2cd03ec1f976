/*
 * Finds the folder of shipped content and turns relative names into paths inside it. Resolve
 * checks the name and then asks Root, which works the folder out afresh at each call; Pending
 * builds on Resolve to tell a file still on its way from a missing one. The override is guarded by
 * a mutex, while the two counters are atomics read without it.
 */
#include "engine/io/ContentFolder.h"

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/RelativePath.h"

namespace Engine {
namespace {

std::mutex& RootMutex() {
    static std::mutex m;
    return m;
}
std::filesystem::path& Override() {
    static std::filesystem::path root;
    return root;
}

std::atomic<int> gPartsArriving{0};
std::atomic<unsigned> gRootsSet{0};

std::filesystem::path BesideExecutable() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    std::error_code ec;
    // From /opt/game/bin/ the first candidate is /opt/game/bin/../content, returned as
    // /opt/game/content.
    for (auto candidate : {folder / ".." / "content", folder / "content"})
        if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
    return {};
}

}  // namespace

void ContentFolder::SetRoot(const std::filesystem::path& root) {
    std::lock_guard lock(RootMutex());
    Override() = root;
    // Counted while the lock is held, so a thread that sees the new number and then calls Root
    // gets this root or a later one.
    gRootsSet.fetch_add(1);
}

unsigned ContentFolder::RootGeneration() { return gRootsSet.load(); }

std::filesystem::path ContentFolder::Root() {
    {
        std::lock_guard lock(RootMutex());
        if (!Override().empty()) return Override();
    }
    if (const char* env = std::getenv(EnvironmentVariable); env && *env) return env;
#ifdef __ANDROID__
    // Relative names open the app's packaged assets through SDL_RWops.
    return {};
#endif
    if (auto installed = BesideExecutable(); !installed.empty()) return installed;
    return LX_SOURCE_CONTENT_DIR;
}

std::optional<std::filesystem::path> ContentFolder::Resolve(std::string_view relative) {
    if (!RelativePath::StaysInside(relative)) {
        if (!relative.empty())
            Log::Warning("[ContentFolder] Refusing asset path '" + Log::Echo(relative) +
                         "': it must stay inside the content folder");
        return std::nullopt;
    }
    auto root = Root();
    return root.empty() ? std::filesystem::path(relative) : root / std::filesystem::path(relative);
}

void ContentFolder::SetPartsArriving(int count) { gPartsArriving.store(count < 0 ? 0 : count); }

bool ContentFolder::Pending(std::string_view relative) {
    // With nothing on its way the name is not even checked; otherwise a name that Resolve refuses
    // is not waited for.
    if (gPartsArriving.load() == 0) return false;
    std::optional<std::filesystem::path> path = Resolve(relative);
    std::error_code ec;
    return path && !std::filesystem::exists(*path, ec);
}

}  // namespace Engine
