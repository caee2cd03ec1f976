#include "word/model/LevelRecords.h"

#include <algorithm>
#include <functional>
#include <system_error>
#include <thread>

#include "platform/JsonReader.h"
#include "platform/Record.h"
#include "word/model/LevelSaveData.h"

namespace Lexiweave {

namespace {

// An id written between quotes as it is, with nothing to escape.
bool PlainId(std::string_view id) {
    for (unsigned char c : id)
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) return false;
    return true;
}

constexpr std::string_view kOpen = "{\"id\":\"", kData = "\",\"data\":";

// Whether `whole`, an entry as read, is exactly what AppendEntry writes for
// `id` and `saved` ({"id":"ID","data":DATA}, `saved` lying within it).
bool IsVerbatim(std::string_view whole, std::string_view id, std::string_view saved) {
    const size_t prefix = kOpen.size() + id.size() + kData.size();
    return PlainId(id) && whole.size() == prefix + saved.size() + 1 && saved.data() == whole.data() + prefix &&
           whole.back() == '}' && whole.substr(0, kOpen.size()) == kOpen && whole.substr(kOpen.size(), id.size()) == id &&
           whole.substr(kOpen.size() + id.size(), kData.size()) == kData;
}

}  // namespace

std::string_view LevelRecords::VerbatimText(const Entry& entry) {
    const size_t prefix = kOpen.size() + entry.id.size() + kData.size();
    return std::string_view(entry.saved.data() - prefix, prefix + entry.saved.size() + 1);
}

LevelRecords::LevelRecords() = default;
LevelRecords::~LevelRecords() = default;
LevelRecords::LevelRecords(LevelRecords&&) noexcept = default;
LevelRecords& LevelRecords::operator=(LevelRecords&&) noexcept = default;

size_t LevelRecords::IndexOf(std::string_view id) const {
    // Levels are mostly asked for in catalogue order, and mostly stored in it
    // (played in order): the entry after the last one found is tried first.
    if (next_ < entries_.size() && entries_[next_].id == id) return next_++;
    size_t slot = 0;
    return Lookup(id, std::hash<std::string_view>()(id), slot);
}

size_t LevelRecords::Lookup(std::string_view id, size_t hash, size_t& freeSlot) const {
    if (slots_.empty()) return npos;
    const size_t mask = slots_.size() - 1;
    const uint32_t tag = Tag(hash);
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const uint32_t held = slots_[slot].entry;
        if (held == 0) {
            freeSlot = slot;
            return npos;
        }
        if (slots_[slot].tag == tag && entries_[held - 1].id == id) {
            next_ = held;
            return held - 1;
        }
    }
}

void LevelRecords::Reserve(size_t more) {
    entries_.reserve(entries_.size() + more);
    size_t size = slots_.empty() ? 64 : slots_.size();
    while ((entries_.size() + more) * 2 > size) size *= 2;
    if (size != slots_.size()) Grow(size);
}

void LevelRecords::Grow(size_t size) {
    std::vector<Slot> slots(size);
    const size_t mask = slots.size() - 1;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const size_t hash = std::hash<std::string_view>()(entries_[i].id);
        size_t slot = hash & mask;
        while (slots[slot].entry != 0) slot = (slot + 1) & mask;
        slots[slot] = {uint32_t(i + 1), Tag(hash)};
    }
    slots_ = std::move(slots);
}

LevelSaveData* LevelRecords::Find(const std::string& levelId) const {
    const size_t index = IndexOf(levelId);
    if (index == npos) return nullptr;
    const Entry& entry = entries_[index];
    if (!entry.record) {
        // Checked when the save was read, so it parses.
        std::optional<Platform::JsonNode> data = Platform::JsonReader::Parse(entry.saved);
        entry.record = std::make_unique<LevelSaveData>(data ? *data : Platform::JsonNode());
    }
    MarkStale(index);  // the caller may change it
    return entry.record.get();
}

bool LevelRecords::IsCompleted(const std::string& levelId) const {
    const size_t index = IndexOf(levelId);
    if (index == npos) return false;
    const Entry& entry = entries_[index];
    return entry.record ? entry.record->completed : entry.completed;
}

void LevelRecords::Put(std::string id, size_t hash, Entry entry) {
    size_t slot = 0;
    if (const size_t index = Lookup(id, hash, slot); index != npos) {
        entry.id = std::move(id);
        entry.stale = entries_[index].stale;
        entries_[index] = std::move(entry);
        MarkStale(index);
        return;
    }
    entry.id = std::move(id);
    entries_.push_back(std::move(entry));
    if (listBuilt_) {
        listText_.Append(std::string_view());  // written out at the next SharedText
        MarkStale(entries_.size() - 1);
    }
    if (entries_.size() * 2 > slots_.size())
        Grow(slots_.empty() ? 64 : slots_.size() * 2);  // places every entry, this one too
    else
        slots_[slot] = {uint32_t(entries_.size()), Tag(hash)};
}

void LevelRecords::Store(const std::string& levelId, std::unique_ptr<LevelSaveData> record) {
    Entry entry;
    entry.record = std::move(record);
    Put(levelId, std::hash<std::string_view>()(levelId), std::move(entry));
}

void LevelRecords::Clear() {
    entries_.clear();
    slots_.clear();
    next_ = 0;
    texts_.clear();
    listText_.Clear();
    listBuilt_ = true;
    stale_.clear();
    lastInPlay_ = npos;
}

void LevelRecords::Read(Platform::JsonScanner& scan, std::shared_ptr<const std::string> text) {
    listBuilt_ = false;
    ReadEntries(scan, std::move(text));
    BuildListText();
}

void LevelRecords::ReadEntries(Platform::JsonScanner& scan, std::shared_ptr<const std::string> text) {
    if (!scan.EnterArray()) return;
    texts_.push_back(std::move(text));
    if (ReadInParts(scan)) return;
    while (scan.NextItem()) {
        std::string id;
        Entry entry;
        ReadEntry(scan, id, entry);
        if (scan.Failed()) return;
        const size_t hash = std::hash<std::string_view>()(id);
        Put(std::move(id), hash, std::move(entry));
    }
}

// A list of thousands of records takes tens of milliseconds to check and
// read, on the frame that starts the scene. Its entries are cut into parts
// where the text reads "},{"id":" (in checked JSON always the start of an
// object whose first key is "id", though not always an entry of this list),
// and each part is read on a thread of its own, as a run of the list's
// items. The first part starts where the list does, so it is read in the
// right place; each part must end exactly where the next one starts, which
// shows the next one was too, and the last must close the list. Otherwise
// (a cut inside a record, an error anywhere) the parts are dropped and the
// list is read from its start as one, which gives the same result or error.
#if !defined(__EMSCRIPTEN__)
namespace {

// Where the parts of a list from `from` on start: up to eight parts of a
// megabyte or more (one a core), each after the first cut where the text
// reads `},{"id":`. None when the list is too short to be worth the threads.
std::vector<size_t> PartStarts(const std::string& text, size_t from) {
    constexpr size_t kPartBytes = size_t(1) << 20;
    const size_t hardware = std::max(1u, std::thread::hardware_concurrency());
    const size_t parts = std::min<size_t>({8, hardware, (text.size() - from) / kPartBytes});
    if (parts < 2) return {};
    static constexpr std::string_view kCut = "},{\"id\":";
    std::vector<size_t> starts = {from};
    for (size_t i = 1; i < parts; ++i) {
        const size_t near = std::max(from + (text.size() - from) * i / parts, starts.back() + 1);
        const size_t cut = text.find(kCut, near);
        if (cut == std::string::npos) break;
        starts.push_back(cut + 2);  // the '{' after the comma
    }
    return starts;
}

// Reads part 0 here and every other part on a thread of its own (made by
// `start` when given); false, with every started part finished, when no
// thread can be had (the list is then read in one pass).
template <class Part, class ReadPart>
bool ReadEachPart(std::vector<Part>& parts, const LevelRecords::ThreadStart& start, ReadPart& readPart) {
    std::vector<std::thread> threads;
    threads.reserve(parts.size() - 1);
    try {
        for (size_t i = 1; i < parts.size(); ++i) {
            std::function<void()> job = [&readPart, &part = parts[i]] { readPart(part); };
            threads.push_back(start ? start(std::move(job)) : std::thread(std::move(job)));
        }
    } catch (const std::system_error&) {
        for (std::thread& t : threads) t.join();
        return false;
    }
    readPart(parts[0]);
    for (std::thread& t : threads) t.join();
    return true;
}

}  // namespace
#endif

bool LevelRecords::ReadInParts(Platform::JsonScanner& scan) {
#if defined(__EMSCRIPTEN__)
    (void)scan;
    return false;  // the page's thread pool is sized for the game's long-lived threads
#else
    const std::vector<size_t> starts = PartStarts(*texts_.back(), scan.Offset());
    if (starts.empty()) return false;
    struct Part {
        Platform::JsonScanner scan;
        size_t stop = 0;  // where the next part starts (0: the list's end)
        bool lined = false;
        size_t expected = 0;  // entries to make room for
        struct Read {
            std::string id;
            size_t hash = 0;
            Entry entry;
        };
        std::vector<Read> entries;
    };
    // A saved record is a few hundred bytes: room for most parts without growing.
    constexpr size_t kRecordBytes = 256;
    const size_t textSize = texts_.back()->size();
    std::vector<Part> read;
    read.reserve(starts.size());
    for (size_t i = 0; i < starts.size(); ++i)
        read.push_back({scan.PartAt(starts[i]), i + 1 < starts.size() ? starts[i + 1] : 0, false,
                        ((i + 1 < starts.size() ? starts[i + 1] : textSize) - starts[i]) / kRecordBytes + 1, {}});
    auto readPart = [](Part& part) {
        Platform::JsonScanner& s = part.scan;
        part.entries.reserve(part.expected);
        for (;;) {
            if (!s.NextItem()) {
                part.lined = !s.Failed() && part.stop == 0;  // the list closed: right for the last part only
                return;
            }
            if (part.stop != 0 && s.Offset() >= part.stop) {
                part.lined = s.Offset() == part.stop;
                return;
            }
            std::string id;
            Entry entry;
            ReadEntry(s, id, entry);
            if (s.Failed()) return;
            const size_t hash = std::hash<std::string_view>()(id);
            part.entries.push_back({std::move(id), hash, std::move(entry)});
        }
    };
    if (!ReadEachPart(read, threadStart_, readPart)) return false;
    size_t count = 0;
    for (const Part& part : read) {
        if (!part.lined) return false;
        count += part.entries.size();
    }
    Reserve(count);
    for (Part& part : read)
        for (auto& [id, hash, entry] : part.entries) Put(std::move(id), hash, std::move(entry));
    scan.ContinueFrom(read.back().scan);
    return true;
#endif
}

// One entry, read the way the tree reader's entry["id"].Text() and
// LevelSaveData(entry["data"]) take it (a repeated key's last value counts),
// the record kept as its text.
void LevelRecords::ReadEntry(Platform::JsonScanner& scan, std::string& id, Entry& entry) {
    bool hasData = false;
    scan.Peek();
    const size_t start = scan.Offset();
    if (scan.EnterObject()) {
        std::string_view key;
        while (scan.NextKey(key)) {
            if (key == "id") {
                scan.ReadAsText(id);
            } else if (key == "data") {
                hasData = true;
                entry.completed = false;
                scan.Peek();
                const size_t dataStart = scan.Offset();
                if (scan.EnterObject()) {
                    std::string_view member;
                    while (scan.NextKey(member)) {
                        if (member == "completed") {
                            const char v = scan.Peek();
                            entry.completed = false;
                            if (v == 't' || v == 'f')
                                scan.ReadBool(entry.completed);
                            else
                                scan.SkipValue();
                        } else {
                            scan.SkipValue();
                        }
                    }
                }
                entry.saved = scan.Since(dataStart);
            } else {
                scan.SkipValue();
            }
        }
    }
    if (scan.Failed()) return;
    if (!hasData) entry.record = std::make_unique<LevelSaveData>(Platform::JsonNode());
    else entry.verbatim = IsVerbatim(scan.Since(start), id, entry.saved);
}

void LevelRecords::AppendJson(std::string& out) const {
    // Sized once: a save of thousands of records otherwise grows (and copies) its text a score of times.
    size_t size = 2;
    for (const Entry& entry : entries_) size += entry.id.size() + 20 + (entry.record ? 600 : entry.saved.size());
    out.reserve(out.size() + size);
    out += '[';
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (i) out += ',';
        AppendEntry(out, entries_[i]);
    }
    out += ']';
}

}  // namespace Lexiweave
