/*
 * Plays the whole catalogue through one GameController and collects what goes wrong. Run puts a
 * sink on the log, loads the catalogue and hands each level to PlayLevel, which spells the words
 * and then looks for two signs of completion: the saved record and the number the sink took from
 * the log. The sink must therefore be in place before a level is played. A record already
 * completed when its level starts is how a repeated id shows up.
 */
#include "CatalogueSolver.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/TextAsset.h"
#include "platform/Culture.h"
#include "platform/Utf8Letters.h"
#include "word/game/CatalogueFile.h"
#include "word/game/GameController.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"
#include "word/model/WordData.h"

namespace Lexiweave {

// For example, "ana" on the wheel "NAA" uses the letters at 1, 0 and 2 and gives "ANA"; on "NA"
// the second a finds no unused letter, so the answer is "". An empty word gives "" as well.
std::string CatalogueSolver::SpellFromLetters(const std::string& word, const std::string& letters) {
    std::vector<std::string> wheel = Platform::Utf8::Split(letters);
    std::vector<bool> used(wheel.size(), false);
    std::string spelled;
    for (const std::string& letter : Platform::Utf8::Split(word)) {
        std::string wanted = Platform::Culture::ToLower(letter);
        bool found = false;
        for (size_t i = 0; i < wheel.size() && !found; ++i) {
            if (used[i] || Platform::Culture::ToLower(wheel[i]) != wanted) continue;
            used[i] = found = true;
            spelled += wheel[i];
        }
        if (!found) return "";
    }
    return spelled;
}

std::string CatalogueSolver::PlayLevel(GameController& game, PackInfo& pack, CategoryInfo& category, LevelData& level,
                                       std::set<int>& completedNumbers) {
    if (!level.ParseError().empty()) return "not a level file: " + level.ParseError();
    if (level.Words().empty()) return "no words";
    game.StartLevel(pack, category, level);
    const std::shared_ptr<ActiveLevel> active = game.CurrentActiveLevel();
    // If another level were active, the words below would go to the wrong board.
    if (!active || active->levelData != &level) return "the level does not start";
    LevelSaveData& record = *active->levelSaveData;
    // Read before any word is spelled, because playing the level is expected to set it.
    const bool completedBefore = record.completed;
    // Forgets an earlier completion with this number, so that only a line logged from here on
    // counts.
    completedNumbers.erase(level.GameLevelNumber);
    for (const WordData& word : level.Words()) {
        if (completedNumbers.count(level.GameLevelNumber)) break;  // crossings finished the board
        // Looked up afresh for each word, as the record can grow while the level is played.
        bool found = false;
        for (const std::string& w : record.foundWords) found = found || w == word.Word();
        if (found) continue;  // filled in by the words crossing it
        std::string spelled = SpellFromLetters(word.Word(), level.Letters());
        if (spelled.empty())
            return "\"" + word.Word() + "\" cannot be spelled from the letters \"" + level.Letters() + "\"";
        game.OnWordSelected(spelled);
    }
    const bool logged = completedNumbers.count(level.GameLevelNumber) > 0;
    // Tested before completion, so that a shared record is named as the cause whatever else went
    // wrong.
    if (completedBefore) return "shares its saved record with an earlier level (the id is used twice)";
    if (!record.completed || !logged)
        return std::string("does not complete after every word is spelled (") +
               (record.completed ? "completed" : "not marked completed") + ", " +
               (logged ? "completion logged" : "no completion logged") + ")";
    return "";
}

// The sink keeps a reference to `completed`, so the set must live until the sink is replaced.
void CatalogueSolver::CountCompletedLevels(std::set<int>& completed) {
    Engine::Log::SetSink([&completed](Engine::LogLevel level, std::string_view line) {
        constexpr std::string_view prefix = "[GameController] Level ";
        constexpr std::string_view suffix = " complete";
        if (line.starts_with(prefix) && line.ends_with(suffix)) {
            // The number is what lies between prefix and suffix: a line of 34 characters less 23
            // and 9 leaves 2, as in "12".
            std::string number(line.substr(prefix.size(), line.size() - prefix.size() - suffix.size()));
            completed.insert(std::atoi(number.c_str()));
        }
        if (level != Engine::LogLevel::Info)
            std::fprintf(stderr, "%s %.*s\n", Engine::ToString(level), int(line.size()), line.data());
    });
}

CatalogueSolver::Outcome CatalogueSolver::Run() const {
    Outcome outcome;
    // Completion lines are counted; warnings and errors still reach the terminal.
    std::set<int> completedNumbers;
    CountCompletedLevels(completedNumbers);

    Engine::SceneObject& object = Engine::SceneObject::Create("game");
    // Kept inactive while the catalogue is applied, so the object becomes active only with its
    // packs in place.
    object.SetActive(false);
    GameController& game = object.AddComponent<GameController>();
    if (!CatalogueFile::Apply(Engine::TextAsset(cataloguePath), game)) {
        outcome.problems.push_back(cataloguePath + ": the catalogue cannot be read");
        Engine::Log::SetSink(nullptr);
        return outcome;
    }
    game.wordFile = {};  // only board words are spelled: the extra-word dictionary is not needed
    object.SetActive(true);

    for (size_t p = 0; p < game.packInfos.size(); ++p) {
        PackInfo& pack = game.packInfos[p];
        for (size_t c = 0; c < pack.categoryInfos.size(); ++c) {
            CategoryInfo& category = pack.categoryInfos[c];
            for (size_t l = 0; l < category.LevelDatas.size(); ++l) {
                LevelData& level = *category.LevelDatas[l];
                ++outcome.levels;
                // levelFiles and LevelDatas are read with the same index, so they must run in
                // step.
                std::string where = category.levelFiles[l].Path() + " (level " + std::to_string(level.GameLevelNumber) +
                                    ", \"" + level.Id() + "\")";
                auto problem = [&](const std::string& what) { outcome.problems.push_back(where + ": " + what); };
                const std::string what = PlayLevel(game, pack, category, level, completedNumbers);
                if (what.empty())
                    ++outcome.solved;
                else
                    problem(what);
            }
        }
    }
    // Passed also refuses a run without levels; this line gives the reason.
    if (outcome.levels == 0) outcome.problems.push_back(cataloguePath + ": the catalogue holds no levels");
    Engine::World::Current().DestroyImmediate(object);
    // The sink refers to the local set above, so it must go before this function returns.
    Engine::Log::SetSink(nullptr);
    return outcome;
}

}  // namespace Lexiweave
