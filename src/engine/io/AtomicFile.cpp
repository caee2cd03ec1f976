#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/FileRead.h"

namespace Engine {
namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

void LogWriteError(const std::filesystem::path& path, std::string_view step, int error, std::string* why) {
    std::string text = std::string(step) + ": " + ErrnoText(error);
    Log::Error("[AtomicFile] Could not write " + path.string() + " (" + text + ")");
    if (why) *why = std::move(text);
}

// Every part, in order, a batch of them per call.
bool WriteFully(int fd, std::span<const std::string_view> parts) {
    constexpr size_t kBatch = IOV_MAX < 256 ? IOV_MAX : 256;
    std::vector<std::string_view> left(parts.begin(), parts.end());
    size_t next = 0;
    while (next < left.size()) {
        iovec batch[kBatch];
        size_t count = 0;
        for (size_t i = next; i < left.size() && count < kBatch; ++i)
            if (!left[i].empty()) batch[count++] = {const_cast<char*>(left[i].data()), left[i].size()};
        if (count == 0) break;
        ssize_t n = ::writev(fd, batch, int(count));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        // Past what was written: whole parts, then into the first part not written whole.
        size_t written = size_t(n);
        while (next < left.size() && written >= left[next].size()) written -= left[next++].size();
        if (next < left.size()) left[next].remove_prefix(written);
    }
    return true;
}

// Makes the rename itself durable; a failure here loses nothing already
// written, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        AtomicFile::Committed();
        return;
    }
    ::fsync(fd);
    ::close(fd);
    AtomicFile::Committed();
}

std::atomic<void (*)()> gCommitHook{nullptr};

// A write cut short by a crash or a kill leaves its temporary file behind;
// the next successful write of the same file clears them away.
void RemoveLeftoverTemporaries(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    std::string prefix = path.filename().string() + ".tmp-";
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 && it->is_regular_file(ec))
            std::filesystem::remove(it->path(), ec);
    }
}

}  // namespace

void AtomicFile::SetCommitHook(void (*hook)()) { gCommitHook = hook; }

void AtomicFile::Committed() {
    if (auto hook = gCommitHook.load()) hook();
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view contents, std::string* error) {
    return Write(path, std::span<const std::string_view>(&contents, 1), error);
}

bool AtomicFile::Write(const std::filesystem::path& path, std::span<const std::string_view> contents, std::string* error) {
    if (path.empty() || !path.has_filename()) {
        Log::Error("[AtomicFile] Could not write '" + path.string() + "': not a file path");
        if (error) *error = "not a file path";
        return false;
    }
    // Same folder as the target, so the rename never crosses file systems.
    std::string temp = path.string() + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        LogWriteError(path, "create temporary file", errno, error);
        return false;
    }
    auto fail = [&](std::string_view step) {
        int failure = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        LogWriteError(path, step, failure, error);
        return false;
    };
    if (!WriteFully(fd, contents)) return fail("write");
    if (::fsync(fd) != 0) return fail("flush");
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("close");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename");
    SyncFolder(path.parent_path());
    RemoveLeftoverTemporaries(path);
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    FileRead read = ReadRegularFile(path, kMaxDataFileBytes);
    if (read.Ok()) return std::move(read.text);
    if (read.status != FileRead::Status::NotFound)
        Log::Error("[AtomicFile] Could not read " + path.string() + ": " + read.error);
    return std::nullopt;
}

std::filesystem::path AtomicFile::KeptPath(const std::filesystem::path& path, std::string_view suffix, int age) {
    std::string aside = path.string();
    aside += suffix;
    if (age > 0) {
        // Appended in two steps: GCC 12's optimiser reports a false overlap (-Wrestrict) on "." + ...
        aside += '.';
        aside += std::to_string(age);
    }
    return std::filesystem::path(aside);
}

namespace {

// The kept copies age by one step: <suffix>.3 becomes <suffix>.4 (the oldest, replacing the one
// there), …, <suffix> becomes <suffix>.1, so each copy is kept until it is the oldest past the bound.
void AgeKeptCopies(const std::filesystem::path& path, std::string_view suffix) {
    std::error_code ec;
    for (int age = AtomicFile::kKeptCorruptCopies - 1; age > 0; --age) {
        auto older = AtomicFile::KeptPath(path, suffix, age - 1);
        if (!std::filesystem::exists(std::filesystem::symlink_status(older, ec))) continue;
        auto next = AtomicFile::KeptPath(path, suffix, age);
        if (::rename(older.c_str(), next.c_str()) != 0)
            Log::Error("[AtomicFile] Could not keep " + older.string() + " as " + next.string() + ": " +
                       ErrnoText(errno));
    }
}

}  // namespace

bool AtomicFile::KeepCopy(const std::filesystem::path& path, std::string_view contents, std::string_view suffix) {
    AgeKeptCopies(path, suffix);
    return Write(KeptPath(path, suffix), contents);
}

bool AtomicFile::MoveAside(const std::filesystem::path& path, std::string_view reason) {
    std::error_code ec;
    // Anything but a folder goes: a pipe or a device in the file's place is moved out of the way too.
    auto status = std::filesystem::symlink_status(path, ec);
    if (ec || !std::filesystem::exists(status) || std::filesystem::is_directory(status)) return false;
    AgeKeptCopies(path, kCorruptSuffix);
    auto aside = CorruptPath(path);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        Log::Error("[AtomicFile] " + path.string() + " " + std::string(reason) +
                   " and could not be moved aside as " + aside.string() + ": " + ErrnoText(errno));
        return false;
    }
    SyncFolder(path.parent_path());
    Log::Warning("[AtomicFile] " + path.string() + " " + std::string(reason) + "; moved it aside as " +
                 aside.string());
    return true;
}

}  // namespace Engine
