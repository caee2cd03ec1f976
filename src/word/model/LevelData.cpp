/*
 * Holds one level's content and reads it as late as it can. A level is made from text, from a file
 * of its own or from a catalogue file; Text reads the file once, and ParseLevelFile turns the JSON
 * into the fields of Contents. Accessors such as Id, Letters and Words call EnsureLoaded before
 * they return a field, and the word lookups go through Words.
 */
#include "word/model/LevelData.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "platform/Culture.h"
#include "platform/JsonReader.h"

namespace Lexiweave {

// Allocated by Own on first need, so a level that still waits in the catalogue costs only a null
// pointer.
struct LevelData::Contents {
    Engine::TextAsset file;  // a level made from a file of its own
    std::string text;
    std::string id;
    Type levelType = Type::Grid;
    std::string letters;
    std::vector<WordData> words;
    int boardRows = 0;
    int boardCols = 0;
    std::string parseError;
    std::string description;
};

LevelData::LevelData(std::string contents) {
    if (!contents.empty()) Own().text = std::move(contents);
}
// The destructor and moves are defined here because unique_ptr needs the complete Contents type to
// delete it.
LevelData::~LevelData() = default;
LevelData::LevelData(LevelData&&) noexcept = default;
LevelData& LevelData::operator=(LevelData&&) noexcept = default;

LevelData::Contents& LevelData::Own() {
    if (!contents_) contents_ = std::make_unique<Contents>();
    return *contents_;
}

// Takes the file over into Contents. An empty file leaves nothing pending, so no read is tried for
// it.
std::unique_ptr<LevelData> LevelData::FromFile(Engine::TextAsset file, std::string catalogueId) {
    auto level = std::make_unique<LevelData>();
    level->textPending = !file.IsEmpty();
    if (level->textPending) level->Own().file = std::move(file);
    level->catalogueId = std::move(catalogueId);
    return level;
}

// Keeps only a pointer to the caller's file, which must therefore outlive the level and stay at
// its address.
std::unique_ptr<LevelData> LevelData::FromCatalogue(const Engine::TextAsset& file, std::string catalogueId) {
    auto level = std::make_unique<LevelData>();
    level->textPending = !file.IsEmpty();
    level->catalogueFile_ = &file;
    level->catalogueId = std::move(catalogueId);
    return level;
}

const Engine::TextAsset& LevelData::File() const {
    static const Engine::TextAsset none;
    if (catalogueFile_) return *catalogueFile_;
    return contents_ ? contents_->file : none;
}

const std::string& LevelData::ParseError() const {
    static const std::string none;
    return contents_ ? contents_->parseError : none;
}

// A description that was set wins; otherwise one is made up, such as "level 3 of category
// Animals". Without a category name either, it is empty.
std::string LevelData::Description() const {
    if (contents_ && !contents_->description.empty()) return contents_->description;
    if (!categoryName) return "";
    return "level " + std::to_string(LevelIndex) + " of category " + *categoryName;
}

void LevelData::SetDescription(std::string description) { Own().description = std::move(description); }

namespace {
// How this file's log lines name a level.
std::string LogNameOf(const LevelData& level) {
    std::string name = level.Description();
    return name.empty() ? "a level" : name;
}
}  // namespace

const std::string& LevelData::Text() {
    Contents& contents = Own();
    if (!textPending) return contents.text;
    // Cleared before the read, so a file that fails is not tried again; the text then stays empty
    // and parseError tells why.
    textPending = false;
    if (auto text = File().Read(kMaxFileBytes)) {
        contents.text = std::move(*text);
    } else {
        contents.parseError = "the file cannot be read";
        Engine::Log::Error("[LevelData] The level file " + File().Path() + " of " +
                           LogNameOf(*this) + " cannot be read");
    }
    return contents.text;
}

const std::string& LevelData::Id() {
    EnsureLoaded();
    return Own().id;
}

// Answers from the catalogue's id while it can, which spares reading the file. Once the level is
// loaded, the id in the file counts.
const std::string& LevelData::ProgressId() {
    if (isLoaded || catalogueId.empty()) return Id();
    return catalogueId;
}

LevelData::Type LevelData::LevelType() {
    EnsureLoaded();
    return Own().levelType;
}

const std::string& LevelData::Letters() {
    EnsureLoaded();
    return Own().letters;
}

const std::vector<WordData>& LevelData::Words() {
    EnsureLoaded();
    return Own().words;
}

int LevelData::BoardRows() {
    EnsureLoaded();
    return Own().boardRows;
}

int LevelData::BoardCols() {
    EnsureLoaded();
    return Own().boardCols;
}

bool LevelData::ParseLevelFile() {
    // Set before anything can fail, so a broken file is also marked as loaded.
    isLoaded = true;
    Contents& c = Own();
    if (textPending) {
        // Fills c.text through the same Contents, so the reference taken above stays good.
        Text();
        if (!c.parseError.empty()) return false;  // the file could not be read (logged)
    }
    std::string error;
    std::optional<Platform::JsonNode> root = Platform::JsonReader::Parse(c.text, &error);
    if (!root) {
        c.parseError = error.empty() ? "not JSON" : error;
        Engine::Log::Error("[LevelData] The level file of " + LogNameOf(*this) +
                           " cannot be read: " + c.parseError);
        return false;
    }
    const Platform::JsonNode& json = *root;
    c.id = json["id"].Text();
    if (!catalogueId.empty() && c.id != catalogueId)
        Engine::Log::Warning("[LevelData] The level file of " + LogNameOf(*this) +
                             " has the id \"" + Engine::Log::Echo(c.id) + "\" but the catalogue gives \"" +
                             Engine::Log::Echo(catalogueId) + "\"");
    // Any other number is an authoring fault; it is kept as it is (no board is set up for it).
    c.levelType = Type(int(std::clamp<int64_t>(json["type"].Int(), INT_MIN, INT_MAX)));
    c.letters = json["letters"].Text();
    // Emptied first, so parsing again does not add the words a second time.
    c.words.clear();
    for (const Platform::JsonNode& word : json["words"].Array()) c.words.emplace_back(word, c.levelType);
    // Shorter words come first and equal lengths go alphabetically by culture: "rate", "tar",
    // "art" becomes "art", "tar", "rate".
    std::stable_sort(c.words.begin(), c.words.end(), [](const WordData& a, const WordData& b) {
        if (a.Length() != b.Length()) return a.Length() < b.Length();
        return Platform::Culture::Compare(a.Word(), b.Word()) < 0;
    });
    if (c.levelType == Type::Grid) {
        // A board beyond what any screen can show is an authoring fault; taken
        // as it stands, it would ask for gigabytes of character grid.
        auto side = [&](const char* key) {
            int64_t n = json[key].Int();
            if (n > kMaxBoardSide)
                Engine::Log::Error("[LevelData] The level file of " + LogNameOf(*this) +
                                   " has " + std::to_string(n) + " as " + key + "; using " +
                                   std::to_string(kMaxBoardSide));
            // A negative count becomes 0 without a log line, so -3 gives a side of 0.
            return int(std::clamp<int64_t>(n, 0, kMaxBoardSide));
        };
        c.boardRows = side("rowCount");
        c.boardCols = side("colCount");
    }
    return true;
}

// Compares both sides in lower case, so the case of the letters does not matter. The pointer leads
// into the level's own word list.
const WordData* LevelData::GetLevelWordData(std::string_view word) {
    std::string wanted = Platform::Culture::ToLower(word);
    for (const WordData& w : Words())
        if (Platform::Culture::ToLower(w.Word()) == wanted) return &w;
    return nullptr;
}

// Two crossing words share a cell, so the direction decides which of them is meant.
const WordData* LevelData::GetLevelWordData(bool isVertical, int rIndex, int cIndex) {
    for (const WordData& w : Words())
        if (w.IsVerticalOnBoard() == isVertical && w.Covers(rIndex, cIndex)) return &w;
    return nullptr;
}

const WordData* LevelData::GetLevelWordData(int row, int col, int& letterIndex) {
    letterIndex = 0;
    for (const WordData& w : Words()) {
        if (!w.Covers(row, col)) continue;
        // The offset runs along the word: a vertical word starting at row 2 gives letter 3 for row
        // 5. Where words cross, the first in sorted order is taken.
        letterIndex = w.IsVerticalOnBoard() ? row - w.BoardRowStartIndex() : col - w.BoardColStartIndex();
        return &w;
    }
    // The letter index is 0 here as well, so only the null pointer tells that no word covers the
    // cell.
    return nullptr;
}

}  // namespace Lexiweave
