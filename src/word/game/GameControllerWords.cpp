// GameController: word checking, filling the board and level completion.

#include <cmath>

#include "engine/core/Log.h"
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
#include "word/model/LevelData.h"
#include "word/model/Counters.h"
#include "word/model/LevelSaveData.h"
#include "word/model/LoadExtraWordsWorker.h"
#include "word/model/WordSet.h"

namespace Lexiweave {
namespace {
using namespace GameControllerSupport;
}  // namespace

void GameController::OnSelectedLettersUpdated(const std::string& letters) {
    SelectedLetters* display = selectedLetters.Get();
    if (!display || !currentActiveLevel_) return;
    display->SetSelectedLetters(letters, currentActiveLevel_->packInfo->color);
}

bool GameController::IsExtraWord(const std::string& word) const {
    return allWords_ && allWords_->Contains(Platform::Culture::ToLower(word));
}

void GameController::OnWordSelected(const std::string& word) {
    if (!currentActiveLevel_) return;
    std::shared_ptr<ActiveLevel> keep = currentActiveLevel_;  // completion may start another level
    ActiveLevel& level = *keep;
    LevelSaveData& record = *level.levelSaveData;
    const WordData* levelWordData = level.levelData->GetLevelWordData(word);
    SelectedLetters* display = selectedLetters.Get();
    if (Contains(record.foundWords, word)) {
        if (display) display->SetAlreadyFound();
        if (levelWordData) {
            if (WordBoard* board = BoardFor(level)) board->ShakeWord(*levelWordData);
        } else if (ExtraWords* badge = extraWords.Get()) {
            badge->Shake();
        }
        PlaySound("word-already-found");
    } else if (levelWordData) {
        FoundWord(level, *levelWordData);
        if (display) display->SetCorrect();
        PlaySound("word-correct");
    } else if (IsExtraWord(word)) {
        FoundExtraWord(level, word);
        if (display) {
            ExtraWords* badge = extraWords.Get();
            if (badge)
                display->SetExtraWord(badge->RectT());
            else
                display->SetWrong();
        }
        PlaySound("word-extra");
    } else {
        if (display) display->SetWrong();
        PlaySound("word-invalid");
    }
}

void GameController::FoundExtraWord(ActiveLevel& level, const std::string& word) {
    LevelSaveData& record = *level.levelSaveData;
    record.extraWords = Counters::Add(record.extraWords, 1);
    record.foundWords.push_back(word);
    RequestSave();
    if (ExtraWords* badge = extraWords.Get()) badge->SetNumExtraWordsFound(record.extraWords);
    onExtraWordFound.Invoke(word);
}

void GameController::FoundWord(ActiveLevel& level, const WordData& levelWordData) {
    level.levelSaveData->foundWords.push_back(levelWordData.Word());
    RequestSave();
    if (level.levelData->LevelType() == LevelData::Type::Grid) {
        PlaceWordOnCharacterGrid(level, levelWordData);
        ShowWordsOnBoard(level, CheckForFoundWords(level, levelWordData));
    }
    ShowWordOnBoard(level, levelWordData);
    if (IsBoardComplete(level)) CompleteLevel(level);
}

void GameController::PlaceWordOnCharacterGrid(ActiveLevel& level, const WordData& levelWordData) {
    int length = int(Platform::Utf8::Length(levelWordData.Word()));
    for (int i = 0; i < length; ++i) PlaceLetterOnCharacterGrid(level, levelWordData, i);
}

void GameController::PlaceLetterOnCharacterGrid(ActiveLevel& level, const WordData& levelWordData, int letterIndex) {
    int row = levelWordData.CellRow(letterIndex), col = levelWordData.CellCol(letterIndex);
    // The record was fitted to the board at the level's start; a cell outside the grid is skipped all the same.
    if (char16_t* cell = GridCell(*level.levelSaveData, row, col))
        *cell = Platform::Utf8::Code16(Platform::Utf8::At(levelWordData.Word(), size_t(letterIndex)));
}

std::vector<const WordData*> GameController::CheckForFoundWords(ActiveLevel& level, const WordData& levelWordData) {
    std::vector<const WordData*> result;
    int length = int(Platform::Utf8::Length(levelWordData.Word()));
    for (int i = 0; i < length; ++i) {
        int row = levelWordData.CellRow(i), col = levelWordData.CellCol(i);
        const WordData* crossing = level.levelData->GetLevelWordData(!levelWordData.IsVerticalOnBoard(), row, col);
        if (crossing && !Contains(level.levelSaveData->foundWords, crossing->Word()) && CheckIsFoundWord(level, *crossing))
            result.push_back(crossing);
    }
    return result;
}

bool GameController::CheckIsFoundWord(ActiveLevel& level, const WordData& levelWordData) {
    int length = int(Platform::Utf8::Length(levelWordData.Word()));
    for (int i = 0; i < length; ++i) {
        int row = levelWordData.CellRow(i), col = levelWordData.CellCol(i);
        char16_t* cell = GridCell(*level.levelSaveData, row, col);
        if (!cell || *cell == u' ') return false;
    }
    level.levelSaveData->foundWords.push_back(levelWordData.Word());
    return true;
}

void GameController::ShowWordsOnBoard(ActiveLevel& level, const std::vector<const WordData*>& levelWordDatas) {
    for (const WordData* word : levelWordDatas) ShowWordOnBoard(level, *word);
}

void GameController::ShowWordOnBoard(ActiveLevel& level, const WordData& levelWordData) {
    if (WordBoard* board = BoardFor(level)) board->ShowWord(levelWordData);
}

bool GameController::IsBoardComplete(ActiveLevel& level) const {
    for (const WordData& word : level.levelData->Words())
        if (!Contains(level.levelSaveData->foundWords, word.Word())) return false;
    return true;
}

int GameController::CalculateGamePointsAwardedForLevel(const ActiveLevel& level) const {
    int letters = int(Platform::Utf8::Length(level.levelData->Letters()));
    float root = std::sqrt(float(level.levelData->GameLevelNumber));
    return letters * int(std::lround(root));
}

void GameController::CompleteLevel(ActiveLevel& level) {
    LevelData& data = *level.levelData;
    LevelSaveData& record = *level.levelSaveData;
    Engine::Log::Info("[GameController] Level " + std::to_string(data.GameLevelNumber) + " complete");
    bool wasCompleted = record.completed;
    int extraCount = record.extraWords;
    record.completed = true;
    record.Reset(data);
    int pointsBefore = gamePoints_;
    int points = 0, categoryCoins = 0, coinsFrom = 0, coinsTo = 0, extraFrom = 0, extraTo = 0;
    if (wasCompleted) {
        extraCount = 0;
    } else {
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
}

Engine::Routine GameController::ShowLevelCompletePopup(Platform::PopupValues popupInData) {
    co_await Engine::WaitSeconds(0.5);
    Platform::PopupService* popups = Platform::PopupService::Instance();
    if (!popups) co_return;
    popups->Show("level_complete", std::move(popupInData),
                 [this](bool cancelled, const Platform::PopupValues& outData) { OnLevelCompletePopupClosed(cancelled, outData); });
}

}  // namespace Lexiweave
