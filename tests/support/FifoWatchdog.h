#pragma once
// Frees the test's own thread should it block opening or reading a FIFO:
// every `patience` until stopped, opens the FIFO for writing and closes it
// again, which ends a reader's wait with an empty read. Unblocked() then
// tells the test that the code under test waited on the FIFO.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace TestSupport {

class FifoWatchdog {
public:
    explicit FifoWatchdog(std::filesystem::path fifo, std::chrono::milliseconds patience = std::chrono::seconds(3))
        : fifo_(std::move(fifo)), thread_([this, patience] {
              std::unique_lock lock(mutex_);
              while (!cv_.wait_for(lock, patience, [this] { return done_; })) {
                  int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      unblocked_ = true;
                      ::close(fd);
                  }
              }
          }) {}
    ~FifoWatchdog() { Stop(); }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    // True when the watchdog had to free the reader.
    bool Unblocked() {
        Stop();
        return unblocked_;
    }

private:
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        cv_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    std::filesystem::path fifo_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool done_ = false;
    bool unblocked_ = false;
    std::thread thread_;
};

}  // namespace TestSupport
