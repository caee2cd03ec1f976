#pragma once
// Puts the save file on disk for the save registry, either now (a write the
// caller must know has landed, such as the one that replaces an imported
// older file) or on a thread of its own (save points, pauses and the last
// write as the registry goes, so the main thread does not wait for the
// disk). Both go through the same atomic write, of a text in parts
// (SaveText): the thread joins what the main thread only shared. A write
// never replaces a newer one: the texts are numbered as they are handed
// over, a text still waiting is dropped when a newer one comes, and one
// that the thread took just before a newer write is skipped once that newer
// write has landed. The destructor waits for what is handed over: quitting
// waits for the last write.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/SaveText.h"

namespace Platform {

class SaveFileWriter {
public:
    SaveFileWriter() = default;
    SaveFileWriter(const SaveFileWriter&) = delete;
    SaveFileWriter& operator=(const SaveFileWriter&) = delete;
    // Finishes what is waiting, then stops the thread.
    ~SaveFileWriter();

    // Writes `text` as the data folder's file `name` before answering.
    bool WriteNow(const std::string& name, SaveText text);
    bool WriteNow(const std::string& name, std::string text) { return WriteNow(name, SaveText(std::move(text))); }
    // Hands `text` to the thread and answers at once.
    void WriteLater(const std::string& name, SaveText text);
    void WriteLater(const std::string& name, std::string text) { WriteLater(name, SaveText(std::move(text))); }
    // Waits until every text handed over so far is on disk (or was replaced or skipped).
    void WaitUntilIdle();
    // Writes handed over (now or later) so far, replaced ones included.
    uint64_t Requested() const;
    // Lets `held` go on the thread once what is handed over is written (a
    // save's text of tens of megabytes takes milliseconds to free).
    void ReleaseLater(std::shared_ptr<const void> held);

private:
    struct Job {
        uint64_t number = 0;
        std::string name;
        SaveText text;
    };
    void Run();
    bool WriteIfNewest(const Job& job);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> waiting_;
    bool busy_ = false;
    bool stopping_ = false;
    uint64_t handedOver_ = 0;
    std::thread thread_;

    mutable std::mutex fileMutex_;  // held while the file is being written
    uint64_t newestOnDisk_ = 0;
    std::vector<std::shared_ptr<const void>> toRelease_;  // under mutex_
};

}  // namespace Platform
