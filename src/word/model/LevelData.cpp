#include "word/model/LevelData.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "platform/Culture.h"
#include "platform/JsonReader.h"

namespace Lexiweave {

LevelData::LevelData(std::string contents) : levelFileContents(std::move(contents)) {}

std::unique_ptr<LevelData> LevelData::FromFile(Engine::TextAsset file, std::string catalogueId) {
    auto level = std::make_unique<LevelData>();
    level->textPending = !file.IsEmpty();
    level->levelFile = std::move(file);
    level->catalogueId = std::move(catalogueId);
    return level;
}

std::unique_ptr<LevelData> LevelData::FromCatalogue(const Engine::TextAsset& file, std::string catalogueId) {
    auto level = std::make_unique<LevelData>();
    level->textPending = !file.IsEmpty();
    level->catalogueFile_ = &file;
    level->catalogueId = std::move(catalogueId);
    return level;
}

std::string LevelData::Description() const {
    if (!description.empty() || !categoryName) return description;
    return "level " + std::to_string(LevelIndex) + " of category " + *categoryName;
}

namespace {
// How this file's log lines name a level.
std::string LogNameOf(const LevelData& level) {
    std::string name = level.Description();
    return name.empty() ? "a level" : name;
}
}  // namespace

const std::string& LevelData::Text() {
    if (!textPending) return levelFileContents;
    textPending = false;
    if (auto text = File().Read(kMaxFileBytes)) {
        levelFileContents = std::move(*text);
    } else {
        parseError = "the file cannot be read";
        Engine::Log::Error("[LevelData] The level file " + File().Path() + " of " +
                           LogNameOf(*this) + " cannot be read");
    }
    return levelFileContents;
}

const std::string& LevelData::Id() {
    EnsureLoaded();
    return id;
}

const std::string& LevelData::ProgressId() {
    if (isLoaded || catalogueId.empty()) return Id();
    return catalogueId;
}

LevelData::Type LevelData::LevelType() {
    EnsureLoaded();
    return levelType;
}

const std::string& LevelData::Letters() {
    EnsureLoaded();
    return letters;
}

const std::vector<WordData>& LevelData::Words() {
    EnsureLoaded();
    return words;
}

int LevelData::BoardRows() {
    EnsureLoaded();
    return boardRows;
}

int LevelData::BoardCols() {
    EnsureLoaded();
    return boardCols;
}

bool LevelData::ParseLevelFile() {
    isLoaded = true;
    if (textPending) {
        Text();
        if (!parseError.empty()) return false;  // the file could not be read (logged)
    }
    std::string error;
    std::optional<Platform::JsonNode> root = Platform::JsonReader::Parse(levelFileContents, &error);
    if (!root) {
        parseError = error.empty() ? "not JSON" : error;
        Engine::Log::Error("[LevelData] The level file of " + LogNameOf(*this) +
                           " cannot be read: " + parseError);
        return false;
    }
    const Platform::JsonNode& json = *root;
    id = json["id"].Text();
    if (!catalogueId.empty() && id != catalogueId)
        Engine::Log::Warning("[LevelData] The level file of " + LogNameOf(*this) +
                             " has the id \"" + Engine::Log::Echo(id) + "\" but the catalogue gives \"" +
                             Engine::Log::Echo(catalogueId) + "\"");
    // Any other number is an authoring fault; it is kept as it is (no board is set up for it).
    levelType = Type(int(std::clamp<int64_t>(json["type"].Int(), INT_MIN, INT_MAX)));
    letters = json["letters"].Text();
    words.clear();
    for (const Platform::JsonNode& word : json["words"].Array()) words.emplace_back(word, levelType);
    std::stable_sort(words.begin(), words.end(), [](const WordData& a, const WordData& b) {
        if (a.Length() != b.Length()) return a.Length() < b.Length();
        return Platform::Culture::Compare(a.Word(), b.Word()) < 0;
    });
    if (levelType == Type::Grid) {
        // A board beyond what any screen can show is an authoring fault; taken
        // as it stands, it would ask for gigabytes of character grid.
        auto side = [&](const char* key) {
            int64_t n = json[key].Int();
            if (n > kMaxBoardSide)
                Engine::Log::Error("[LevelData] The level file of " + LogNameOf(*this) +
                                   " has " + std::to_string(n) + " as " + key + "; using " +
                                   std::to_string(kMaxBoardSide));
            return int(std::clamp<int64_t>(n, 0, kMaxBoardSide));
        };
        boardRows = side("rowCount");
        boardCols = side("colCount");
    }
    return true;
}

const WordData* LevelData::GetLevelWordData(std::string_view word) {
    std::string wanted = Platform::Culture::ToLower(word);
    for (const WordData& w : Words())
        if (Platform::Culture::ToLower(w.Word()) == wanted) return &w;
    return nullptr;
}

const WordData* LevelData::GetLevelWordData(bool isVertical, int rIndex, int cIndex) {
    for (const WordData& w : Words())
        if (w.IsVerticalOnBoard() == isVertical && w.Covers(rIndex, cIndex)) return &w;
    return nullptr;
}

const WordData* LevelData::GetLevelWordData(int row, int col, int& letterIndex) {
    letterIndex = 0;
    for (const WordData& w : Words()) {
        if (!w.Covers(row, col)) continue;
        letterIndex = w.IsVerticalOnBoard() ? row - w.BoardRowStartIndex() : col - w.BoardColStartIndex();
        return &w;
    }
    return nullptr;
}

}  // namespace Lexiweave
