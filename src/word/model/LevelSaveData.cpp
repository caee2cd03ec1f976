/*
 * Fills, writes, reads and repairs the progress record of one level. A fresh record takes its hint
 * flags and grid from the board, while a saved one is copied from JSON without looking at any
 * board, so FitTo has to run before the grid and flags can be indexed by the board's cells and
 * letters. Save and AppendJson produce the same members by two separate routes, so a change to one
 * has to be made in the other. FitTo settles the hint flags first, because the grid it compares
 * with is drawn from them and from the found words.
 */
#include "word/model/LevelSaveData.h"

#include <charconv>

#include <algorithm>

#include "word/model/Counters.h"
#include "platform/Utf8Letters.h"
#include "word/model/LevelData.h"

namespace Lexiweave {

LevelSaveData::LevelSaveData(LevelData& levelData) { Initialize(levelData); }

LevelSaveData::LevelSaveData(const Platform::JsonNode& savedData) { LoadSave(savedData); }

// Searches the list from the front and returns a pointer into it, so the pointer must not be kept
// across a call that adds a word or clears the list.
LevelSaveData::HintFlags* LevelSaveData::HintIndicesFor(std::string_view word) {
    for (auto& [key, flags] : hintIndicesUsed)
        if (key == word) return &flags;
    return nullptr;
}

const LevelSaveData::HintFlags* LevelSaveData::HintIndicesFor(std::string_view word) const {
    // The cast leads to no write: the other overload only searches.
    return const_cast<LevelSaveData*>(this)->HintIndicesFor(word);
}

// A word given twice keeps its first place in the list and takes the later flags.
void LevelSaveData::SetHintIndices(std::string word, HintFlags flags) {
    if (HintFlags* existing = HintIndicesFor(word)) {
        *existing = std::move(flags);
        return;
    }
    hintIndicesUsed.emplace_back(std::move(word), std::move(flags));
}

void LevelSaveData::Reset(LevelData& levelData) {
    // The lists are emptied first because InitializeCharacterGrid appends its rows: without this a
    // board of 5 rows would end up with 10.
    foundWords.clear();
    hintIndicesUsed.clear();
    characterGrid.clear();
    extraWords = 0;
    Initialize(levelData);
}

void LevelSaveData::Initialize(LevelData& levelData) {
    InitializeHintIndices(levelData);
    if (levelData.LevelType() == LevelData::Type::Grid) InitializeCharacterGrid(levelData);
}

// Every word of the level gets all-false flags, a five-letter word five of them. Flags already
// held for those words are overwritten, so hints are lost if this runs on a record in use.
void LevelSaveData::InitializeHintIndices(LevelData& levelData) {
    for (const WordData& word : levelData.Words()) SetHintIndices(word.Word(), HintFlags(size_t(word.Length()), false));
}

void LevelSaveData::InitializeCharacterGrid(LevelData& levelData) {
    const int rows = levelData.BoardRows(), cols = levelData.BoardCols();
    for (int r = 0; r < rows; ++r) characterGrid.emplace_back(size_t(cols), kNoCell);
    // A word reaching past the board is an authoring fault; its outside cells are skipped.
    for (const WordData& word : levelData.Words())
        for (int i = 0; i < word.Length(); ++i) {
            int r = word.CellRow(i), c = word.CellCol(i);
            // A cell where two words cross is simply set twice to the same code.
            if (r >= 0 && r < rows && c >= 0 && c < cols) characterGrid[size_t(r)][size_t(c)] = kEmptyCell;
        }
}

Platform::Record LevelSaveData::Save() const {
    Platform::Record record = Platform::Record::Dictionary();
    record.Reserve(5);
    // This reference points into the record, so the list is filled before the next member is
    // added.
    Platform::Record& found = record.Add("found_words", Platform::Record::List());
    found.Reserve(foundWords.size());
    for (const std::string& word : foundWords) found.Push(word);
    record.Add("hint_indices", SaveHintIndices());
    record.Add("character_grid", SaveCharacterGrid());
    record.Add("completed", completed);
    record.Add("extra_words", extraWords);
    return record;
}

void LevelSaveData::AppendJson(std::string& out, bool addQuoteEscapes) const {
    // The quotes the writer puts around keys; texts go through the record writer's escaping.
    const char* q = addQuoteEscapes ? "\\\"" : "\"";
    auto key = [&](const char* name) {
        out += q;
        out += name;
        out += q;
        out += ':';
    };
    auto integer = [&](int64_t v) {
        // The longest 64-bit value, the minimum with its sign, takes 20 characters, so the
        // conversion always fits and its error code needs no check. No terminator is written,
        // hence the append by range.
        char digits[24];
        auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v);
        out.append(digits, end);
    };
    out += '{';
    key("found_words");
    out += '[';
    for (size_t i = 0; i < foundWords.size(); ++i) {
        // The comma goes before each element but the first, so an empty list comes out as [].
        if (i) out += ',';
        Platform::AppendJsonString(out, foundWords[i], addQuoteEscapes);
    }
    out += "],";
    key("hint_indices");
    out += '[';
    for (size_t i = 0; i < hintIndicesUsed.size(); ++i) {
        if (i) out += ',';
        out += '{';
        key("key");
        Platform::AppendJsonString(out, hintIndicesUsed[i].first, addQuoteEscapes);
        out += ',';
        key("value");
        out += '[';
        const HintFlags& flags = hintIndicesUsed[i].second;
        for (size_t f = 0; f < flags.size(); ++f) {
            if (f) out += ',';
            out += flags[f] ? "true" : "false";
        }
        out += "]}";
    }
    out += "],";
    key("character_grid");
    out += '[';
    for (size_t r = 0; r < characterGrid.size(); ++r) {
        if (r) out += ',';
        out += '[';
        const std::u16string& row = characterGrid[r];
        for (size_t c = 0; c < row.size(); ++c) {
            if (c) out += ',';
            // Cells are written as numbers, not as letters: a missing cell followed by an unfilled
            // one gives [0,32].
            integer(int64_t(row[c]));
        }
        out += ']';
    }
    out += "],";
    key("completed");
    out += completed ? "true" : "false";
    out += ',';
    key("extra_words");
    integer(extraWords);
    out += '}';
}

// For the word "cat" with its second letter hinted, the entry is key "cat" and value [false, true,
// false].
Platform::Record LevelSaveData::SaveHintIndices() const {
    Platform::Record list = Platform::Record::List();
    list.Reserve(hintIndicesUsed.size());
    for (const auto& [word, flags] : hintIndicesUsed) {
        Platform::Record entry = Platform::Record::Dictionary();
        entry.Add("key", word);
        Platform::Record& value = entry.Add("value", Platform::Record::List());
        value.Reserve(flags.size());
        for (bool flag : flags) value.Push(flag);
        list.Push(std::move(entry));
    }
    return list;
}

Platform::Record LevelSaveData::SaveCharacterGrid() const {
    Platform::Record rows = Platform::Record::List();
    rows.Reserve(characterGrid.size());
    for (const std::u16string& row : characterGrid) {
        Platform::Record& codes = rows.Push(Platform::Record::List());
        codes.Reserve(row.size());
        for (char16_t code : row) codes.Push(int(code));
    }
    return rows;
}

// Overwrites every field, so nothing from an earlier state survives a load.
void LevelSaveData::LoadSave(const Platform::JsonNode& json) {
    LoadSavedFoundWords(json["found_words"]);
    LoadSavedHintIndices(json["hint_indices"]);
    LoadSavedCharacterGrid(json["character_grid"]);
    completed = json["completed"].Bool();
    extraWords = Counters::Clamp(json["extra_words"].Int());
}

void LevelSaveData::LoadSavedFoundWords(const Platform::JsonNode& array) {
    foundWords.clear();
    for (const Platform::JsonNode& word : array.Array()) foundWords.push_back(word.Text());
}

// Goes through SetHintIndices, so a word saved twice ends as one entry with the last flags read.
void LevelSaveData::LoadSavedHintIndices(const Platform::JsonNode& array) {
    hintIndicesUsed.clear();
    for (const Platform::JsonNode& entry : array.Array()) {
        HintFlags flags;
        for (const Platform::JsonNode& flag : entry["value"].Array()) flags.push_back(flag.Bool());
        SetHintIndices(entry["key"].Text(), std::move(flags));
    }
}

// Rows keep whatever lengths were saved, even uneven ones; GridFits compares the shape with the
// board later.
void LevelSaveData::LoadSavedCharacterGrid(const Platform::JsonNode& array) {
    characterGrid.clear();
    for (const Platform::JsonNode& row : array.Array()) {
        std::u16string& codes = characterGrid.emplace_back();
        for (const Platform::JsonNode& code : row.Array()) {
            // Kept in 64 bits until the range is checked: narrowing first would turn 65536 into 0,
            // which is kNoCell.
            int64_t value = code.Int();
            // A code outside 16 bits is not a character the game wrote; it reads as an empty letter cell.
            codes.push_back(value >= 0 && value <= 0xFFFF ? char16_t(value) : kEmptyCell);
        }
    }
}

}  // namespace Lexiweave

namespace Lexiweave {
namespace {
bool Has(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}
}  // namespace

// Returns Fitted only when nothing had to change. A record for another board ends early, since
// Reset already gives it matching flags and grid.
LevelSaveData::Fit LevelSaveData::FitTo(LevelData& levelData) {
    if (NamesWordsNotIn(levelData)) {
        // The extra words found stay found and paid for at completion; the old board's words go.
        std::vector<std::string> extra;
        // A found word is an extra one when the old flags do not name it and the new level does
        // not have it. This must be worked out before Reset, which empties the found words, the
        // flags and the count.
        for (const std::string& word : foundWords)
            if (!HintIndicesFor(word) && !levelData.GetLevelWordData(word)) extra.push_back(word);
        const int extraCount = extraWords;
        Reset(levelData);
        foundWords = std::move(extra);
        extraWords = extraCount;
        return Fit::MadeForAnotherBoard;
    }
    // Runs before GridFor, which reads the flags. The result is kept so the grid is still checked
    // when the flags were changed.
    bool rebuilt = FitHintFlags(levelData);
    if (levelData.LevelType() != LevelData::Type::Grid) {
        rebuilt = rebuilt || !characterGrid.empty();
        characterGrid.clear();
    } else if (std::vector<std::u16string> shown = GridFor(levelData); !GridFits(levelData, shown)) {
        characterGrid = std::move(shown);
        rebuilt = true;
    }
    return rebuilt ? Fit::Rebuilt : Fit::Fitted;
}

// Looks one way only: a level word without flags does not count, and a record with no flags at all
// yields false. FitHintFlags fills such gaps.
bool LevelSaveData::NamesWordsNotIn(LevelData& levelData) const {
    // Flags are keyed by the words as the level file spells them.
    const std::vector<WordData>& words = levelData.Words();
    for (const auto& entry : hintIndicesUsed) {
        const std::string& key = entry.first;
        if (std::none_of(words.begin(), words.end(), [&key](const WordData& w) { return w.Word() == key; })) return true;
    }
    return false;
}

bool LevelSaveData::FitHintFlags(LevelData& levelData) {
    bool changed = false;
    for (const WordData& word : levelData.Words()) {
        HintFlags* flags = HintIndicesFor(word.Word());
        if (!flags) {
            SetHintIndices(word.Word(), HintFlags(size_t(word.Length()), false));
            changed = true;
        } else if (flags->size() != size_t(word.Length())) {
            // Existing flags keep their positions: three flags for a five-letter word gain two
            // false ones, and five for a three-letter word lose the last two.
            flags->resize(size_t(word.Length()), false);
            changed = true;
        }
    }
    return changed;
}

std::vector<std::u16string> LevelSaveData::GridFor(LevelData& levelData) const {
    // A temporary fresh record supplies the empty board, so the record itself stays untouched.
    LevelSaveData fresh(levelData);
    std::vector<std::u16string>& grid = fresh.characterGrid;
    for (const WordData& word : levelData.Words()) {
        const bool found = Has(foundWords, word.Word());
        const HintFlags* flags = HintIndicesFor(word.Word());
        for (int i = 0; i < word.Length(); ++i) {
            const int r = word.CellRow(i), c = word.CellCol(i);
            const bool hinted = flags && size_t(i) < flags->size() && (*flags)[size_t(i)];
            // Cells outside the board are skipped, as in InitializeCharacterGrid. The letter is
            // looked up by character position, so a multi-byte letter still fills one cell.
            if ((found || hinted) && r >= 0 && size_t(r) < grid.size() && c >= 0 && size_t(c) < grid[size_t(r)].size())
                grid[size_t(r)][size_t(c)] = Platform::Utf8::Code16(Platform::Utf8::At(word.Word(), size_t(i)));
        }
    }
    // The reference names a member of the temporary record, so without the move the whole grid
    // would be copied.
    return std::move(grid);
}

bool LevelSaveData::GridFits(LevelData& levelData, const std::vector<std::u16string>& shown) const {
    // The saved grid fits when it has the board's shape and shows at least what
    // the found words and hints show, and nothing but the board's letters.
    if (characterGrid.size() != shown.size()) return false;
    for (size_t r = 0; r < shown.size(); ++r) {
        if (characterGrid[r].size() != shown[r].size()) return false;
        for (size_t c = 0; c < shown[r].size(); ++c) {
            const char16_t saved = characterGrid[r][c], wanted = shown[r][c];
            if (saved == wanted) continue;
            // With a (97) wanted and 32 saved, a found or hinted letter is missing and the grid
            // fails. With 32 wanted and 97 saved, the letter check below decides. A saved 0 where
            // the board has a cell also fails.
            if (wanted != kEmptyCell || saved == kNoCell) return false;
            // A letter the board has here (one a crossing word completed, say) may show.
            int letterIndex = 0;
            const WordData* word = levelData.GetLevelWordData(int(r), int(c), letterIndex);
            if (!word || saved != Platform::Utf8::Code16(Platform::Utf8::At(word->Word(), size_t(letterIndex))))
                return false;
        }
    }
    return true;
}

}  // namespace Lexiweave
