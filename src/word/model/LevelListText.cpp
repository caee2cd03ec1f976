/*
 * Stores list entries as string views in chunks of 1024 and hands out frozen copies that write
 * themselves as one JSON array. Changes go through Writable, which compares a chunk's stamp with
 * the snapshot count to decide whether to copy it first. Snapshot copies only pointers, so 100,000
 * entries cost 98 of them, and joining the text is left to AppendParts.
 */
#include "word/model/LevelListText.h"

namespace Lexiweave {
namespace {

class ListSnapshot : public Platform::SharedJson {
public:
    std::vector<std::shared_ptr<const LevelListText::Chunk>> chunks;
    // Owns the texts that views in the chunks may point into, so they outlive a Clear of the list.
    std::vector<std::shared_ptr<const std::string>> kept;

    // Entries that still lie side by side in one text ("…},{…") go out as one view.
    void AppendParts(std::vector<std::string_view>& parts) const override {
        static constexpr std::string_view kOpen = "[", kComma = ",", kClose = "]";
        parts.push_back(kOpen);
        const char* runStart = nullptr;
        size_t runSize = 0;
        for (const auto& chunk : chunks)
            for (std::string_view text : chunk->texts) {
                // A run of 10 bytes at offset 100 grows only if the next entry starts at 111 and
                // byte 110 is a comma; that comma then goes out with the run.
                if (runStart && text.data() == runStart + runSize + 1 && runStart[runSize] == ',') {
                    runSize += 1 + text.size();
                    continue;
                }
                if (runStart) {
                    parts.emplace_back(runStart, runSize);
                    parts.push_back(kComma);
                }
                runStart = text.data();
                runSize = text.size();
            }
        if (runStart) parts.emplace_back(runStart, runSize);
        parts.push_back(kClose);
    }
    // Compares chunk pointers, not text: equal only if no chunk was added, copied or replaced
    // between the two snapshots.
    bool SameAs(const Platform::SharedJson& other) const override {
        auto* list = dynamic_cast<const ListSnapshot*>(&other);
        return list && list->chunks == chunks;
    }
};

}  // namespace

void LevelListText::Clear() {
    chunks_.clear();
    chunkSince_.clear();
    kept_.clear();
    size_ = 0;
}

LevelListText::Chunk& LevelListText::Writable(size_t chunk) {
    // A chunk a snapshot may hold is copied before it changes.
    if (chunkSince_[chunk] != snapshots_) {
        chunks_[chunk] = std::make_shared<Chunk>(*chunks_[chunk]);
        chunkSince_[chunk] = snapshots_;
    }
    return const_cast<Chunk&>(*chunks_[chunk]);
}

void LevelListText::Append(std::string_view text) {
    if (size_ % kChunk == 0) {
        auto chunk = std::make_shared<Chunk>();
        chunk->texts.reserve(kChunk);
        chunks_.push_back(std::move(chunk));
        chunkSince_.push_back(snapshots_);
    }
    Writable(chunks_.size() - 1).texts.push_back(text);
    ++size_;
}

void LevelListText::Append(std::string text) {
    Append(std::string_view());
    Set(size_ - 1, std::move(text));
}

void LevelListText::Set(size_t index, std::string text) {
    if (At(index) == text) return;
    Chunk& chunk = Writable(index / kChunk);
    const size_t at = index % kChunk;
    if (chunk.owned.empty()) chunk.owned.resize(kChunk);
    auto owned = std::make_shared<const std::string>(std::move(text));
    // The view points into the shared string, which stays put when the pointer moves or the chunk
    // is copied.
    chunk.texts[at] = *owned;
    chunk.owned[at] = std::move(owned);
}

std::string_view LevelListText::At(size_t index) const { return chunks_[index / kChunk]->texts[index % kChunk]; }

std::shared_ptr<const Platform::SharedJson> LevelListText::Snapshot() const {
    auto snapshot = std::make_shared<ListSnapshot>();
    snapshot->chunks = chunks_;
    snapshot->kept = kept_;
    ++snapshots_;
    return snapshot;
}

}  // namespace Lexiweave
