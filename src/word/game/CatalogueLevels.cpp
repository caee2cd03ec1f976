#include "word/game/CatalogueLevels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string_view>

#include "engine/core/Log.h"
#include "word/model/LevelData.h"
#include "word/model/LevelIdScan.h"

namespace Lexiweave {

namespace {

// The first level seen with each id, for the start-up warning about ids
// used twice: an open-addressed table sized once for the whole catalogue,
// over views of ids that outlive it (no string is copied, no node allocated).
class FirstLevelOfId {
public:
    explicit FirstLevelOfId(size_t count) {
        size_t size = 16;
        while (size < count * 2) size *= 2;
        slots_.assign(size, Slot{});
        entries_.reserve(count);
    }
    // The level that had `id` before, or nullptr (and `level` is the first to have it).
    const LevelData* Add(std::string_view id, const LevelData* level) {
        const uint64_t hash = Hash(id);
        const auto tag = uint32_t(hash >> 32);
        const size_t mask = slots_.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.entry == 0) {
                entries_.push_back({id, level});
                slot = {tag, uint32_t(entries_.size())};
                return nullptr;
            }
            const Entry& entry = entries_[slot.entry - 1];
            if (slot.tag == tag && entry.id == id) return entry.level;
        }
    }

private:
    // Ids are short: a few multiply-xor rounds over 8 bytes at a time.
    static uint64_t Hash(std::string_view id) {
        uint64_t hash = 0x9E3779B97F4A7C15ull ^ id.size();
        for (size_t at = 0; at < id.size(); at += 8) {
            uint64_t word = 0;
            std::memcpy(&word, id.data() + at, std::min<size_t>(8, id.size() - at));
            hash = (hash ^ word) * 0xBF58476D1CE4E5B9ull;
            hash ^= hash >> 31;
        }
        hash *= 0x94D049BB133111EBull;
        return hash ^ (hash >> 32);
    }
    struct Slot {
        uint32_t tag = 0;
        uint32_t entry = 0;  // 1 + its index in entries_; 0 for a free slot
    };
    struct Entry {
        std::string_view id;
        const LevelData* level;
    };
    std::vector<Slot> slots_;
    std::vector<Entry> entries_;
};

}  // namespace

void MakeCatalogueLevels(std::vector<PackInfo>& packs) {
    size_t total = 0;
    for (const PackInfo& pack : packs)
        for (const CategoryInfo& category : pack.categoryInfos) total += category.levelFiles.size();
    FirstLevelOfId seenIds(total);
    std::deque<std::string> idsFromFiles;  // the ids looked up in files, kept while seenIds views them
    int gameNumber = 1;
    for (size_t p = 0; p < packs.size(); ++p) {
        int packNumber = 1;
        PackInfo& pack = packs[p];
        for (size_t c = 0; c < pack.categoryInfos.size(); ++c) {
            CategoryInfo& category = pack.categoryInfos[c];
            category.LevelDatas.clear();
            category.LevelDatas.reserve(category.levelFiles.size());
            for (size_t i = 0; i < category.levelFiles.size(); ++i) {
                const Engine::TextAsset& file = category.levelFiles[i];
                if (file.IsEmpty()) Engine::Log::Info("Null level file in category: " + category.displayName);
                // The file is read when the level is first needed, not here.
                auto level = LevelData::FromCatalogue(file, i < category.levelIds.size() ? category.levelIds[i] : std::string());
                level->LevelIndex = int(i);
                level->GameLevelNumber = gameNumber + int(i);
                level->PackLevelNumber = packNumber + int(i);
                level->PackIndex = int(p);
                level->CategoryIndex = int(c);
                level->CategoryLevelNumber = int(i) + 1;
                level->categoryName = &category.displayName;  // log lines name the level from it
                // Two levels sharing an id would share one saved record; say so now, without parsing:
                // from the catalogue's id, or else from a look into the file.
                std::string_view id = level->catalogueId;
                if (id.empty() && !file.IsEmpty()) id = idsFromFiles.emplace_back(ScanLevelId(level->Text()));
                if (!id.empty())
                    if (const LevelData* first = seenIds.Add(id, level.get()))
                        Engine::Log::Warning("[GameController] Level id \"" + Engine::Log::Echo(id) + "\" is used by " +
                                             first->Description() + " and by " + level->Description());
                category.LevelDatas.push_back(std::move(level));
            }
            gameNumber += int(category.levelFiles.size());
            packNumber += int(category.levelFiles.size());
        }
    }
}

bool CatalogueGivesEveryId(const std::vector<PackInfo>& packs) {
    for (const PackInfo& pack : packs)
        for (const CategoryInfo& category : pack.categoryInfos) {
            if (category.levelIds.size() < category.levelFiles.size()) return false;
            for (size_t i = 0; i < category.levelFiles.size(); ++i)
                if (category.levelIds[i].empty() && !category.levelFiles[i].IsEmpty()) return false;
        }
    return true;
}

}  // namespace Lexiweave
