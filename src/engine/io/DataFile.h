#pragma once
// One file of the data folder that a store reads once and then writes many
// times (the save file, the settings, the level map). It keeps the rule that
// nothing the run has not read is ever written over:
//   - no file: the store starts afresh and writes freely;
//   - a pipe, a device or a file beyond the size cap where the file should
//     be: treated like a file that cannot be parsed, i.e. moved aside
//     (kept as "<name>.corrupt", see AtomicFile::MoveAside) and started afresh;
//   - a file that is there but cannot be read (permissions, an I/O error, a
//     folder in its place): it is *held*. The store plays on in memory, an
//     error names the file, and no write replaces it. Each later write reads
//     it again first: once it is gone, or readable but not parseable (then
//     moved aside), writing resumes; once it reads and parses, it holds
//     progress this run never loaded, so it stays held for the rest of the run.
// A declined write counts as a failed one (DataFolder::NoteRefusedWrite).
//
// Save points: once the app hands the stores a writer (UseSavePoints), a
// store may ask for its file to be written at the end of the frame instead
// of at once (WriteAtSavePoint): however many changes ask in one frame, the
// text is made once and handed to the writer's thread, so the frame does not
// wait for the disk. Every write of such a file goes through that writer, in
// order: a write now drops the save point still waiting, and never lands
// under an older one. A file that goes away with a save point waiting writes
// it first.

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/FileRead.h"
#include "engine/io/SavePointWriter.h"

namespace Engine {

class DataFile {
public:
    // `parses` tells whether a text is this store's file (used when a held file becomes readable).
    using Validator = std::function<bool(const std::string& text)>;
    // `owner` prefixes the log lines ("[SaveManager]").
    DataFile(std::string name, std::string owner, Validator parses);
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    const std::string& Name() const { return name_; }

    // The first read: the text to parse, or nullopt (missing, moved aside, or held; each logged but the first).
    std::optional<std::string> Load();
    // Starts the first read on a thread of its own, for Load to take: a save
    // of thousands of levels is tens of megabytes, read while the scene that
    // needs it is still being built. Nothing in the browser (a thread's file
    // reads go through the main thread there), nor when one is running.
    void Prefetch();
    // The text Load gave cannot be parsed: moves the file aside with `reason`.
    void Reject(std::string_view reason);
    // Writes `text` atomically unless the file is held (see above). False when nothing was written.
    bool Write(std::string_view text);
    // Asks for a write at the next save point, of the text `makeText` gives
    // then; without save points in use, writes it at once. `makeText` must
    // stay valid as long as this file does (the store's own state).
    void WriteAtSavePoint(std::function<std::string()> makeText);

    // The writer of every store's save points from now on; null: each store writes in place.
    static void UseSavePoints(SavePointWriter* writer);
    static SavePointWriter* SavePoints();
    // Hands every file asked for to the writer's thread (the end of a frame).
    static void WriteSavePoints();
    // Writes every file asked for before answering (the app pauses or
    // closes); false when one of them could not be written.
    static bool WriteSavePointsNow();
    // Whether a write may replace the file now (a held file is read again
    // first); a refusal is noted as a failed write. For stores that put the
    // text on disk themselves. Main thread.
    bool PermitsWrite();
    bool Held() const { return held_; }

private:
    bool MayWrite();
    std::string name_;
    std::string owner_;
    Validator parses_;
    bool WriteText(std::string text, bool later);
    static bool WriteAsked(bool later);
    void ForgetSavePoint();

    std::function<std::string()> savePoint_;  // set while a save point is asked for
    std::future<FileRead> prefetch_;           // the first read, started by Prefetch
    bool held_ = false;
    bool heldForGood_ = false;  // it became readable with progress this run never loaded
};

}  // namespace Engine
