#pragma once
// Puts the save file on disk for the save registry, either now (the app
// pauses or closes: the file must be there before it goes) or on a thread
// of its own (a save point during play, so the frame does not wait for the
// disk). Both go through the same atomic write. A write never replaces a
// newer one: the texts are numbered as they are handed over, a text still
// waiting is dropped when a newer one comes, and one that the thread took
// just before a newer write is skipped once that newer write has landed.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Platform {

class SaveFileWriter {
public:
    SaveFileWriter() = default;
    SaveFileWriter(const SaveFileWriter&) = delete;
    SaveFileWriter& operator=(const SaveFileWriter&) = delete;
    // Finishes what is waiting, then stops the thread.
    ~SaveFileWriter();

    // Writes `text` as the data folder's file `name` before answering.
    bool WriteNow(const std::string& name, std::string text);
    // Hands `text` to the thread and answers at once.
    void WriteLater(const std::string& name, std::string text);
    // Waits until every text handed over so far is on disk (or was replaced).
    void WaitUntilIdle();
    // Writes handed over (now or later) so far, replaced ones included.
    uint64_t Requested() const;

private:
    struct Job {
        uint64_t number = 0;
        std::string name;
        std::string text;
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

    std::mutex fileMutex_;  // held while the file is being written
    uint64_t newestOnDisk_ = 0;
};

}  // namespace Platform
