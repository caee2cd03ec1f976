// LevelRecords: the list's text for the save's writer thread (SharedText).

#include <string>
#include <system_error>
#include <thread>

#include "platform/Record.h"
#include "word/model/LevelRecords.h"
#include "word/model/LevelSaveData.h"

namespace Lexiweave {

// A list of 10,000 records or more is cleared on a detached thread, so the caller does not wait
// for it; a shorter one is freed with the parameter.
void LevelRecords::Release(LevelRecords records) {
#if !defined(__EMSCRIPTEN__)
    constexpr size_t kLongList = 10000;
    if (records.Size() < kLongList) return;
    try {
        std::thread([held = std::move(records)]() mutable { held.Clear(); }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: freed here.
    }
#else
    (void)records;  // the page's thread pool is sized for the game's long-lived threads
#endif
}

void LevelRecords::AppendEntry(std::string& out, const Entry& entry) {
    out += "{\"id\":";
    Platform::AppendJsonString(out, entry.id);
    out += ",\"data\":";
    if (entry.record)
        entry.record->AppendJson(out);
    else
        out.append(entry.saved);
    out += '}';
}

// Appends one text per entry in the order of entries_, so a position in listText_ is also the
// entry's index; Set in SharedText depends on that. A build covers pending changes too, hence the
// emptied stale_ and the cleared flags.
void LevelRecords::BuildListText() {
    listText_.Clear();
    stale_.clear();
    lastInPlay_ = npos;
    for (const auto& text : texts_) listText_.Keep(text);
    for (Entry& entry : entries_) {
        entry.stale = false;
        if (!entry.record && entry.verbatim) {
            listText_.Append(VerbatimText(entry));
            continue;
        }
        std::string text;
        AppendEntry(text, entry);
        listText_.Append(std::move(text));
    }
    listBuilt_ = true;
}

// Nothing is queued before the list is built, since the build writes every entry anyway. The flag
// keeps an index from entering stale_ twice.
void LevelRecords::MarkStale(size_t index) const {
    if (!listBuilt_ || entries_[index].stale) return;
    entries_[index].stale = true;
    stale_.push_back(index);
}

std::shared_ptr<const Platform::SharedJson> LevelRecords::SharedText(const std::string* inPlayId) {
    if (!listBuilt_) BuildListText();
    auto refresh = [this](size_t index) {
        std::string text;
        AppendEntry(text, entries_[index]);
        listText_.Set(index, std::move(text));
    };
    for (size_t index : stale_) {
        entries_[index].stale = false;
        refresh(index);
    }
    stale_.clear();
    const size_t inPlay = inPlayId ? IndexOf(*inPlayId) : npos;
    // The entry in play is rewritten on each call without being marked. When play moves from entry
    // 3 to entry 7, entry 3 is written once more to catch its last changes, then 7.
    if (lastInPlay_ != npos && lastInPlay_ != inPlay && lastInPlay_ < entries_.size()) refresh(lastInPlay_);
    if (inPlay != npos) refresh(inPlay);
    lastInPlay_ = inPlay;
    return listText_.Snapshot();
}

}  // namespace Lexiweave
