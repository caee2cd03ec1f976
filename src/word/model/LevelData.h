#pragma once
// One level file of the word puzzle and the words it holds. The catalogue
// creates a LevelData per file holding only the file's name (or, given one,
// the raw text); the file is read and parsed on the first read of Id,
// LevelType, Letters, Words, BoardRows or BoardCols, once, and the record
// never changes after that. So a catalogue of any size costs nothing per
// level at start-up beyond its numbers and the id the catalogue gives. Words are kept
// shortest first, words of equal length in the culture's alphabetical order;
// that order is the list board's row order, the order hints search in and
// the order of the look-ups below. Main thread only (the parse collates).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/TextAsset.h"
#include "word/model/LevelType.h"
#include "word/model/WordData.h"

namespace Lexiweave {

class LevelData {
public:
    using Type = Lexiweave::LevelType;

    explicit LevelData(std::string contents = "");
    ~LevelData();
    LevelData(LevelData&&) noexcept;
    LevelData& operator=(LevelData&&) noexcept;

    bool isLoaded = false;  // set before parsing, so a level is parsed at most once
    // The text is read on first use, when textPending is true, from File().
    bool textPending = false;
    // The id the catalogue gives for this level ("" when it gives none).
    // Progress is looked up by it until the file itself is parsed.
    std::string catalogueId;
    // The most rows or columns a board may have; a file asking for more gets
    // this many (and an error in the log). Shipped boards have at most 8.
    static constexpr int kMaxBoardSide = 64;

    // Catalogue numbers, set when the catalogue is built.
    int PackIndex = 0;
    int CategoryIndex = 0;
    int LevelIndex = 0;
    int GameLevelNumber = 0;
    int PackLevelNumber = 0;
    int CategoryLevelNumber = 0;

    // The name of the category holding this level, when the catalogue built
    // it (the catalogue's records keep their addresses for the run).
    const std::string* categoryName = nullptr;
    // How log lines name this level: the description set, else, for a
    // catalogue level, "level <LevelIndex> of category <name>" (built only
    // when a line needs it), else "".
    std::string Description() const;
    // Names the level for log lines (for example "the puzzle of 2024-05-01").
    void SetDescription(std::string description);

    // A level that reads its text from `file` when first needed.
    static std::unique_ptr<LevelData> FromFile(Engine::TextAsset file, std::string catalogueId = "");
    // The same for a level of the catalogue, naming `file` where the
    // catalogue keeps it rather than copying its path: the catalogue's
    // records keep their addresses for the run, and a catalogue of 100,000
    // levels would otherwise copy 100,000 paths at start-up.
    static std::unique_ptr<LevelData> FromCatalogue(const Engine::TextAsset& file, std::string catalogueId);
    // A level file is a few kilobytes; a larger one is refused with a warning.
    static constexpr std::size_t kMaxFileBytes = std::size_t(1) << 20;

    // Where the text comes from when it is not given (an empty asset then).
    const Engine::TextAsset& File() const;

    const std::string& Id();
    // The id saved progress is kept under, without reading the file when the
    // catalogue gives it: the parsed id once the file is parsed, else the
    // catalogue's id, else (reading and parsing the file) the file's id.
    const std::string& ProgressId();
    // The raw text, read from File() first if it has not been read; ""
    // (with an error logged once naming Description()) when it cannot be read.
    const std::string& Text();
    Type LevelType();
    const std::string& Letters();
    const std::vector<WordData>& Words();
    int BoardRows();  // Grid levels only; 0 for List
    int BoardCols();
    // The parser's message when the text is not JSON, or why the file could
    // not be read ("" otherwise); the fields then stay empty and the level
    // counts as parsed.
    const std::string& ParseError() const;

    // Fills the fields from the text. False (with ParseError() set and an
    // error logged naming Description()) when the text is not JSON.
    bool ParseLevelFile();

    // The first word equal to `word` ignoring letter case (Romanian capitals included).
    const WordData* GetLevelWordData(std::string_view word);
    // The first word running in that direction whose cells include (rIndex, cIndex).
    const WordData* GetLevelWordData(bool isVertical, int rIndex, int cIndex);
    // The first word of either direction whose cells include (row, col), and
    // which of its letters sits there (0 when there is none).
    const WordData* GetLevelWordData(int row, int col, int& letterIndex);

private:
    // The text and what its parse gave, made when first needed: a catalogue
    // of 100,000 levels holds 100,000 of these records, most never read, so
    // an unread level keeps no room for them.
    struct Contents;
    Contents& Own();
    void EnsureLoaded() {
        if (!isLoaded) ParseLevelFile();
    }
    std::unique_ptr<Contents> contents_;
    const Engine::TextAsset* catalogueFile_ = nullptr;
};

}  // namespace Lexiweave
