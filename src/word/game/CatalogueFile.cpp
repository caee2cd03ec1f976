#include "word/game/CatalogueFile.h"

#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/FileRead.h"
#include "engine/ui/Texture.h"
#include "platform/JsonReader.h"
#include "platform/JsonScanner.h"
#include "word/game/CatalogueLevels.h"
#include "word/game/GameController.h"
#include "word/model/LevelData.h"

namespace Lexiweave {

namespace {

// The settings a catalogue gives: each one the last time its key appears
// in the last "settings" object, when that value is of the kind it needs.
struct Settings {
    std::optional<int64_t> coinsToStart, coinsMultiplier, coinCostPerHint, coinCostPerTargetHint, coinCostPerMultiHint,
        numToShowForMultiHint, numLevelsTillAd;
    std::optional<std::string> saveFileName, wordFile;
};

// What one pass over a catalogue's text finds; handed to the controller only
// once the whole text has been read and found to be JSON.
struct Reading {
    Settings settings;
    std::vector<PackInfo> packs;
    std::vector<std::string> colours;  // each pack's "color" text, checked when the reading is done
    bool levelsMade = false;           // every category's LevelDatas are made (a catalogue read ahead)
};

// One pass over the text into packs and settings, with no tree. Missing
// keys and values of another kind read as JsonReader's nodes read them
// ("" for text, 0 for numbers, nothing for lists), and a repeated key
// takes its last value.
class CatalogueScan {
public:
    CatalogueScan(std::string_view text, Reading& reading) : scan_(text), reading_(reading) {}

    // False when the text is not JSON.
    bool Read() {
        if (scan_.EnterObject()) {
            std::string_view key;
            while (scan_.NextKey(key)) {
                if (key == "settings") {
                    ReadSettings();
                } else if (key == "packs") {
                    reading_.packs.clear();
                    reading_.colours.clear();
                    if (!scan_.EnterArray()) continue;
                    while (scan_.NextItem()) ReadPack();
                } else {
                    scan_.SkipValue();
                }
            }
        }
        return scan_.Finish();
    }

private:
    // A value read as text, as JsonNode::Text() reads it.
    void ReadText(std::string& out) { scan_.ReadAsText(out); }

    // A value read as an integer: 0 for anything but a number.
    int64_t ReadInteger() {
        int64_t value = 0;
        scan_.ReadAsInt(value);
        return value;
    }
    // A number's value, or nullopt for a value of another kind.
    std::optional<int64_t> ReadNumber() {
        const char next = scan_.Peek();
        if (next != '-' && (next < '0' || next > '9')) {
            scan_.SkipValue();
            return std::nullopt;
        }
        return ReadInteger();
    }

    void ReadSettings() {
        Settings& settings = reading_.settings;
        settings = {};
        if (!scan_.EnterObject()) return;
        std::string_view key;
        while (scan_.NextKey(key)) {
            if (key == "coinsToStart") settings.coinsToStart = ReadNumber();
            else if (key == "coinsMultiplier") settings.coinsMultiplier = ReadNumber();
            else if (key == "coinCostPerHint") settings.coinCostPerHint = ReadNumber();
            else if (key == "coinCostPerTargetHint") settings.coinCostPerTargetHint = ReadNumber();
            else if (key == "coinCostPerMultiHint") settings.coinCostPerMultiHint = ReadNumber();
            else if (key == "numToShowForMultiHint") settings.numToShowForMultiHint = ReadNumber();
            else if (key == "numLevelsTillAd") settings.numLevelsTillAd = ReadNumber();
            else if (key == "saveFileName") settings.saveFileName = ReadString();
            else if (key == "wordFile") settings.wordFile = ReadString();
            else scan_.SkipValue();
        }
    }
    // A string's text, or nullopt for a value of another kind.
    std::optional<std::string> ReadString() {
        if (scan_.Peek() != '"') {
            scan_.SkipValue();
            return std::nullopt;
        }
        std::string text;
        scan_.ReadString(text);
        return text;
    }

    void ReadPack() {
        PackInfo& pack = reading_.packs.emplace_back();
        std::string& colour = reading_.colours.emplace_back();
        if (!scan_.EnterObject()) return;
        std::string_view key;
        while (scan_.NextKey(key)) {
            if (key == "packName") {
                ReadText(pack.packName);
            } else if (key == "color") {
                ReadText(colour);
            } else if (key == "background") {
                ReadText(pack.backgroundPath);
            } else if (key == "categories") {
                pack.categoryInfos.clear();
                if (!scan_.EnterArray()) continue;
                while (scan_.NextItem()) ReadCategory(pack.categoryInfos.emplace_back());
            } else {
                scan_.SkipValue();
            }
        }
    }

    void ReadCategory(CategoryInfo& category) {
        if (!scan_.EnterObject()) return;
        std::string_view key;
        while (scan_.NextKey(key)) {
            if (key == "displayName") {
                ReadText(category.displayName);
            } else if (key == "coinsAwarded") {
                category.coinsAwarded = int(ReadInteger());
            } else if (key == "levelFiles") {
                category.levelFiles.clear();
                if (!scan_.EnterArray()) continue;
                // Categories are mostly of one size: room for as many as the last one had.
                category.levelFiles.reserve(lastCount_);
                std::string path;
                while (scan_.NextItem()) {
                    ReadText(path);
                    category.levelFiles.emplace_back(std::move(path));
                }
                lastCount_ = category.levelFiles.size();
            } else if (key == "levelIds") {
                category.levelIds.clear();
                if (!scan_.EnterArray()) continue;
                category.levelIds.reserve(category.levelFiles.empty() ? lastCount_ : category.levelFiles.size());
                while (scan_.NextItem()) ReadText(category.levelIds.emplace_back());
            } else {
                scan_.SkipValue();
            }
        }
    }
    Platform::JsonScanner scan_;
    Reading& reading_;
    size_t lastCount_ = 0;
};

// The catalogue read through a tree, for what the pass above leaves to it:
// a text that is not JSON, so that the log gives the parser's own account of it.
bool ApplyTree(const std::string& text, GameController& controller) {
    std::string error;
    std::optional<Platform::JsonNode> root = Platform::JsonReader::Parse(text, &error);
    if (!root) {
        Engine::Log::Error("[CatalogueFile] The catalogue is not valid JSON: " + error);
        return false;
    }
    Platform::JsonNode settings = (*root)["settings"];
    auto setInt = [&](const char* key, int& field) {
        if (settings[key].IsNumber()) field = int(settings[key].Int());
    };
    setInt("coinsToStart", controller.coinsToStart);
    setInt("coinsMultiplier", controller.coinsMultiplier);
    setInt("coinCostPerHint", controller.coinCostPerHint);
    setInt("coinCostPerTargetHint", controller.coinCostPerTargetHint);
    setInt("coinCostPerMultiHint", controller.coinCostPerMultiHint);
    setInt("numToShowForMultiHint", controller.numToShowForMultiHint);
    setInt("numLevelsTillAd", controller.numLevelsTillAd);
    if (settings["saveFileName"].IsString()) controller.saveFileName = settings["saveFileName"].Text();
    if (settings["wordFile"].IsString()) controller.wordFile = Engine::TextAsset(settings["wordFile"].Text());

    controller.packInfos.clear();
    controller.catalogueLevelsMade = false;
    for (Platform::JsonNode packNode : (*root)["packs"].Array()) {
        PackInfo pack;
        pack.packName = packNode["packName"].Text();
        std::string colour = packNode["color"].Text();
        if (!colour.empty() && !Engine::Color::FromHex(colour.c_str(), pack.color))
            Engine::Log::Warning("[CatalogueFile] Pack " + Engine::Log::Echo(pack.packName) + " has an unreadable colour " +
                                 Engine::Log::Echo(colour));
        pack.backgroundPath = packNode["background"].Text();
        for (Platform::JsonNode categoryNode : packNode["categories"].Array()) {
            CategoryInfo category;
            category.displayName = categoryNode["displayName"].Text();
            category.coinsAwarded = int(categoryNode["coinsAwarded"].Int());
            for (Platform::JsonNode file : categoryNode["levelFiles"].Array())
                category.levelFiles.emplace_back(file.Text());
            for (Platform::JsonNode id : categoryNode["levelIds"].Array()) category.levelIds.push_back(id.Text());
            pack.categoryInfos.push_back(std::move(category));
        }
        controller.packInfos.push_back(std::move(pack));
    }
    return true;
}

// A catalogue read ahead: the file's full path (and the content folder's
// generation then), and the reading under way on its own thread.
struct Ahead {
    std::filesystem::path path;
    unsigned generation = 0;
    std::future<std::optional<Reading>> reading;
};

std::mutex& AheadMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<Ahead>& AheadSlot() {
    static std::optional<Ahead> slot;
    return slot;
}

#if !defined(__EMSCRIPTEN__) && !defined(__ANDROID__)
// The whole reading off the main thread, levels made too when that reads no
// level file; nothing when the file cannot be read or is not JSON (Apply then
// reads it again and the log says why, from the main thread).
std::optional<Reading> ReadOffThread(const std::filesystem::path& path) {
    Engine::FileRead read = Engine::ReadRegularFile(path, CatalogueFile::kMaxBytes);
    if (!read.Ok()) return std::nullopt;
    Reading reading;
    if (!CatalogueScan(read.text, reading).Read()) return std::nullopt;
    if (CatalogueGivesEveryId(reading.packs)) {
        MakeCatalogueLevels(reading.packs);
        reading.levelsMade = true;
    }
    return reading;
}
#endif

// What was read ahead of `catalogue`, once; nothing when nothing was, or
// another file was (that reading waits for its own Apply), or it was read
// from a content folder since replaced (that reading is dropped).
std::optional<Reading> TakeAhead(const Engine::TextAsset& catalogue) {
    std::optional<Ahead> ahead;
    {
        std::lock_guard<std::mutex> lock(AheadMutex());
        std::optional<Ahead>& slot = AheadSlot();
        if (!slot) return std::nullopt;
        if (Engine::ContentFolder::RootGeneration() == slot->generation) {
            const std::optional<std::filesystem::path> full = Engine::ContentFolder::Resolve(catalogue.Path());
            if (!full || *full != slot->path) return std::nullopt;
        }
        ahead.swap(slot);
    }
    if (Engine::ContentFolder::RootGeneration() != ahead->generation) return std::nullopt;  // waited for as it goes
    return ahead->reading.get();
}

// Hands a finished reading to the controller.
void ApplyReading(Reading& reading, GameController& controller) {
    const Settings& settings = reading.settings;
    auto setInt = [](const std::optional<int64_t>& value, int& field) {
        if (value) field = int(*value);
    };
    setInt(settings.coinsToStart, controller.coinsToStart);
    setInt(settings.coinsMultiplier, controller.coinsMultiplier);
    setInt(settings.coinCostPerHint, controller.coinCostPerHint);
    setInt(settings.coinCostPerTargetHint, controller.coinCostPerTargetHint);
    setInt(settings.coinCostPerMultiHint, controller.coinCostPerMultiHint);
    setInt(settings.numToShowForMultiHint, controller.numToShowForMultiHint);
    setInt(settings.numLevelsTillAd, controller.numLevelsTillAd);
    if (settings.saveFileName) controller.saveFileName = *settings.saveFileName;
    if (settings.wordFile) controller.wordFile = Engine::TextAsset(*settings.wordFile);

    for (size_t p = 0; p < reading.packs.size(); ++p) {
        PackInfo& pack = reading.packs[p];
        const std::string& colour = reading.colours[p];
        if (!colour.empty() && !Engine::Color::FromHex(colour.c_str(), pack.color))
            Engine::Log::Warning("[CatalogueFile] Pack " + Engine::Log::Echo(pack.packName) + " has an unreadable colour " +
                                 Engine::Log::Echo(colour));
    }
    // Moved, not copied: the levels made ahead point into their categories.
    controller.packInfos = std::move(reading.packs);
    controller.catalogueLevelsMade = reading.levelsMade;
}

}  // namespace

void CatalogueFile::ReadAhead(const Engine::TextAsset& catalogue) {
#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
    (void)catalogue;  // the page fetches content after the first frames; the package is read through SDL there
#else
    const std::optional<std::filesystem::path> full = Engine::ContentFolder::Resolve(catalogue.Path());
    if (!full) return;
    const unsigned generation = Engine::ContentFolder::RootGeneration();
    std::lock_guard<std::mutex> lock(AheadMutex());
    std::optional<Ahead>& slot = AheadSlot();
    if (slot && slot->path == *full && slot->generation == generation) return;  // already on its way
    try {
        Ahead ahead{*full, generation, std::async(std::launch::async, [path = *full] { return ReadOffThread(path); })};
        slot = std::move(ahead);
    } catch (const std::system_error&) {
        // No thread to be had: Apply reads it.
    }
#endif
}

bool CatalogueFile::Apply(const Engine::TextAsset& catalogue, GameController& controller) {
    if (std::optional<Reading> ahead = TakeAhead(catalogue)) {
        ApplyReading(*ahead, controller);
        return true;
    }
    std::optional<std::string> text = catalogue.Read(kMaxBytes);
    if (!text) {
        Engine::Log::Error("[CatalogueFile] The catalogue " + catalogue.Path() + " cannot be read");
        return false;
    }
    return ApplyText(*text, controller);
}

bool CatalogueFile::ApplyText(const std::string& text, GameController& controller) {
    Reading reading;
    if (!CatalogueScan(text, reading).Read()) return ApplyTree(text, controller);
    ApplyReading(reading, controller);
    return true;
}

}  // namespace Lexiweave
