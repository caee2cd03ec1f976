#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace Engine {
namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

void LogWriteError(const std::filesystem::path& path, std::string_view step, int error) {
    Log::Error("[AtomicFile] Could not write " + path.string() + " (" + std::string(step) +
               "): " + ErrnoText(error));
}

bool WriteFully(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes the rename itself durable; a failure here loses nothing already
// written, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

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

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view contents) {
    if (path.empty() || !path.has_filename()) {
        Log::Error("[AtomicFile] Could not write '" + path.string() + "': not a file path");
        return false;
    }
    // Same folder as the target, so the rename never crosses file systems.
    std::string temp = path.string() + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        LogWriteError(path, "create temporary file", errno);
        return false;
    }
    auto fail = [&](std::string_view step) {
        int error = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        LogWriteError(path, step, error);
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
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            Log::Error("[AtomicFile] Could not read " + path.string() + ": " + ErrnoText(errno));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string text;
    text.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error("[AtomicFile] Could not read " + path.string() + ": " + ErrnoText(errno));
            ::close(fd);
            return std::nullopt;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

std::filesystem::path AtomicFile::CorruptPath(const std::filesystem::path& path) {
    return std::filesystem::path(path.string() + ".corrupt");
}

bool AtomicFile::MoveAside(const std::filesystem::path& path, std::string_view reason) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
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
