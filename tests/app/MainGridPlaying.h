#pragma once
// MainGridFixture with the moves of a player: spelling a word across the
// wheel as replayed touches, finishing the level on screen, and reading
// the save file as it is on disk.

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>
#include <string>
#include <vector>

#include "MainGridFixture.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/TextAsset.h"
#include "platform/JsonReader.h"
#include "engine/ui/Text.h"
#include "platform/SaveManager.h"
#include "platform/Utf8Letters.h"
#include "word/field/LetterWheel.h"
#include "word/field/WordBoardCell.h"
#include "word/field/WordBoardGrid.h"
#include "word/game/GameController.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"
#include "word/model/WordData.h"

namespace Lexiweave::App {

struct MainGridPlaying : MainGridFixture {
    TestSupport::TempDir content;  // used when a test gives the game its own catalogue
    ~MainGridPlaying() override { Engine::ContentFolder::SetRoot({}); }

    // Before Open: the game reads the shipped content, but its catalogue is one
    // pack of one category holding `levelFiles` ("" for an empty entry). Files
    // named "custom/NAME.json" are written from `customLevels` (NAME → text).
    void UseCatalogue(const std::vector<std::string>& levelFiles,
                      const std::vector<std::pair<std::string, std::string>>& customLevels = {}) {
        namespace fs = std::filesystem;
        const fs::path shipped = Engine::ContentFolder::Root();
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "word") fs::create_directory_symlink(entry.path(), content.Path() / entry.path().filename());
        fs::create_directories(content.Path() / "word/custom");
        for (const auto& entry : fs::directory_iterator(shipped / "word"))
            if (entry.path().filename() != "catalogue.json") {
                if (entry.is_directory())
                    fs::create_directory_symlink(entry.path(), content.Path() / "word" / entry.path().filename());
                else
                    fs::create_symlink(entry.path(), content.Path() / "word" / entry.path().filename());
            }
        for (const auto& [name, text] : customLevels) content.Write("word/custom/" + name + ".json", text);
        std::string files;
        for (const std::string& f : levelFiles) files += std::string(files.empty() ? "" : ",") + "\"" + f + "\"";
        content.Write("word/catalogue.json",
                      "{\"packs\":[{\"packName\":\"ÎNCEPĂTOR\",\"color\":\"#2E9E62\","
                      "\"background\":\"word/backgrounds/incepator.png\",\"categories\":[{\"displayName\":"
                      "\"PRIMII PAȘI\",\"coinsAwarded\":25,\"levelFiles\":[" + files + "]}]}]}");
        Engine::ContentFolder::SetRoot(content.Path());
    }
    // Replay lines that drag across the wheel's letters spelling `word`, from frame 0.
    std::string Spell(const std::string& word) {
        LetterWheel* wheel = world.FindObjectOfType<LetterWheel>();
        EXPECT_NE(wheel, nullptr);
        if (!wheel) return {};
        std::set<const LetterUI*> used;
        std::string lines;
        int frame = 0;
        std::vector<std::string> letters = Platform::Utf8::Split(word);
        for (size_t i = 0; i < letters.size(); ++i) {
            const LetterUI* pick = nullptr;
            for (const auto& letter : wheel->LetterUIs())
                if (letter && !used.count(letter.Get()) && letter->letterText->GetText() == letters[i]) {
                    pick = letter.Get();
                    break;
                }
            EXPECT_NE(pick, nullptr) << "no free " << letters[i] << " on the wheel for " << word;
            if (!pick) return {};
            used.insert(pick);
            Engine::Vec2 p = ToReference(pick->Owner().Transform().WorldPosition());
            std::string at = std::to_string(p.x) + " " + std::to_string(p.y);
            lines += std::to_string(frame) + (i == 0 ? " down " : " move ") + at + "\n";
            frame += 3;
            if (i + 1 == letters.size()) lines += std::to_string(frame) + " up " + at + "\n";
        }
        return lines;
    }
    Engine::Vec2 ToReference(Engine::Vec2 screen) const { return InputReplay::ScreenToReference(screen, world.ScreenSize()); }
    bool WordShown(const WordData& word) {
        auto* grid = world.FindObjectOfType<WordBoardGrid>();
        if (!grid) return false;
        std::vector<WordBoardCell*> cells = grid->GetWordGridCells(word);
        if (cells.empty()) return false;
        for (WordBoardCell* cell : cells)
            if (!cell || cell->CurrentState != WordBoardCell::State::Found) return false;
        return true;
    }
    // The home screen's play button, then the board's animation.
    void PlayNextFromHome() {
        Tap("Canvas/Screens/home/PlayButton");
        Wait(0.6f);
    }
    // Spells every word of the level being played that is not found yet.
    void SpellRemainingWords() {
        GameController* game = GameController::Instance();
        ASSERT_TRUE(game && game->CurrentActiveLevel());
        const ActiveLevel& level = *game->CurrentActiveLevel();
        const std::vector<WordData> words = level.levelData->Words();
        for (const WordData& word : words) {
            const auto& found = level.levelSaveData->foundWords;
            if (std::find(found.begin(), found.end(), word.Word()) != found.end()) continue;
            Play(Spell(word.Word()));
            Wait(0.3f);
        }
    }
    // The shipped catalogue's level files, in play order.
    static std::vector<std::string> CatalogueLevelFiles() {
        std::vector<std::string> files;
        auto text = Engine::TextAsset("word/catalogue.json").Read();
        auto root = text ? Platform::JsonReader::Parse(*text) : std::nullopt;
        if (!root) return files;
        for (Platform::JsonNode pack : (*root)["packs"].Array())
            for (Platform::JsonNode category : pack["categories"].Array())
                for (Platform::JsonNode file : category["levelFiles"].Array()) files.push_back(file.Text());
        return files;
    }
    static LevelData ReadLevel(const std::string& file) {
        return LevelData(Engine::TextAsset(file).Read().value_or(""));
    }
    // Before Open: a save in which the catalogue's first `count` levels are completed.
    void SaveCompletedLevels(size_t count, int coins = 500) {
        std::vector<std::string> files = CatalogueLevelFiles();
        std::string levels;
        for (size_t i = 0; i < count && i < files.size(); ++i)
            levels += std::string(levels.empty() ? "" : ",") + "{\"id\":\"" + ReadLevel(files[i]).Id() +
                      "\",\"data\":{\"completed\":true}}";
        data.Write("save.json", "{\"save\":{\"levels\":[" + levels + "],\"coins\":" + std::to_string(coins) + ",\"game_points\":0,"
                                "\"num_levels_till_ad_shown\":2}}");
    }
    // Frames until the extra-word dictionary is in (it loads on a thread, in real time).
    bool WaitForDictionary() {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!GameController::Instance()->DictionaryLoaded() && std::chrono::steady_clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return GameController::Instance()->DictionaryLoaded();
    }
    Platform::SaveManager* Saves() { return world.FindObjectOfType<Platform::SaveManager>(); }
    // The save file as the disk has it once the save points handed over so far have landed.
    std::string SavedText() {
        if (Platform::SaveManager* saves = Saves()) saves->WaitForSavePoints();
        return data.Read("save.json");
    }
};

}  // namespace Lexiweave::App
