// GameController: the three hints, the player-picked hint mode and coins.

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/PopupService.h"
#include "platform/SoundService.h"
#include "platform/Utf8Letters.h"
#include "word/field/CoinController.h"
#include "word/field/WordBoard.h"
#include "word/menus/UIController.h"
#include "word/game/GameController.h"
#include "word/game/GameControllerSupport.h"
#include "word/model/LevelBoard.h"
#include "word/model/LevelData.h"
#include "word/model/Counters.h"
#include "word/model/LevelSaveData.h"

namespace Lexiweave {
namespace {
using namespace GameControllerSupport;
void ShowNotEnoughCoins() {
    if (Platform::PopupService* popups = Platform::PopupService::Instance()) popups->Show("not_enough_coins");
}
void SetCoinsText(int coins) {
    if (CoinController* counter = CoinController::Instance()) counter->SetCoinsText(coins);
}
// A cell that GridCell cannot supply reads as 0, which differs from the blank that marks a letter
// still hidden. Such a cell is therefore treated as having nothing to reveal.
char16_t GridAt(LevelSaveData& record, int row, int col) {
    char16_t* cell = GridCell(record, row, col);
    return cell ? *cell : char16_t(0);
}
}  // namespace

// Uses the same GetHintIndex test as the single hint, so whenever this returns true ShowHint is
// certain to find a letter. A level without words returns false.
bool GameController::HasHiddenLetter(ActiveLevel& level) {
    for (const WordData& word : level.levelData->Words())
        if (GetHintIndex(level, word) != -1) return true;
    return false;
}

// A hint must reveal something to be worth its price: on a level with no
// hidden letter (one that cannot be played, or a board that holds none of
// its words' cells) no hint is sold.
bool GameController::HintHasNothingToReveal() {
    // Dereferences the current level without a check, so callers must test currentActiveLevel_
    // first, as the order of their || conditions does.
    if (HasHiddenLetter(*currentActiveLevel_)) return false;
    Engine::Log::Info("[GameController] No letter is left to reveal in level " +
                      std::to_string(currentActiveLevel_->levelData->GameLevelNumber) + "; no hint is charged");
    return true;
}

// The order is refuse, charge, reveal: nothing is deducted until a hidden letter and enough coins
// are confirmed. A balance equal to the price is enough, so 10 coins at a cost of 10 leave 0.
void GameController::ShowHint() {
    if (!currentActiveLevel_ || HintHasNothingToReveal()) return;
    if (coins_ < coinCostPerHint) {
        ShowNotEnoughCoins();
        return;
    }
    // The price is widened to 64 bits before it is negated, so the negation cannot overflow an
    // int.
    coins_ = Counters::Add(coins_, -int64_t(coinCostPerHint));
    SetCoinsText(coins_);
    RequestSave();
    onHintBought.Invoke();
    // Revealing the last letter completes the level, which may replace currentActiveLevel_. This
    // extra share keeps the level alive until the reveal has returned.
    std::shared_ptr<ActiveLevel> keep = currentActiveLevel_;
    ShowHint(*keep);
    PlaySound("hint-used");
}

// The price is flat: it is charged in full even when fewer than numToShowForMultiHint letters are
// still hidden.
void GameController::ShowMultiHint() {
    if (!currentActiveLevel_ || HintHasNothingToReveal()) return;
    if (coins_ < coinCostPerMultiHint) {
        ShowNotEnoughCoins();
        return;
    }
    coins_ = Counters::Add(coins_, -int64_t(coinCostPerMultiHint));
    SetCoinsText(coins_);
    RequestSave();
    onHintBought.Invoke();
    std::shared_ptr<ActiveLevel> keep = currentActiveLevel_;
    ShowMultiHint(*keep, numToShowForMultiHint);
    PlaySound("hint-used");
}

// Returns the first letter of the word that a hint can still reveal, or -1. The search starts at
// the first unset hint flag and, on a grid, moves on past cells already filled by crossing words.
// With flags 1,0,0,0,0 and the second cell filled by a crossing word, a grid gives index 2 and a
// list gives 1.
int GameController::GetHintIndex(ActiveLevel& level, const WordData& levelWordData) {
    LevelSaveData& record = *level.levelSaveData;
    if (Contains(record.foundWords, levelWordData.Word())) return -1;
    int length = int(Platform::Utf8::Length(levelWordData.Word()));
    int i = 0;
    if (std::vector<bool>* flags = record.HintIndicesFor(levelWordData.Word())) {
        i = int(flags->size());
        for (size_t k = 0; k < flags->size(); ++k)
            if (!(*flags)[k]) {
                i = int(k);
                break;
            }
        if (i == int(flags->size())) return -1;
    }
    if (level.levelData->LevelType() == LevelData::Type::Grid) {
        while (i < length) {
            int row = levelWordData.CellRow(i), col = levelWordData.CellCol(i);
            if (GridAt(record, row, col) == u' ') break;
            ++i;
        }
    }
    return i < length ? i : -1;
}

// Picks the word whose next hidden letter stands earliest. The strict comparison lets the earlier
// word win a tie: indices 2, 0, 0 choose the second word.
void GameController::ShowHint(ActiveLevel& level) {
    const WordData* best = nullptr;
    int bestIndex = -1;
    for (const WordData& word : level.levelData->Words()) {
        int index = GetHintIndex(level, word);
        if (index != -1 && (bestIndex == -1 || index < bestIndex)) {
            best = &word;
            bestIndex = index;
        }
    }
    if (best) ShowLetterForHint(level, *best, bestIndex);
}

void GameController::ShowMultiHint(ActiveLevel& level, int numberOfHints) {
    if (level.levelData->LevelType() == LevelData::Type::List)
        ShowMultiHintForList(level, numberOfHints);
    else if (level.levelData->LevelType() == LevelData::Type::Grid)
        ShowMultiHintForGrid(level, numberOfHints);
}

void GameController::ShowMultiHintForGrid(ActiveLevel& level, int numberOfHints) {
    // Blank cells are gathered once, and each one drawn is removed, so no cell is picked twice.
    // With 3 blanks and 5 hints asked for, the loop stops after 3 draws.
    std::vector<std::pair<int, int>> candidates;
    const auto& grid = level.levelSaveData->characterGrid;
    for (size_t r = 0; r < grid.size(); ++r)
        for (size_t c = 0; c < grid[r].size(); ++c)
            if (grid[r][c] == u' ') candidates.emplace_back(int(r), int(c));
    for (int n = 0; n < numberOfHints && !candidates.empty(); ++n) {
        int k = Engine::Random::Range(0, int(candidates.size()));
        auto [row, col] = candidates[size_t(k)];
        candidates.erase(candidates.begin() + k);
        int letterIndex = 0;
        if (const WordData* word = level.levelData->GetLevelWordData(row, col, letterIndex))
            ShowLetterForHint(level, *word, letterIndex);
    }
}

// Draws a word first and then one of its hidden letters, so short and long words have the same
// chance. With even draws, a word missing one letter and a word missing four are each picked half
// the time.
void GameController::ShowMultiHintForList(ActiveLevel& level, int numberOfHints) {
    struct Candidate {
        const WordData* word;
        std::vector<int> positions;
    };
    std::vector<Candidate> candidates;
    LevelSaveData& record = *level.levelSaveData;
    for (const WordData& word : level.levelData->Words()) {
        if (Contains(record.foundWords, word.Word())) continue;
        Candidate c{&word, {}};
        std::vector<bool>* flags = record.HintIndicesFor(word.Word());
        int length = int(Platform::Utf8::Length(word.Word()));
        // A letter counts as hidden when the word has no flags, when its flags are too short to
        // reach it, or when its flag is unset.
        for (int i = 0; i < length; ++i)
            if (!flags || size_t(i) >= flags->size() || !(*flags)[size_t(i)]) c.positions.push_back(i);
        if (!c.positions.empty()) candidates.push_back(std::move(c));
    }
    for (int n = 0; n < numberOfHints && !candidates.empty(); ++n) {
        int w = Engine::Random::Range(0, int(candidates.size()));
        Candidate& chosen = candidates[size_t(w)];
        int p = Engine::Random::Range(0, int(chosen.positions.size()));
        int position = chosen.positions[size_t(p)];
        // The word pointer and position are copied out because erasing the candidate below
        // invalidates the chosen reference.
        const WordData* word = chosen.word;
        chosen.positions.erase(chosen.positions.begin() + p);
        if (chosen.positions.empty()) candidates.erase(candidates.begin() + w);
        ShowLetterForHint(level, *word, position);
    }
}

// Every kind of hint ends here. It marks the letter, records any word the letter finishes, pays
// for and shows the letter, and only then checks for completion. The caller must hold a share of
// the level, since completion may replace the current one.
void GameController::ShowLetterForHint(ActiveLevel& level, const WordData& levelWordData, int letterIndex) {
    LevelSaveData& record = *level.levelSaveData;
    std::vector<bool>* flags = record.HintIndicesFor(levelWordData.Word());
    if (!flags) {
        // A saved record without flags for this word is not repaired, but the hint still needs its list.
        record.hintIndicesUsed.emplace_back(levelWordData.Word(),
                                            std::vector<bool>(Platform::Utf8::Length(levelWordData.Word()), false));
        flags = &record.hintIndicesUsed.back().second;
    }
    if (letterIndex >= 0 && size_t(letterIndex) < flags->size()) (*flags)[size_t(letterIndex)] = true;
    std::shared_ptr<LevelBoard> rules = levelBoard_;  // completion may start another level
    auto reveal = [&](const WordData& word) {
        rules->RecordFound(word);
        ShowWordOnBoard(level, rules->RevealWord(word));
    };
    if (level.levelData->LevelType() == LevelData::Type::List) {
        // On a list, a word is found by hints once all its flags are set: flags 1,1,0,1 with a
        // hint at index 2 finish it. The IsFound test stops it being recorded twice.
        bool all = true;
        for (bool f : *flags) all = all && f;
        if (all && !rules->IsFound(levelWordData.Word())) reveal(levelWordData);
    } else {
        // A letter may finish the hinted word and the crossing words through its cell.
        rules->PlaceLetter(levelWordData, letterIndex);
        if (!rules->IsFound(levelWordData.Word()) && rules->AreAllCellsFilled(levelWordData)) reveal(levelWordData);
        for (const WordData* crossing : rules->CrossingWordsCompleted(levelWordData)) reveal(*crossing);
    }
    bool paysCoin = rules->RevealLetter(levelWordData, letterIndex);
    // Without a board only the coin and the display are skipped; the rules have already taken the
    // letter, so completion is still reached.
    if (WordBoard* board = BoardFor(level)) {
        if (paysCoin && CoinController::Exists()) PayBoardCoins(*board, levelWordData, {letterIndex});
        board->ShowLetterForHint(levelWordData, letterIndex);
    }
    if (rules->IsComplete()) CompleteLevel(level);
}

// Turning the mode off comes before the checks, so it works whatever the balance. Turning it on
// needs the price in hand but takes nothing; the charge comes with the click on a letter.
void GameController::TogglePlayerSelectingHint() {
    if (!currentActiveLevel_) return;
    if (playerSelectingHint_) {
        EndPlayerSelectingHint();
        return;
    }
    if (HintHasNothingToReveal()) return;
    if (coins_ < coinCostPerTargetHint) {
        ShowNotEnoughCoins();
        return;
    }
    playerSelectingHint_ = true;
    if (UIController* ui = UIController::Instance()) ui->UpdatePlayerSelectingHint();
}

void GameController::EndPlayerSelectingHint() {
    if (!playerSelectingHint_) return;
    playerSelectingHint_ = false;
    if (UIController* ui = UIController::Instance()) ui->UpdatePlayerSelectingHint();
}

// A click that hits no hidden letter returns early, leaving the mode on and the coins untouched.
// On a list, row is the word's index and col the letter's; on a grid they address a cell.
void GameController::OnWordGridCellClicked(int row, int col) {
    if (!currentActiveLevel_ || !playerSelectingHint_) return;
    ActiveLevel& level = *currentActiveLevel_;
    LevelSaveData& record = *level.levelSaveData;
    if (level.levelData->LevelType() == LevelData::Type::List) {
        const auto& words = level.levelData->Words();
        if (row < 0 || size_t(row) >= words.size()) return;
        const WordData& word = words[size_t(row)];
        if (Contains(record.foundWords, word.Word())) return;
        std::vector<bool>* flags = record.HintIndicesFor(word.Word());
        if (col < 0 || col >= int(Platform::Utf8::Length(word.Word()))) return;
        if (flags && size_t(col) < flags->size() && (*flags)[size_t(col)]) return;
        ShowLetterForTargetHint(word, col);
    } else {
        if (GridAt(record, row, col) != u' ') return;
        int letterIndex = 0;
        if (const WordData* word = level.levelData->GetLevelWordData(row, col, letterIndex))
            ShowLetterForTargetHint(*word, letterIndex);
    }
}

void GameController::ShowLetterForTargetHint(const WordData& wordData, int letterIndex) {
    coins_ = Counters::Add(coins_, -int64_t(coinCostPerTargetHint));
    SetCoinsText(coins_);
    RequestSave();
    onHintBought.Invoke();
    // The mode ends before the letter is shown, so it is already off if that letter completes the
    // level.
    EndPlayerSelectingHint();
    std::shared_ptr<ActiveLevel> keep = currentActiveLevel_;
    ShowLetterForHint(*keep, wordData, letterIndex);
    PlaySound("hint-used");
}

// With a multiplier of 2, 15 coins add 30, or 15 when applyMultiplier is false. The product is
// taken in 64 bits so it cannot overflow. The coin counter's text is not updated here, unlike in
// the hints.
void GameController::GiveCoins(int coins, bool applyMultiplier) {
    coins_ = Counters::Add(coins_, applyMultiplier ? int64_t(coins) * coinsMultiplier : coins);
    RequestSave();
}

}  // namespace Lexiweave
