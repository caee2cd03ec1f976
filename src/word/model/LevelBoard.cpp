/*
 * Keeps the rules' state of one level in two layers: the saved record, with its found words and
 * character grid, and an in-memory cell table that marks which coins can still pay. Construction
 * builds the table and replays the record onto it, so coins already uncovered do not pay again.
 * EnterWord then classifies a spelled word, writes it to the record, and reveals its cells through
 * CellOf, which maps a word's letter to its cell for both board types. The record must outlive the
 * board, which holds it by reference.
 */
#include "word/model/LevelBoard.h"

#include <algorithm>

#include "platform/Utf8Letters.h"
#include "word/model/Counters.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"

namespace Lexiweave {
namespace {
bool Contains(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

// The character-grid cell, or null outside the grid (a record is fitted to
// its board when the level starts; this guards the cells all the same).
const char16_t* GridCell(const LevelSaveData& record, int row, int col) {
    if (row < 0 || col < 0 || size_t(row) >= record.characterGrid.size()) return nullptr;
    const std::u16string& line = record.characterGrid[size_t(row)];
    return size_t(col) < line.size() ? &line[size_t(col)] : nullptr;
}
}  // namespace

LevelBoard::LevelBoard(LevelData& data, LevelSaveData& record)
    : data_(data), record_(record), grid_(data.LevelType() == LevelData::Type::Grid) {
    // The cells must exist before saved progress is replayed, since RevealLetter skips a missing
    // cell and building afterwards would lose the marks.
    BuildCells();
    RevealSavedProgress();
}

void LevelBoard::BuildCells() {
    const std::vector<WordData>& words = data_.Words();
    if (IsGrid()) {
        const int rows = std::max(data_.BoardRows(), 0);
        cols_ = std::max(data_.BoardCols(), 0);
        cells_.assign(size_t(rows), std::vector<Cell>(size_t(cols_)));
        // A completed level is replayed without coins; a cell shared by two words
        // carries a coin either of them gives it.
        for (const WordData& word : words)
            for (int i = 0; i < word.Length(); ++i)
                if (Cell* cell = CellOf(word, i)) {
                    cell->exists = true;
                    const auto& coins = word.CoinIndices();
                    if (!record_.completed && coins && std::find(coins->begin(), coins->end(), i) != coins->end())
                        cell->hasCoin = true;
                }
        return;
    }
    cells_.resize(words.size());
    for (size_t w = 0; w < words.size(); ++w) {
        if (&words[w] != data_.GetLevelWordData(words[w].Word())) continue;  // a repeated word has no row of its own
        cells_[w].assign(size_t(words[w].Length()), Cell{true, words[w].AwardCoins(), false});
    }
}

void LevelBoard::RevealSavedProgress() {
    for (const WordData& word : data_.Words()) {
        if (IsFound(word.Word())) {
            // The returned coin letters are dropped on purpose: the replay marks cells revealed
            // without paying for them.
            RevealWord(word);
            continue;
        }
        if (const LevelSaveData::HintFlags* flags = record_.HintIndicesFor(word.Word()))
            for (size_t j = 0; j < flags->size(); ++j)
                if ((*flags)[j]) RevealLetter(word, int(j));
    }
}

LevelBoard::Cell* LevelBoard::CellOf(const WordData& word, int letterIndex) {
    if (letterIndex < 0 || letterIndex >= word.Length()) return nullptr;
    if (IsGrid()) {
        int row = word.CellRow(letterIndex), col = word.CellCol(letterIndex);
        if (row < 0 || col < 0 || size_t(row) >= cells_.size() || col >= cols_) return nullptr;
        return &cells_[size_t(row)][size_t(col)];
    }
    const WordData* first = data_.GetLevelWordData(word.Word());
    if (!first) return nullptr;
    // The word's position in Words() is its row, found by pointer subtraction, so the lookup must
    // return an element of that same vector. If words 0 and 2 are equal, both resolve to row 0 and
    // share its cells; row 2 stays empty.
    std::vector<Cell>& row = cells_[size_t(first - data_.Words().data())];
    return size_t(letterIndex) < row.size() ? &row[size_t(letterIndex)] : nullptr;
}

WordOutcome LevelBoard::EnterWord(const std::string& word, bool isDictionaryWord) {
    WordOutcome outcome;
    outcome.word = data_.GetLevelWordData(word);
    if (IsFound(word)) {
        outcome.kind = WordOutcome::Kind::AlreadyFound;
    } else if (outcome.word) {
        outcome.kind = WordOutcome::Kind::BoardWord;
        RecordFound(*outcome.word);
        if (IsGrid()) {
            // The letters go into the grid before the crossing words are looked for, because
            // AreAllCellsFilled reads them there. The entered word is already recorded by then,
            // and the list of crossings is complete before the loop records more.
            PlaceWord(*outcome.word);
            for (const WordData* crossing : CrossingWordsCompleted(*outcome.word)) {
                RecordFound(*crossing);
                outcome.revealed.push_back(RevealWord(*crossing));
            }
        }
        // Crossing words are revealed first, so a coin on a shared cell is listed under the
        // crossing word and not again here.
        outcome.revealed.push_back(RevealWord(*outcome.word));
        // Checked after the crossings are recorded, as one of them may be the last word missing.
        outcome.completesLevel = IsComplete();
    } else if (isDictionaryWord) {
        outcome.kind = WordOutcome::Kind::ExtraWord;
        RecordExtraWord(word);
    }
    return outcome;
}

bool LevelBoard::IsFound(const std::string& word) const { return Contains(record_.foundWords, word); }

bool LevelBoard::AreAllCellsFilled(const WordData& word) const {
    for (int i = 0; i < word.Length(); ++i) {
        const char16_t* cell = GridCell(record_, word.CellRow(i), word.CellCol(i));
        // A space marks an empty cell, and a cell outside the grid counts as unfilled.
        if (!cell || *cell == u' ') return false;
    }
    return true;
}

std::vector<const WordData*> LevelBoard::CrossingWordsCompleted(const WordData& word) const {
    std::vector<const WordData*> result;
    for (int i = 0; i < word.Length(); ++i) {
        const WordData* crossing = data_.GetLevelWordData(!word.IsVerticalOnBoard(), word.CellRow(i), word.CellCol(i));
        if (crossing && !IsFound(crossing->Word()) && AreAllCellsFilled(*crossing)) result.push_back(crossing);
    }
    return result;
}

bool LevelBoard::IsComplete() const {
    for (const WordData& word : data_.Words())
        if (!IsFound(word.Word())) return false;
    return true;
}

void LevelBoard::RecordFound(const WordData& word) { record_.foundWords.push_back(word.Word()); }

void LevelBoard::RecordExtraWord(const std::string& word) {
    record_.extraWords = Counters::Add(record_.extraWords, 1);
    // Sharing the found list makes a second entry of the same extra word come back as
    // AlreadyFound, so it is counted once.
    record_.foundWords.push_back(word);
}

void LevelBoard::PlaceWord(const WordData& word) {
    for (int i = 0; i < word.Length(); ++i) PlaceLetter(word, i);
}

void LevelBoard::PlaceLetter(const WordData& word, int letterIndex) {
    int row = word.CellRow(letterIndex), col = word.CellCol(letterIndex);
    // Used here just as a bounds check; a letter outside the grid is not written.
    if (GridCell(record_, row, col))
        record_.characterGrid[size_t(row)][size_t(col)] =
            Platform::Utf8::Code16(Platform::Utf8::At(word.Word(), size_t(letterIndex)));
}

WordReveal LevelBoard::RevealWord(const WordData& word) {
    WordReveal reveal{&word, {}};
    for (int i = 0; i < word.Length(); ++i)
        if (RevealLetter(word, i)) reveal.coinLetters.push_back(i);
    return reveal;
}

bool LevelBoard::RevealLetter(const WordData& word, int letterIndex) {
    Cell* cell = CellOf(word, letterIndex);
    // The revealed mark is what makes a coin pay once: hasCoin stays set, but a second call for
    // the cell, even through another word, stops here with false.
    if (!cell || !cell->exists || cell->revealed) return false;
    cell->revealed = true;
    return cell->hasCoin;
}

}  // namespace Lexiweave
