#include "engine/io/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {
namespace {

std::string TooLargeText(std::size_t maxBytes) {
    return "it is larger than " + std::to_string(maxBytes >> 20) + " MiB";
}

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileRead result;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        int error = errno;
        if (error == ENOENT || error == ENOTDIR) return result;
        result.status = FileRead::Status::Failed;
        result.error = std::strerror(error);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.status = FileRead::Status::Failed;
        result.error = std::strerror(errno);
        ::close(fd);
        return result;
    }
    if (S_ISDIR(info.st_mode)) {
        result.status = FileRead::Status::Failed;
        result.error = "it is a folder";
        ::close(fd);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = FileRead::Status::NotRegular;
        result.error = S_ISFIFO(info.st_mode)   ? "it is a pipe, not a file"
                       : S_ISSOCK(info.st_mode) ? "it is a socket, not a file"
                                                : "it is a device, not a file";
        ::close(fd);
        return result;
    }
    if (info.st_size > 0 && std::size_t(info.st_size) > maxBytes) {
        result.status = FileRead::Status::TooLarge;
        result.error = TooLargeText(maxBytes);
        ::close(fd);
        return result;
    }
    std::string text;
    text.reserve(std::size_t(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = FileRead::Status::Failed;
            result.error = std::strerror(errno);
            ::close(fd);
            return result;
        }
        // A file that grows while it is read (or reports no size) is held to the same cap.
        if (text.size() + std::size_t(n) > maxBytes) {
            result.status = FileRead::Status::TooLarge;
            result.error = TooLargeText(maxBytes);
            ::close(fd);
            return result;
        }
        text.append(buffer, std::size_t(n));
    }
    ::close(fd);
    result.status = FileRead::Status::Ok;
    result.text = std::move(text);
    return result;
}

}  // namespace Engine
