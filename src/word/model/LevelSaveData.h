#pragma once
// What the player has done in one level, kept across runs: the words found
// (in the order found), which letters hints revealed, the board's characters
// and whether the level was ever completed. The saved form is a dictionary
// with exactly the members "found_words", "hint_indices" (a list of
// {"key": word, "value": flags}), "character_grid" (rows of 16-bit codes),
// "completed" and "extra_words", in that order. A saved record is read as
// stored; FitTo then makes it fit its level's board before the level plays.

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
    const HintFlags* HintIndicesFor(std::string_view word) const;
    // Replaces the flags of `word`, or adds it at the end.
    void SetHintIndices(std::string word, HintFlags flags);

    Platform::Record Save() const;
    // Appends the text WriteJson(Save(), addQuoteEscapes) gives, written
    // straight from the fields (the save of thousands of levels builds no tree).
    void AppendJson(std::string& out, bool addQuoteEscapes = false) const;
    void LoadSave(const Platform::JsonNode& json);

    // What FitTo found.
    enum class Fit { Fitted, Rebuilt, MadeForAnotherBoard };
    // Makes a saved record fit `levelData` before it meets the board. One
    // whose hint flags name a word the level does not have was made for
    // another board: it starts again as a fresh record, keeping its
    // completion and its extra words (found words that are on neither
    // board, and their count). Otherwise missing or short hint flags are
    // made up, and a grid that does not match the board (its size, a cell
    // off every word, a letter that is not the board's, a found word or a
    // hinted letter not shown) is rebuilt from the board, the board words
    // found and the letters hinted. A List level's grid is emptied.
    Fit FitTo(LevelData& levelData);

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

private:
    bool NamesWordsNotIn(LevelData& levelData) const;
    bool FitHintFlags(LevelData& levelData);
    // The grid this record shows on `levelData`'s board: the board, the found words and the hinted letters.
    std::vector<std::u16string> GridFor(LevelData& levelData) const;
    bool GridFits(LevelData& levelData, const std::vector<std::u16string>& shown) const;
};

}  // namespace Lexiweave
