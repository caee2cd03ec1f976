/*
 * Maps names to paths in the data folder and reads, writes, deletes or moves aside the files
 * there. Each of these operations goes through Resolve first, and an empty path from it ends the
 * operation as a failure. Writes end in NoteWrite, which keeps the list of files whose latest
 * write failed and a running count behind one mutex; the folder override has a mutex of its own.
 */
#include "engine/io/DataFolder.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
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

struct WriteOutcomes {
    std::mutex mutex;
    std::vector<DataFolder::WriteFailure> failing;
    std::uint64_t failures = 0;
};
WriteOutcomes& Outcomes() {
    static WriteOutcomes outcomes;
    return outcomes;
}

// Suppose a.json fails, b.json fails and a.json fails again: the list holds a.json with its newest
// error, then b.json, and the count is 3. Once a.json is written, only b.json remains and the
// count stays 3.
void NoteWrite(std::string_view name, bool ok, std::string_view error) {
    WriteOutcomes& o = Outcomes();
    std::lock_guard lock(o.mutex);
    auto it = std::find_if(o.failing.begin(), o.failing.end(), [&](auto& f) { return f.name == name; });
    if (ok) {
        if (it != o.failing.end()) o.failing.erase(it);
        return;
    }
    ++o.failures;
    if (it != o.failing.end()) it->error = std::string(error);
    else o.failing.push_back({std::string(name), std::string(error)});
}

std::filesystem::path SdlPrefPath() {
    char* pref = SDL_GetPrefPath("Lexiweave", "Lexiweave");
    if (!pref) {
        Log::Error(std::string("[DataFolder] No data folder: ") + SDL_GetError());
        return {};
    }
    // SDL allocated the string, so it is copied into a path and then given back with SDL_free.
    std::filesystem::path path(pref);
    SDL_free(pref);
    return path;
}

// The path of `name` inside the folder, or empty (logged) when there is no
// folder or the name would leave it.
std::filesystem::path Resolve(std::string_view name) {
    if (!RelativePath::StaysInside(name)) {
        Log::Warning("[DataFolder] Refusing file name '" + Log::Echo(name) +
                     "': it must stay inside the data folder");
        return {};
    }
    auto root = DataFolder::Root();
    if (root.empty()) return {};
    return root / std::filesystem::path(name);
}

}  // namespace

void DataFolder::SetRoot(const std::filesystem::path& root) {
    std::lock_guard lock(RootMutex());
    Override() = root;
}

std::filesystem::path DataFolder::Root() {
    {
        std::lock_guard lock(RootMutex());
        // A copy is returned under the lock; the environment and SDL are asked only after it is
        // released.
        if (!Override().empty()) return Override();
    }
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv(EnvironmentVariable); env && *env) return env;
    return SdlPrefPath();
}

std::string DataFolder::FullPath(std::string_view name) { return Resolve(name).string(); }

bool DataFolder::Exists(std::string_view name) {
    auto path = Resolve(name);
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> DataFolder::ReadAllText(std::string_view name) {
    auto path = Resolve(name);
    if (path.empty()) return std::nullopt;
    return AtomicFile::Read(path);
}

FileRead DataFolder::Read(std::string_view name, std::size_t maxBytes) {
    auto path = Resolve(name);
    if (path.empty()) {
        FileRead refused;
        refused.status = FileRead::Status::Failed;
        // Resolve gives an empty path for both causes, so Root is asked again to tell them apart;
        // with no folder, that is the reason given whatever the name was.
        refused.error = Root().empty() ? "there is no data folder" : "the name leaves the data folder";
        return refused;
    }
    return ReadRegularFile(path, maxBytes);
}

bool DataFolder::WriteAllText(std::string_view name, std::string_view text) {
    // The span points at the parameter itself, which lives until the call returns.
    return WriteAllText(name, std::span<const std::string_view>(&text, 1));
}

bool DataFolder::WriteAllText(std::string_view name, std::span<const std::string_view> parts) {
    std::size_t size = 0;
    for (std::string_view part : parts) size += part.size();
    // Checked before the folder is created or the file is touched. A text of exactly
    // kMaxDataFileBytes still passes; shifting right by 20 turns bytes into whole MiB for the
    // message.
    if (size > kMaxDataFileBytes) {
        // The next read would refuse it and move it aside: the file already there is the last one that reads.
        const std::string why = "it would be " + std::to_string(size) + " bytes, more than the " +
                                std::to_string(kMaxDataFileBytes >> 20) + " MiB a data file may hold";
        Log::Error("[DataFolder] Not writing '" + Log::Echo(name) + "': " + why + "; the file there is kept");
        NoteWrite(name, false, why);
        return false;
    }
    auto path = Resolve(name);
    if (path.empty()) {
        Log::Error("[DataFolder] Could not write '" + Log::Echo(name) + "'");
        NoteWrite(name, false, "there is no data folder for it");
        return false;
    }
    std::error_code ec;
    // The parent of the file, not just the root, so a name such as "a/b.json" gets its subfolder.
    // A folder that already exists is no error.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        Log::Error("[DataFolder] Could not create " + path.parent_path().string() + ": " + ec.message());
        NoteWrite(name, false, "could not create " + path.parent_path().string() + ": " + ec.message());
        return false;
    }
    std::string error;
    bool ok = AtomicFile::Write(path, parts, &error);
    NoteWrite(name, ok, path.string() + ": " + error);
    return ok;
}

void DataFolder::NoteRefusedWrite(std::string_view name, std::string_view why) { NoteWrite(name, false, why); }

std::vector<DataFolder::WriteFailure> DataFolder::FailingWrites() {
    WriteOutcomes& o = Outcomes();
    std::lock_guard lock(o.mutex);
    // Returned by value, so the caller can walk the list after the lock is gone.
    return o.failing;
}

std::uint64_t DataFolder::WriteFailureCount() {
    WriteOutcomes& o = Outcomes();
    std::lock_guard lock(o.mutex);
    return o.failures;
}

void DataFolder::ForgetWriteOutcomes() {
    WriteOutcomes& o = Outcomes();
    std::lock_guard lock(o.mutex);
    o.failing.clear();
    o.failures = 0;
}

bool DataFolder::Delete(std::string_view name) {
    auto path = Resolve(name);
    if (path.empty()) return false;
    std::error_code ec;
    // std::filesystem::remove would delete an empty folder, so folders are turned away first.
    if (std::filesystem::is_directory(path, ec)) {
        Log::Error("[DataFolder] Not deleting " + path.string() + ": it is a folder");
        return false;
    }
    // A file that does not exist sets no error, so deleting it counts as success.
    std::filesystem::remove(path, ec);
    if (ec) {
        Log::Error("[DataFolder] Could not delete " + path.string() + ": " + ec.message());
        return false;
    }
    AtomicFile::Committed();
    return true;
}

bool DataFolder::MoveAside(std::string_view name, std::string_view reason) {
    auto path = Resolve(name);
    if (path.empty()) return false;
    return AtomicFile::MoveAside(path, reason);
}

}  // namespace Engine
