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
// write has landed. The thread also skips a text that certainly holds the
// bytes its last good write put there (a pause, then the quit), so an
// unchanged save is not written twice. The destructor waits for what is
// handed over: quitting waits for the last write.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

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
    // The next text is written even when it holds the bytes of the last write
    // (the file may have been replaced under the writer).
    void ForgetLastWrite();
    // Writes handed over (now or later) so far, replaced ones included.
    uint64_t Requested() const;
    // Writes the thread skipped because the file already held their bytes.
    uint64_t Skipped() const;

private:
    struct Job {
        uint64_t number = 0;
        std::string name;
        SaveText text;
        bool mayRepeat = false;  // skipped when it holds the bytes of the last good write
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
    uint64_t skipped_ = 0;
    std::optional<Job> lastWritten_;  // the last write that landed
};

}  // namespace Platform
