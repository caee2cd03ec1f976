#include "engine/io/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace Engine {
namespace {

std::string TooLargeText(std::size_t maxBytes) {
    return "it is larger than " + std::to_string(maxBytes >> 20) + " MiB";
}

FileRead Failure(FileRead::Status status, std::string error) {
    FileRead result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Why a file of this kind and size is not read, or nothing when it is read.
std::optional<FileRead> RefusedKind(const struct stat& info, std::size_t maxBytes) {
    if (S_ISDIR(info.st_mode)) return Failure(FileRead::Status::Failed, "it is a folder");
    if (!S_ISREG(info.st_mode))
        return Failure(FileRead::Status::NotRegular, S_ISFIFO(info.st_mode)   ? "it is a pipe, not a file"
                                                     : S_ISSOCK(info.st_mode) ? "it is a socket, not a file"
                                                                              : "it is a device, not a file");
    if (info.st_size > 0 && std::size_t(info.st_size) > maxBytes)
        return Failure(FileRead::Status::TooLarge, TooLargeText(maxBytes));
    return std::nullopt;
}

FileRead ReadAll(int fd, std::size_t expected, std::size_t maxBytes) {
    std::string text;
    text.reserve(expected);
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return Failure(FileRead::Status::Failed, std::strerror(errno));
        }
        // A file that grows while it is read (or reports no size) is held to the same cap.
        if (text.size() + std::size_t(n) > maxBytes) return Failure(FileRead::Status::TooLarge, TooLargeText(maxBytes));
        text.append(buffer, std::size_t(n));
    }
    FileRead result;
    result.status = FileRead::Status::Ok;
    result.text = std::move(text);
    return result;
}

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) {
        int error = errno;
        if (error == ENOENT || error == ENOTDIR) return FileRead{};
        return Failure(FileRead::Status::Failed, std::strerror(error));
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return Failure(FileRead::Status::Failed, std::strerror(errno));
    if (std::optional<FileRead> refused = RefusedKind(info, maxBytes)) return std::move(*refused);
    return ReadAll(file.fd, std::size_t(info.st_size), maxBytes);
}

}  // namespace Engine
