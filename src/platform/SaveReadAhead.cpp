#include "platform/SaveReadAhead.h"

#include <sys/stat.h>

#include <future>
#include <mutex>
#include <system_error>

#include "engine/io/FileRead.h"

namespace Platform {
namespace {

// What tells one version of a file from another: an atomic write is a new
// inode, a write in place changes the size or the times.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified {}, changed {};
    bool operator==(const Identity& o) const {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

std::optional<Identity> IdentityOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return Identity{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

struct Reading {
    std::filesystem::path path;
    Identity identity;
    std::future<std::optional<SaveReadAhead::Result>> result;
};

std::mutex& SlotMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<Reading>& Slot() {
    static std::optional<Reading> slot;
    return slot;
}

#if !defined(__EMSCRIPTEN__)
std::optional<SaveReadAhead::Result> ReadAndCheck(const std::filesystem::path& path, const std::string& saveId,
                                                  const SaveReadAhead::Reader& read) {
    Engine::FileRead file = Engine::ReadRegularFile(path, Engine::kMaxDataFileBytes);
    if (!file.Ok()) return std::nullopt;
    SaveReadAhead::Result result;
    result.saveId = saveId;
    SavedFile::MemberReader member = [&](JsonScanner& scan, const std::shared_ptr<const std::string>& text) {
        result.member = read(scan, text);
    };
    std::string error;
    std::optional<SavedFile> scanned =
        SavedFile::Scan(std::make_shared<const std::string>(std::move(file.text)), error, saveId, &member);
    if (!scanned) return std::nullopt;
    result.file = std::move(*scanned);
    if (!result.file.readAt) result.member.reset();
    return result;
}

#endif

}  // namespace

void SaveReadAhead::Start(const std::filesystem::path& path, std::string saveId, Reader read) {
#if defined(__EMSCRIPTEN__)
    (void)path, (void)saveId, (void)read;  // a thread's file reads go through the main thread in the page
#else
    std::lock_guard<std::mutex> lock(SlotMutex());
    std::optional<Reading>& slot = Slot();
    if (slot && slot->path == path) return;
    const std::optional<Identity> identity = IdentityOf(path);
    if (!identity) return;
    try {
        auto job = [path, saveId = std::move(saveId), read = std::move(read)] { return ReadAndCheck(path, saveId, read); };
        slot = Reading{path, *identity, std::async(std::launch::async, std::move(job))};
    } catch (const std::system_error&) {
        // No thread to be had: the registry reads the file itself.
    }
#endif
}

bool SaveReadAhead::Waiting(const std::filesystem::path& path) {
    std::lock_guard<std::mutex> lock(SlotMutex());
    return Slot() && Slot()->path == path;
}

std::optional<SaveReadAhead::Result> SaveReadAhead::Take(const std::filesystem::path& path) {
    std::optional<Reading> waiting;
    {
        std::lock_guard<std::mutex> lock(SlotMutex());
        if (!Slot() || Slot()->path != path) return std::nullopt;
        waiting.swap(Slot());
    }
    std::optional<Result> result = waiting->result.get();
    // Looked at after the reading: a file replaced while it was read is not taken either.
    if (IdentityOf(path) != waiting->identity) return std::nullopt;
    return result;
}

}  // namespace Platform
