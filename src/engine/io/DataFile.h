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

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class DataFile {
public:
    // `parses` tells whether a text is this store's file (used when a held file becomes readable).
    using Validator = std::function<bool(const std::string& text)>;
    // `owner` prefixes the log lines ("[SaveManager]").
    DataFile(std::string name, std::string owner, Validator parses);

    const std::string& Name() const { return name_; }

    // The first read: the text to parse, or nullopt (missing, moved aside, or held; each logged but the first).
    std::optional<std::string> Load();
    // The text Load gave cannot be parsed: moves the file aside with `reason`.
    void Reject(std::string_view reason);
    // Writes `text` atomically unless the file is held (see above). False when nothing was written.
    bool Write(std::string_view text);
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
    bool held_ = false;
    bool heldForGood_ = false;  // it became readable with progress this run never loaded
};

}  // namespace Engine
