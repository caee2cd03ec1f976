#pragma once
// The player's saved records of levels, by level id, in the order they were
// first stored. A save can hold thousands; reading one keeps each record as
// its saved JSON text with only its completion taken out, and makes the
// record itself when it is first asked for. A record never asked for is
// written back as the text it was read as (the same bytes the record would
// give, for a file this game wrote).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/JsonScanner.h"
#include "platform/SaveText.h"
#include "word/model/LevelListText.h"

namespace Lexiweave {

class LevelSaveData;

class LevelRecords {
public:
    LevelRecords();
    ~LevelRecords();
    LevelRecords(LevelRecords&&) noexcept;
    LevelRecords& operator=(LevelRecords&&) noexcept;

    // The record of `levelId` (made from its saved text on first use), or null.
    LevelSaveData* Find(const std::string& levelId) const;
    // Whether `levelId` has a record and it is completed; makes no record.
    bool IsCompleted(const std::string& levelId) const;
    // Replaces the record of `levelId` in its place, or adds it at the end.
    void Store(const std::string& levelId, std::unique_ptr<LevelSaveData> record);
    void Clear();
    size_t Size() const { return entries_.size(); }
    // Lets `records` go. A save of 100,000 levels is hundreds of thousands of
    // allocations, most of the main thread's part of quitting: a long list is
    // freed on a thread of its own (it touches nothing else).
    static void Release(LevelRecords records);

    // Reads a saved list of {"id": …, "data": record} entries from `scan`
    // (any other value reads as no entries), adding them as Store would;
    // `text` holds the views of records not made yet. A long list is read
    // in parts on several threads, each part checked as the whole would be.
    void Read(Platform::JsonScanner& scan, std::shared_ptr<const std::string> text);
    // Appends the list as the save writes it: [{"id":…,"data":…},…].
    void AppendJson(std::string& out) const;
    // The same bytes, shared with the save's writer thread. Only records that
    // may have changed since the last call are written out here: those made
    // or stored since (Find hands out a record to change), and `inPlayId`'s,
    // which the game changes as it plays (and the one in play before it).
    // Every other entry is its text as read, or as written last time.
    std::shared_ptr<const Platform::SharedJson> SharedText(const std::string* inPlayId);

    // How Read starts a thread for a part: std::thread by default. A start
    // that throws (std::system_error, as when the system has no thread left)
    // makes Read take the list in one pass on the calling thread.
    using ThreadStart = std::function<std::thread(std::function<void()>)>;
    void SetThreadStart(ThreadStart start) { threadStart_ = std::move(start); }

private:
    struct Entry {
        std::string id;
        mutable std::unique_ptr<LevelSaveData> record;  // null while only `saved` holds it
        std::string_view saved;                         // its JSON text in `texts_`, until made
        bool completed = false;                         // as saved, until made
        mutable bool stale = false;                     // its text in `listText_` may be out of date
        bool verbatim = false;  // the text read around `saved` is what AppendEntry writes (see VerbatimText)
    };
    void ReadEntries(Platform::JsonScanner& scan, std::shared_ptr<const std::string> text);
    // Today's writer, one entry: {"id":…,"data":…}.
    static void AppendEntry(std::string& out, const Entry& entry);
    void BuildListText();
    void MarkStale(size_t index) const;
    // {"id":"ID","data":SAVED} around a verbatim entry's saved text.
    static std::string_view VerbatimText(const Entry& entry);
    // One entry of a saved list: its id and record (static: parts of a long list are read on threads).
    static void ReadEntry(Platform::JsonScanner& scan, std::string& id, Entry& entry);
    // Reads the list's items in parts on threads; false (nothing taken) when the parts do not line up.
    bool ReadInParts(Platform::JsonScanner& scan);
    // Stores the entry of `id` (`hash` is std::hash of it) as Store does.
    void Put(std::string id, size_t hash, Entry entry);
    // Room for `more` entries, so that a long list read at once is not grown and indexed again step by step.
    void Reserve(size_t more);
    // The entry of `id`, or npos.
    size_t IndexOf(std::string_view id) const;
    // The same by `hash`; when there is none, the free slot where it belongs (unless there are no slots).
    size_t Lookup(std::string_view id, size_t hash, size_t& freeSlot) const;
    void Grow(size_t slots);
    static constexpr size_t npos = size_t(-1);
    std::vector<Entry> entries_;
    // An open-addressing table of entry numbers (plus one; 0 is a free slot),
    // at most half full: a save of 100,000 levels is indexed in a few
    // milliseconds, where a node per id took several times that. Each slot
    // keeps bits of its id's hash, so a probe passes other ids without
    // reading their entries.
    struct Slot {
        uint32_t entry = 0;
        uint32_t tag = 0;
    };
    // Bits of the hash other than the few the slot's place is taken from.
    static uint32_t Tag(size_t hash) { return uint32_t(uint64_t(hash) >> 32) ^ uint32_t(hash >> 20); }
    std::vector<Slot> slots_;
    mutable size_t next_ = 0;  // the entry after the one last looked up
    std::vector<std::shared_ptr<const std::string>> texts_;
    // Every entry's text for the writer thread (see SharedText).
    LevelListText listText_;
    bool listBuilt_ = true;              // false while Read fills the entries
    mutable std::vector<size_t> stale_;  // entries whose `stale` is set
    size_t lastInPlay_ = npos;
    ThreadStart threadStart_;
};

}  // namespace Lexiweave
