#pragma once
// The rules' picture of the level being played: which words are found, the
// character grid of a Grid level, and which board cells have been revealed,
// so that a coin cell pays once, the first time it is revealed (by a word or
// by a hint). It acts on the level's saved record, which stays the save's;
// the revealed cells live only as long as the level is on screen and start
// from the record's found words and hints, as the board view does.
//
// EnterWord takes the word the player spelled and answers what happened;
// the controller plays that outcome on the views and the save. The queries
// change nothing; the commands (Record..., Place..., Reveal...) say what they change.

#include <string>
#include <vector>

namespace Lexiweave {

class LevelData;
class LevelSaveData;
class WordData;

// A word the board is to show, and the letters of it whose coin cells pay now.
struct WordReveal {
    const WordData* word = nullptr;
    std::vector<int> coinLetters;
};

struct WordOutcome {
    enum class Kind { AlreadyFound, BoardWord, ExtraWord, Invalid };
    Kind kind = Kind::Invalid;
    // The level's word the entry names (ignoring case), when there is one.
    const WordData* word = nullptr;
    // A board word: the crossing words it completed, in the order of its letters, then itself.
    std::vector<WordReveal> revealed;
    // The board is now complete (a board word only).
    bool completesLevel = false;
};

class LevelBoard {
public:
    LevelBoard(LevelData& data, LevelSaveData& record);

    // The player's word, classified in this order: already found (compared
    // exactly), a board word (ignoring case), an extra word (when
    // `isDictionaryWord`), else invalid; a board or extra word is recorded.
    WordOutcome EnterWord(const std::string& word, bool isDictionaryWord);

    // ---- queries -------------------------------------------------------------
    bool IsFound(const std::string& word) const;
    // Every cell of the word holds a letter in the character grid.
    bool AreAllCellsFilled(const WordData& word) const;
    // Words of the other direction through the word's cells, not yet found,
    // whose cells are all filled, in the order of the word's letters.
    std::vector<const WordData*> CrossingWordsCompleted(const WordData& word) const;
    // Every word of the level is found (extra words do not count).
    bool IsComplete() const;

    // ---- commands --------------------------------------------------------------
    void RecordFound(const WordData& word);
    void RecordExtraWord(const std::string& word);
    // Writes the word's letters (or one of them) into the character grid.
    void PlaceWord(const WordData& word);
    void PlaceLetter(const WordData& word, int letterIndex);
    // Marks the word's cells revealed: the letters whose coin cells were still hidden.
    WordReveal RevealWord(const WordData& word);
    // Marks one letter's cell revealed: true when its coin cell was still hidden.
    bool RevealLetter(const WordData& word, int letterIndex);

private:
    struct Cell {
        bool exists = false;
        bool hasCoin = false;
        bool revealed = false;
    };
    Cell* CellOf(const WordData& word, int letterIndex);
    void BuildCells();
    void RevealSavedProgress();
    bool IsGrid() const { return grid_; }

    LevelData& data_;
    LevelSaveData& record_;
    bool grid_ = false;
    int cols_ = 0;
    // Grid: row * cols + col. List: one row per distinct word (its first
    // place in the level), one cell per letter, as the list board lays them out.
    std::vector<std::vector<Cell>> cells_;
};

}  // namespace Lexiweave
