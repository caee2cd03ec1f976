#pragma once
// What the player has done in one level, kept across runs: the words found
// (in the order found), which letters hints revealed, the board's characters
// and whether the level was ever completed. The saved form is a dictionary
// with exactly the members "found_words", "hint_indices" (a list of
// {"key": word, "value": flags}), "character_grid" (rows of 16-bit codes),
// "completed" and "extra_words", in that order. A saved record is taken as
// stored: it is not checked against the level's current words or board.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/JsonReader.h"
#include "platform/Record.h"

namespace Lexiweave {

class LevelData;

class LevelSaveData {
public:
    using HintFlags = std::vector<bool>;
    // Character-grid codes: no cell, and a letter cell not filled yet.
    static constexpr char16_t kNoCell = 0;
    static constexpr char16_t kEmptyCell = 32;

    // A fresh record for the level.
    explicit LevelSaveData(LevelData& levelData);
    // A record as saved.
    explicit LevelSaveData(const Platform::JsonNode& savedData);

    std::vector<std::string> foundWords;
    // One entry per word, in the level's word order; one flag per letter,
    // true once a hint revealed it. Keeps insertion order.
    std::vector<std::pair<std::string, HintFlags>> hintIndicesUsed;
    // Grid levels: rows × columns of codes (kNoCell, kEmptyCell or the
    // letter's UTF-16 code, e.g. 536 for Ș). Empty for List levels.
    std::vector<std::u16string> characterGrid;
    bool completed = false;
    int extraWords = 0;

    // The flags of `word`, or null.
    HintFlags* HintIndicesFor(std::string_view word);
    // Replaces the flags of `word`, or adds it at the end.
    void SetHintIndices(std::string word, HintFlags flags);

    Platform::Record Save() const;
    // Appends the text WriteJson(Save(), addQuoteEscapes) gives, written
    // straight from the fields (the save of thousands of levels builds no tree).
    void AppendJson(std::string& out, bool addQuoteEscapes = false) const;
    void LoadSave(const Platform::JsonNode& json);

    // Empties found words, hint flags and grid and the extra-word count, then
    // initialises again; `completed` stays as it was.
    void Reset(LevelData& levelData);
    void Initialize(LevelData& levelData);
    void InitializeHintIndices(LevelData& levelData);
    // Rows × columns of kNoCell, then kEmptyCell on every word's cells.
    void InitializeCharacterGrid(LevelData& levelData);

    Platform::Record SaveHintIndices() const;
    Platform::Record SaveCharacterGrid() const;
    void LoadSavedFoundWords(const Platform::JsonNode& array);
    void LoadSavedHintIndices(const Platform::JsonNode& array);
    void LoadSavedCharacterGrid(const Platform::JsonNode& array);
};

}  // namespace Lexiweave
