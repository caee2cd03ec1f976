/*
 * Turns a parsed level, or the path of a level file, into entries appended to the caller's problem
 * list; a fault is recorded and the checks go on wherever the remaining data still makes sense. A
 * file is read and parsed first, then its level goes through the level-wide checks, the word
 * checks and, for a grid, the board checks. The board check lays the words into a temporary cell
 * array and then reads that array back, so its second half relies on the first having found
 * nothing wrong. The checker keeps no state between levels; ids seen so far live in a map owned by
 * the caller.
 */
#include "LevelChecker.h"

#include "LevelJson.h"
#include "Text.h"

#include <fstream>
#include <set>
#include <sstream>

namespace Levels {

// Both lists are kept by reference, so they must outlive the checker; the limits are copied.
LevelChecker::LevelChecker(const WordList& dictionary, const WordList& commonWords, BoardLimits limits)
    : dictionary(dictionary)
    , commonWords(commonWords)
    , limits(limits)
{
}

void LevelChecker::Check(const Level& level, const std::string& file, Problems& problems) const
{
    if (level.id.empty())
        problems.push_back({file, "", "the level has no id"});
    if (level.type != 0 && level.type != 1)
        problems.push_back({file, "", "type " + std::to_string(level.type) + " is neither 0 (grid) nor 1 (list)"});
    if (level.letters.empty())
        problems.push_back({file, "", "the level has no letters"});
    else if (Text::ToUpper(level.letters) != level.letters)
        problems.push_back({file, "", "letters " + level.letters + " are not all capitals"});
    if (level.words.empty())
        problems.push_back({file, "", "the level has no words"});

    // Runs whatever was reported above, so one pass shows an author the word faults along with the
    // level-wide ones.
    CheckWords(level, file, problems);
    if (level.IsGrid())
        CheckBoard(level, file, problems);
    else if (level.type == static_cast<int>(Level::Type::List)
             && static_cast<int>(level.words.size()) > limits.maxListWords)
        problems.push_back({file, "", std::to_string(level.words.size()) + " words on a list board, more than "
                                          + std::to_string(limits.maxListWords)});
}

void LevelChecker::CheckWords(const Level& level, const std::string& file, Problems& problems) const
{
    // Raised to capitals because lower-case letters were already reported by Check; without this
    // each word would also be reported as impossible to spell.
    const std::u32string letters = Text::ToCodePoints(Text::ToUpper(level.letters));
    std::set<std::string> seen;
    for (const LevelWord& entry : level.words) {
        const std::string& word = entry.word;
        if (word.empty()) {
            problems.push_back({file, "", "a word is empty"});
            continue;
        }
        // The game finds words ignoring case, so ARE and are are the same word.
        const std::string lower = Text::ToLower(word);
        // A repeated word is reported and still goes through the remaining checks, so its other
        // faults appear once per occurrence.
        if (!seen.insert(lower).second)
            problems.push_back({file, word, "the word appears twice"});
        if (Text::ToUpper(word) != word)
            problems.push_back({file, word, "the word is not all capitals"});
        // Case is reported above; spelling and the common list compare capitals.
        const std::string upper = Text::ToUpper(word);
        if (!Text::SpelledFrom(Text::ToCodePoints(upper), letters))
            problems.push_back({file, word, "cannot be spelled from the letters " + level.letters});
        // Allowed, but the answer is there to read before the first shuffle.
        if (Text::ToCodePoints(upper) == letters)
            problems.push_back({file, word, "the wheel's letters spell the word in order", true});
        // The two lists differ in case: the dictionary and the deny-list are asked for the
        // lower-case form, the common words for the capitals. Swapping the forms would make good
        // words look absent.
        if (!dictionary.Contains(lower))
            problems.push_back({file, word, "not in the dictionary"});
        if (!commonWords.Contains(upper))
            problems.push_back({file, word, "not in the common-word list"});
        if (deny && deny->Contains(lower))
            problems.push_back({file, word, "on the deny-list (a vulgar word, slur or insult)"});
    }
}

// Works in two passes: the first places each word and reports bad positions, overlaps, crossings
// and coins, the second looks for runs of letters that no word accounts for.
void LevelChecker::CheckBoard(const Level& level, const std::string& file, Problems& problems) const
{
    // Must come before the cell array is sized, since a negative count cast to size_t would become
    // enormous.
    if (level.rowCount <= 0 || level.colCount <= 0) {
        problems.push_back({file, "", "the grid board has no rows or no columns"});
        return;
    }
    // Too large a board is reported but still examined, because the cells are sized from the
    // level's own counts and not from the limits.
    if (level.rowCount > limits.maxRows || level.colCount > limits.maxCols)
        problems.push_back({file, "", "board of " + std::to_string(level.rowCount) + " rows x "
                                          + std::to_string(level.colCount) + " columns is larger than "
                                          + std::to_string(limits.maxRows) + " x " + std::to_string(limits.maxCols)});

    // Taken after the size check, so an oversized board alone does not stop the second pass.
    const std::size_t problemsBefore = problems.size();
    // A cell remembers its letter and the word crossing it in each direction. The pointers refer
    // to entries of level.words, which stays unchanged during the check. A letter of 0 means the
    // cell is empty.
    struct Cell {
        char32_t letter = 0;
        const LevelWord* across = nullptr;
        const LevelWord* down = nullptr;
    };
    std::vector<Cell> cells(static_cast<std::size_t>(level.rowCount) * static_cast<std::size_t>(level.colCount));

    for (const LevelWord& entry : level.words) {
        const std::u32string word = Text::ToCodePoints(entry.word);
        if (word.empty())
            continue;
        const int length = static_cast<int>(word.size());
        // The end cell is inclusive: a vertical word of 4 letters from row 2 ends at row 5, so it
        // fits a board of 6 rows and not one of 5.
        const int endRow = entry.vertical ? entry.rowIndex + length - 1 : entry.rowIndex;
        const int endCol = entry.vertical ? entry.colIndex : entry.colIndex + length - 1;
        if (entry.rowIndex < 0 || entry.colIndex < 0 || endRow >= level.rowCount || endCol >= level.colCount) {
            std::ostringstream message;
            message << "runs from cell (" << entry.rowIndex << ", " << entry.colIndex << ") to (" << endRow << ", "
                    << endCol << "), outside the board of " << level.rowCount << " x " << level.colCount;
            problems.push_back({file, entry.word, message.str()});
            // Skipping the word keeps the indexing below within the array; its coins go unchecked
            // too.
            continue;
        }
        bool overlapReported = false;
        for (int i = 0; i < length; ++i) {
            const int row = entry.vertical ? entry.rowIndex + i : entry.rowIndex;
            const int col = entry.vertical ? entry.colIndex : entry.colIndex + i;
            // Cells are stored row by row: on a board of 8 columns, (2, 3) is element 19.
            Cell& cell = cells[static_cast<std::size_t>(row * level.colCount + col)];
            // A reference to the pointer itself, so the assignment further down records this word
            // in the cell.
            const LevelWord*& sameDirection = entry.vertical ? cell.down : cell.across;
            if (sameDirection) {
                // Two words sharing several cells in one direction give one message per later
                // word, not one per shared cell.
                if (!overlapReported)
                    problems.push_back({file, entry.word, "overlaps " + sameDirection->word + " in the same direction at ("
                                                          + std::to_string(row) + ", " + std::to_string(col) + ")"});
                overlapReported = true;
            }
            else if (cell.letter != 0 && cell.letter != word[static_cast<std::size_t>(i)]) {
                // Cannot be null here: a cell gets its letter together with a direction pointer,
                // and this word's own direction was just found empty.
                const LevelWord* other = entry.vertical ? cell.across : cell.down;
                problems.push_back({file, entry.word, "crosses " + other->word + " at (" + std::to_string(row) + ", "
                                                          + std::to_string(col) + ") with " + Text::ToUtf8(word[static_cast<std::size_t>(i)])
                                                          + " against " + Text::ToUtf8(cell.letter)});
            }
            sameDirection = &entry;
            // The first word to reach a cell fixes its letter, so later words are compared with
            // that one.
            if (cell.letter == 0)
                cell.letter = word[static_cast<std::size_t>(i)];
        }
        for (int index : entry.coinIndices) {
            if (index < 0 || index >= length)
                problems.push_back({file, entry.word, "coin index " + std::to_string(index) + " is not a letter of the word"});
        }
    }
    // Misplaced words leave gaps or mixed letters in the cells, and the runs read from them would
    // produce misleading follow-up messages.
    if (problems.size() != problemsBefore)
        return;

    // Every run of two or more letters across or down must be one of the
    // level's words; words that touch end to end, or run side by side, spell
    // something the player cannot enter.
    const auto at = [&](int row, int col) -> const Cell& { return cells[static_cast<std::size_t>(row * level.colCount + col)]; };
    // One routine serves both directions: a line is a row when scanning across and a column when
    // scanning down, and k moves along it.
    const auto scan = [&](bool vertical) {
        const int lines = vertical ? level.colCount : level.rowCount;
        const int length = vertical ? level.rowCount : level.colCount;
        for (int line = 0; line < lines; ++line) {
            int start = 0;
            // Goes one step past the last cell, which counts as empty, so a run touching the edge
            // is closed too: with 4 filled cells in a line of 4, the run ends at k = 4 with start
            // 0.
            for (int k = 0; k <= length; ++k) {
                const bool filled = k < length && at(vertical ? k : line, vertical ? line : k).letter != 0;
                if (filled)
                    continue;
                // A single letter is skipped, since it is normally just a letter of a word
                // crossing this line.
                if (k - start >= 2) {
                    const int row = vertical ? start : line;
                    const int col = vertical ? line : start;
                    const Cell& first = at(row, col);
                    const LevelWord* word = vertical ? first.down : first.across;
                    // The run must match a word in both start and length. ARE followed directly by
                    // CU in a row makes a run of 5 whose first cell belongs to a word of 3, so
                    // ARECU is reported.
                    const bool listed = word && word->rowIndex == row && word->colIndex == col
                                        && static_cast<int>(Text::LetterCount(word->word)) == k - start;
                    if (!listed) {
                        std::u32string run;
                        for (int j = start; j < k; ++j)
                            run += at(vertical ? j : line, vertical ? line : j).letter;
                        problems.push_back({file, Text::ToUtf8(run), std::string("spelled ") + (vertical ? "down" : "across")
                                                                          + " from (" + std::to_string(row) + ", " + std::to_string(col)
                                                                          + ") but not one of the level's words"});
                    }
                }
                start = k + 1;
            }
        }
    };
    scan(false);
    scan(true);
}

// The result is also empty when the file was read but its level has no id.
std::string LevelChecker::CheckFile(const std::string& path, const std::string& name, Problems& problems) const
{
    const auto level = ReadAndCheckFile(path, name, problems);
    return level ? level->id : "";
}

std::optional<Level> LevelChecker::ReadAndCheckFile(const std::string& path, const std::string& name, Problems& problems) const
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back({name, "", "cannot read the level file"});
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto level = ParseLevel(text.str(), error);
    if (!level) {
        problems.push_back({name, "", error});
        return std::nullopt;
    }
    // A level with problems is still returned; only a failure to read or parse gives none.
    Check(*level, name, problems);
    return level;
}

void LevelChecker::CheckFiles(const std::vector<std::string>& paths, Problems& problems) const
{
    std::map<std::string, std::string> ids;
    // CheckFile runs first as an argument, so a file's own problems come before any complaint
    // about its id.
    for (const std::string& path : paths)
        CheckUniqueId(CheckFile(path, path, problems), path, ids, problems);
}

void LevelChecker::CheckUniqueId(const std::string& id, const std::string& file,
                                 std::map<std::string, std::string>& seen, Problems& problems)
{
    // A missing id or an unreadable file has been reported already; recording "" would make two
    // such files look like duplicates.
    if (id.empty())
        return;
    // emplace leaves an existing entry alone, so a third file with the same id is also reported
    // against the first. Listing one file twice reports it against itself.
    const auto [it, inserted] = seen.emplace(id, file);
    if (!inserted)
        problems.push_back({file, "", "id " + id + " is also the id of " + it->second});
}

}  // namespace Levels
