#include "platform/SaveFileWriter.h"

#include "engine/io/DataFolder.h"

namespace Platform {

SaveFileWriter::~SaveFileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool SaveFileWriter::WriteIfNewest(const Job& job) {
    std::lock_guard file(fileMutex_);
    if (job.number < newestOnDisk_) return true;  // a newer save is already there
    newestOnDisk_ = job.number;
    const std::vector<std::string_view> parts = job.text.Parts();
    return Engine::DataFolder::WriteAllText(job.name, parts);
}

bool SaveFileWriter::WriteNow(const std::string& name, SaveText text) {
    Job job;
    {
        std::lock_guard lock(mutex_);
        job.number = ++handedOver_;
        waiting_.reset();  // older than this one
    }
    job.name = name;
    job.text = std::move(text);
    bool written = WriteIfNewest(job);
    changed_.notify_all();
    return written;
}

void SaveFileWriter::WriteLater(const std::string& name, SaveText text) {
#if defined(__EMSCRIPTEN__)
    // In the page a thread's file writes are carried out on the main thread
    // anyway, and a main thread that waits for the writer (the registry going
    // with its scene, or a write now while one is under way) would wait for
    // itself: the page froze. The write is made here instead.
    WriteNow(name, std::move(text));
    return;
#endif
    {
        std::lock_guard lock(mutex_);
        waiting_ = Job{++handedOver_, name, std::move(text)};
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
}

void SaveFileWriter::ReleaseLater(std::shared_ptr<const void> held) {
    std::lock_guard lock(mutex_);
    if (thread_.joinable()) toRelease_.push_back(std::move(held));
}

void SaveFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) {
            // Stopping with nothing left: what was handed over to let go goes here.
            std::vector<std::shared_ptr<const void>> release = std::move(toRelease_);
            lock.unlock();
            release.clear();
            return;
        }
        Job job = std::move(*waiting_);
        waiting_.reset();
        busy_ = true;
        lock.unlock();
        WriteIfNewest(job);  // a failure is logged by the write itself; the next save point tries again
        job = {};            // the text's shared parts go here, off the main thread
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

void SaveFileWriter::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !busy_; });
}

uint64_t SaveFileWriter::Requested() const {
    std::lock_guard lock(mutex_);
    return handedOver_;
}

}  // namespace Platform
