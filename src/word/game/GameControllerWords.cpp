// GameController: word checking, filling the board and level completion.

#include <cmath>

#include "engine/core/Log.h"
#include "platform/AdvertsService.h"
#include "platform/RatePrompt.h"
#include "platform/PopupService.h"
#include "platform/Culture.h"
#include "platform/SoundService.h"
#include "platform/Utf8Letters.h"
#include "word/field/ExtraWords.h"
#include "word/field/LevelCelebration.h"
#include "word/field/SelectedLetters.h"
#include "word/field/WordBoard.h"
#include "word/game/GameController.h"
#include "word/game/GameControllerSupport.h"
#include "word/model/LevelCompleteValues.h"
#include "word/model/LevelBoard.h"
#include "word/model/LevelData.h"
#include "word/model/Counters.h"
#include "word/model/LevelSaveData.h"
#include "word/model/LoadExtraWordsWorker.h"
#include "word/model/WordSet.h"
#include "platform/Vibration.h"

namespace Lexiweave {
namespace {
using namespace GameControllerSupport;
}  // namespace

void GameController::OnSelectedLettersUpdated(const std::string& letters) {
    SelectedLetters* display = selectedLetters.Get();
    if (!display || !currentActiveLevel_) return;
    display->SetSelectedLetters(letters, currentActiveLevel_->packInfo->color);
}

// While allWords_ is null no word counts as extra. The lookup is in lower case, whereas foundWords
// and the level's words are compared exactly as selected.
bool GameController::IsExtraWord(const std::string& word) const {
    return allWords_ && allWords_->Contains(Platform::Culture::ToLower(word));
}

void GameController::OnWordSelected(const std::string& word) {
    if (!currentActiveLevel_ || !levelBoard_) return;
    // Completion may start another level: the level and its board stay alive to the end.
    std::shared_ptr<ActiveLevel> keep = currentActiveLevel_;
    std::shared_ptr<LevelBoard> rules = levelBoard_;
    const WordOutcome outcome = rules->EnterWord(word, IsExtraWord(word));
    SelectedLetters* display = selectedLetters.Get();
    switch (outcome.kind) {
    case WordOutcome::Kind::AlreadyFound:
        if (display) display->SetAlreadyFound();
        if (outcome.word) {
            if (WordBoard* board = BoardFor(*keep)) board->ShakeWord(*outcome.word);
        } else if (ExtraWords* badge = extraWords.Get()) {
            badge->Shake();
        }
        PlaySound("word-already-found");
        break;
    case WordOutcome::Kind::BoardWord:
        // Before the word is placed: the level's completion, if it comes of it, buzzes longer after it.
        Platform::Vibration::Pulse(Platform::Buzz::WordFound);
        onBoardWordSpelled.Invoke();
        FoundWord(*keep, outcome);
        if (display) display->SetCorrect();
        PlaySound("word-correct");
        break;
    case WordOutcome::Kind::ExtraWord:
        FoundExtraWord(*keep, word);
        if (display) {
            if (ExtraWords* badge = extraWords.Get())
                display->SetExtraWord(badge->RectT());
            else
                display->SetWrong();
        }
        PlaySound("word-extra");
        break;
    case WordOutcome::Kind::Invalid:
        if (display) display->SetWrong();
        PlaySound("word-invalid");
        break;
    }
}

std::vector<std::string> GameController::ExtraWordsInCurrentLevel() const {
    std::vector<std::string> extra;
    const ActiveLevel* level = currentActiveLevel_.get();
    if (!level || !level->levelData || !level->levelSaveData) return extra;
    for (const std::string& word : level->levelSaveData->foundWords)
        if (!level->levelData->GetLevelWordData(word)) extra.push_back(word);
    return extra;
}

void GameController::FoundExtraWord(ActiveLevel& level, const std::string& word) {
    RequestSave();
    if (ExtraWords* badge = extraWords.Get()) badge->SetNumExtraWordsFound(level.levelSaveData->extraWords);
    onExtraWordFound.Invoke(word);
}

void GameController::FoundWord(ActiveLevel& level, const WordOutcome& outcome) {
    RequestSave();
    for (const WordReveal& reveal : outcome.revealed) ShowWordOnBoard(level, reveal);
    if (outcome.completesLevel) CompleteLevel(level);
}

void GameController::ShowWordOnBoard(ActiveLevel& level, const WordReveal& reveal) {
    WordBoard* board = BoardFor(level);
    if (!board) return;
    board->ShowWord(*reveal.word);
    PayBoardCoins(*board, *reveal.word, reveal.coinLetters);
}

void GameController::PayBoardCoins(WordBoard& board, const WordData& word, const std::vector<int>& letters) {
    if (letters.empty()) return;
    int from = coins_;
    GiveCoins(int(letters.size()), true);
    board.FlyCoins(word, letters, from, coins_);
}

// Letter count times the rounded square root of the level number: 6 letters at level 10 give 6 * 3
// = 18 points, while at level 6 the root 2.45 rounds to 2 and gives 12.
int GameController::CalculateGamePointsAwardedForLevel(const ActiveLevel& level) const {
    int letters = int(Platform::Utf8::Length(level.levelData->Letters()));
    float root = std::sqrt(float(level.levelData->GameLevelNumber));
    return letters * int(std::lround(root));
}

void GameController::CompleteLevel(ActiveLevel& level) {
    LevelData& data = *level.levelData;
    LevelSaveData& record = *level.levelSaveData;
    Engine::Log::Info("[GameController] Level " + std::to_string(data.GameLevelNumber) + " complete");
    Platform::Vibration::Pulse(Platform::Buzz::LevelComplete);
    bool wasCompleted = record.completed;
    int extraCount = record.extraWords;
    record.completed = true;
    completedIn_.erase(level.categoryInfo);  // counted again when next asked for
    record.Reset(data);
    int pointsBefore = gamePoints_;
    int points = 0, categoryCoins = 0, coinsFrom = 0, coinsTo = 0, extraFrom = 0, extraTo = 0;
    if (wasCompleted) {
        extraCount = 0;
    } else {
        if (Platform::AdvertsService* adverts = Platform::AdvertsService::Instance())
            adverts->ReportMilestone(Platform::AdvertMilestone::WordLevelCompleted);
        // A level completed for the first time is the word game's win: the moment to ask for a rating.
        if (Platform::RatePrompt* prompt = Platform::RatePrompt::Instance()) prompt->NoteWin();
        // What the popup counts up by: no more than the points reach.
        gamePoints_ = Counters::Add(gamePoints_, CalculateGamePointsAwardedForLevel(level));
        points = gamePoints_ - pointsBefore;
        if (IsCategoryCompleted(*level.categoryInfo)) {
            categoryCoins = level.categoryInfo->coinsAwarded;
            coinsFrom = coins_;
            coins_ = Counters::Add(coins_, int64_t(categoryCoins) * coinsMultiplier);
            coinsTo = coins_;
        }
        if (extraCount > 0) {
            extraFrom = coins_;
            coins_ = Counters::Add(coins_, int64_t(extraCount) * coinsMultiplier);
            extraTo = coins_;
        } else {
            extraCount = 0;
        }
    }
    bool isLast = IsLastLevel(data);
    LevelCompleteValues shown{currentActiveLevel_ && currentActiveLevel_.get() == &level
                                  ? currentActiveLevel_
                                  : std::make_shared<ActiveLevel>(level),
                              wasCompleted, pointsBefore, points, categoryCoins, coinsFrom, coinsTo,
                              extraCount, extraFrom, extraTo, isLast};
    if (LevelCelebration* burst = celebration.Get())
        burst->Play(level.packInfo ? level.packInfo->color : Engine::Color::White());
    if (IsOutsideCatalogue(data) && onOutsideLevelCompleted) {
        onOutsideLevelCompleted(shown.ToPopupValues());
    } else {
        StartRoutine(ShowLevelCompletePopup(shown.ToPopupValues()));
    }
    SetNextLevelIndices();
    RequestSave();
    onLevelCompleted.Invoke(data, !wasCompleted);
}

Engine::Routine GameController::ShowLevelCompletePopup(Platform::PopupValues popupInData) {
    co_await Engine::WaitSeconds(0.5);
    // The level's celebration plays to its end first: the popup would cover it.
    // (The routine stops with this controller, so the condition may read its members.)
    if (celebration.Get() && celebration->IsPlaying())
        co_await Engine::WaitUntil([this] { return !celebration.Get() || !celebration->IsPlaying(); });
    Platform::PopupService* popups = Platform::PopupService::Instance();
    if (!popups) co_return;
    popups->Show("level_complete", std::move(popupInData),
                 [this](bool cancelled, const Platform::PopupValues& outData) { OnLevelCompletePopupClosed(cancelled, outData); });
}

}  // namespace Lexiweave
