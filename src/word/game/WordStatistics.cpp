#include "word/game/WordStatistics.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "platform/Record.h"
#include "word/game/DailyController.h"
#include "word/game/GameController.h"
#include "word/model/Counters.h"
#include "word/model/LevelData.h"

namespace Lexiweave {

namespace {

// The member's keys, in the order the save writes them.
constexpr std::pair<const char*, int WordFigures::*> kFigures[] = {
    {"levels_completed", &WordFigures::levelsCompleted},
    {"words_found", &WordFigures::wordsFound},
    {"extra_words", &WordFigures::extraWords},
    {"hints_used", &WordFigures::hintsUsed},
    {"longest_daily_run", &WordFigures::longestDailyRun},
};

}  // namespace

std::optional<WordFigures> WordFigures::Read(const Platform::JsonNode& member) {
    if (!member.IsObject()) return std::nullopt;
    WordFigures figures;
    for (const auto& [key, field] : kFigures) {
        const Platform::JsonNode value = member[key];
        if (value.IsMissing()) continue;  // a figure this game did not write yet
        if (!value.IsNumber() || value.Int() < 0) return std::nullopt;
        figures.*field = Counters::Clamp(value.Int());
    }
    return figures;
}

Platform::Record WordFigures::Save() const {
    Platform::Record root;
    for (const auto& [key, field] : kFigures) root.Add(key, this->*field);
    return root;
}

void WordStatistics::Awake() {
    Platform::SaveRegistry* registry = Platform::SaveRegistry::Instance();
    if (!registry) return;
    registry->Register(*this);
    const std::optional<Platform::JsonNode> saved = registry->GetSaveData(saveId);
    if (saved) {
        if (std::optional<WordFigures> figures = WordFigures::Read(*saved)) {
            figures_ = *figures;
            return;
        }
        Engine::Log::Warning("[WordStatistics] The saved statistics " + Engine::Log::Echo(saved->Dump()) +
                             " cannot be read; they start again from the levels completed");
    }
    figures_ = FromSave();
}

WordFigures WordStatistics::FromSave() const {
    WordFigures figures;
    if (const GameController* game = GameController::Instance()) figures.levelsCompleted = game->CompletedLevelCount();
    return figures;  // the longest daily run is at least the saved run, which Figures() adds
}

void WordStatistics::Start() {
    // The controller wakes first; listening here also finds one made later.
    GameController* game = GameController::Instance();
    if (!game) return;
    wordListener_ = game->onBoardWordSpelled.AddListener([this] { Count(&WordFigures::wordsFound); });
    extraListener_ = game->onExtraWordFound.AddListener([this](const std::string&) { Count(&WordFigures::extraWords); });
    hintListener_ = game->onHintBought.AddListener([this] { Count(&WordFigures::hintsUsed); });
    levelListener_ = game->onLevelCompleted.AddListener([this](const LevelData& level, bool firstTime) {
        // The puzzle of the day counts in its run (solved by now), not among the catalogue's levels.
        if (GameController::IsOutsideCatalogue(level))
            KeepLongestRun();
        else if (firstTime)
            Count(&WordFigures::levelsCompleted);
    });
    listening_ = true;
}

void WordStatistics::OnDestroy() {
    if (listening_)
        if (GameController* game = GameController::Instance()) {
            game->onBoardWordSpelled.RemoveListener(wordListener_);
            game->onExtraWordFound.RemoveListener(extraListener_);
            game->onHintBought.RemoveListener(hintListener_);
            game->onLevelCompleted.RemoveListener(levelListener_);
        }
    if (Platform::SaveRegistry* registry = Platform::SaveRegistry::Instance()) registry->Unregister(*this);
}

void WordStatistics::Count(int WordFigures::*figure) {
    figures_.*figure = Counters::Add(figures_.*figure, 1);
    Platform::SaveRegistry::RequestSavePoint();
}

int WordStatistics::CurrentDailyRun() const {
    const DailyController* puzzle = daily.Get();
    return puzzle ? puzzle->Streak().ShownOn(puzzle->Today().DayNumber()) : 0;
}

void WordStatistics::KeepLongestRun() {
    figures_ = Figures();
    Platform::SaveRegistry::RequestSavePoint();
}

WordFigures WordStatistics::Figures() const {
    WordFigures figures = figures_;
    // The run only grows on a day solved, and is kept until the next: the longest is at least it.
    if (const DailyController* puzzle = daily.Get())
        figures.longestDailyRun = std::max(figures.longestDailyRun, puzzle->Streak().days);
    return figures;
}

Platform::Record WordStatistics::Save() {
    figures_ = Figures();
    return figures_.Save();
}

}  // namespace Lexiweave
