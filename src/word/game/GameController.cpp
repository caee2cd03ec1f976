// GameController: set-up, catalogue numbering, progression and level starts.
// Word checking, hints and saved progress live in the GameController*.cpp
// files beside this one.

#include "word/game/GameController.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "platform/AdvertsService.h"
#include "platform/RatePrompt.h"
#include "platform/ScreenService.h"
#include "word/field/CoinController.h"
#include "word/field/ExtraWords.h"
#include "word/field/LetterWheel.h"
#include "word/field/WordBoard.h"
#include "word/game/CatalogueLevels.h"
#include "word/menus/UIController.h"
#include "word/model/Counters.h"
#include "word/model/LevelBoard.h"
#include "word/model/LevelData.h"
#include "word/model/LevelIdScan.h"
#include "word/model/LevelSaveData.h"
#include "word/model/LoadExtraWordsWorker.h"
#include "word/model/WordSet.h"

namespace Lexiweave {

GameController::GameController() = default;
GameController::~GameController() = default;

// The order matters: the levels must exist and the save must be read before SetNextLevelIndices,
// which walks the levels and asks the records which are completed.
void GameController::Awake() {
    SetInstance();
    if (Platform::SaveRegistry* registry = Platform::SaveRegistry::Instance()) registry->Register(*this);
    if (WordBoard* grid = wordBoardGrid.Get()) {
        grid->Initialize();
        // Both boards report to the same handler, since a level start sets up one and clears the
        // other.
        grid->OnWordBoardCellClicked.AddListener([this](int row, int col) { OnWordGridCellClicked(row, col); });
    }
    if (WordBoard* list = wordBoardList.Get()) {
        list->Initialize();
        list->OnWordBoardCellClicked.AddListener([this](int row, int col) { OnWordGridCellClicked(row, col); });
    }
    if (LetterWheel* wheel = letterWheel.Get()) {
        wheel->Initialize();
        wheel->OnWordSelected.AddListener([this](const std::string& word) { OnWordSelected(word); });
        wheel->OnSelectedLettersUpdated.AddListener([this](const std::string& letters) { OnSelectedLettersUpdated(letters); });
    }
    if (!catalogueLevelsMade) CreateCategoryLevelDatas();
    // The flag covers a single wake; cleared, it makes a later one build the levels here.
    catalogueLevelsMade = false;
    if (!LoadSave()) coins_ = coinsToStart;
    if (CoinController* counter = CoinController::Instance()) counter->SetCoinsText(coins_);
    LoadWordFile();
    SetNextLevelIndices();
}

void GameController::OnDestroy() {
    if (Platform::SaveRegistry* registry = Platform::SaveRegistry::Instance()) registry->Unregister(*this);
    LevelRecords::Release(std::move(levelRecords_));
    // The loader thread works on the worker this controller owns: wait for it
    // (one pass over the file) so no thread outlives the memory it uses.
    if (loaderThread_.joinable()) loaderThread_.join();
}

void GameController::CreateCategoryLevelDatas() { MakeCatalogueLevels(packInfos); }

// Negative indices are refused before the casts to size_t, where -1 would become a huge number. An
// index out of range gives null, never a neighbouring level.
LevelData* GameController::GetLevelData(int packIndex, int categoryIndex, int levelIndex) const {
    if (packIndex < 0 || categoryIndex < 0 || levelIndex < 0) return nullptr;
    if (size_t(packIndex) >= packInfos.size()) return nullptr;
    const PackInfo& pack = packInfos[size_t(packIndex)];
    if (size_t(categoryIndex) >= pack.categoryInfos.size()) return nullptr;
    const CategoryInfo& category = pack.categoryInfos[size_t(categoryIndex)];
    if (size_t(levelIndex) >= category.LevelDatas.size()) return nullptr;
    return category.LevelDatas[size_t(levelIndex)].get();
}

LevelSaveData* GameController::GetLevelSaveData(const std::string& levelId) const { return levelRecords_.Find(levelId); }

void GameController::StoreLevelSaveData(const std::string& levelId, std::unique_ptr<LevelSaveData> record) {
    levelRecords_.Store(levelId, std::move(record));
}

// Stops at the first level that is neither completed nor known to be unplayable, leaving the three
// indices on it. The isLoaded test comes before IsPlayable because asking for the words would read
// the level's file.
void GameController::SetNextLevelIndices() {
    nextPackIndex_ = nextCategoryIndex_ = nextLevelIndex_ = 0;
    for (size_t p = 0; p < packInfos.size(); ++p) {
        nextPackIndex_ = int(p);
        PackInfo& pack = packInfos[p];
        for (size_t c = 0; c < pack.categoryInfos.size(); ++c) {
            nextCategoryIndex_ = int(c);
            CategoryInfo& category = pack.categoryInfos[c];
            for (size_t l = 0; l < category.LevelDatas.size(); ++l) {
                LevelData& level = *category.LevelDatas[l];
                nextLevelIndex_ = int(l);
                // A level found to be unwinnable would stay the next level forever. Whether
                // it is is learnt when its file is first needed (at its start, say), not here.
                if (!levelRecords_.IsCompleted(level.ProgressId()) && (!level.isLoaded || IsPlayable(level))) return;
            }
        }
    }
    lastLevelCompleted_ = true;
    // One past the last level: after a final category of 20 levels the index goes from 19 to 20,
    // for which GetLevelData answers null.
    nextLevelIndex_ += 1;
}

// The overloads narrow down step by step: indices, then pack and category, then the level itself,
// and last the shared ActiveLevel that the boards are set up from. Indices out of range start
// nothing.
void GameController::StartLevel(int packIndex, int categoryIndex, int levelIndex) {
    if (packIndex < 0 || categoryIndex < 0 || size_t(packIndex) >= packInfos.size()) return;
    PackInfo& pack = packInfos[size_t(packIndex)];
    if (size_t(categoryIndex) >= pack.categoryInfos.size()) return;
    StartLevel(pack, pack.categoryInfos[size_t(categoryIndex)], levelIndex);
}

void GameController::StartLevel(PackInfo& packInfo, CategoryInfo& categoryInfo, int levelIndex) {
    if (levelIndex < 0 || size_t(levelIndex) >= categoryInfo.LevelDatas.size()) return;
    StartLevel(packInfo, categoryInfo, *categoryInfo.LevelDatas[size_t(levelIndex)]);
}

void GameController::StartLevel(PackInfo& packInfo, CategoryInfo& categoryInfo, LevelData& levelData) {
    if (!IsPlayable(levelData)) {
        // Found out now, as its file is read: the next level moves past it, and the
        // first level after it that can be played starts instead.
        SetNextLevelIndices();
        // Only a starting point for the search below; it never becomes the active level and so
        // needs no record.
        ActiveLevel at;
        at.packInfo = &packInfo;
        at.categoryInfo = &categoryInfo;
        at.levelData = &levelData;
        PackInfo* pack = nullptr;
        CategoryInfo* category = nullptr;
        int levelIndex = 0;
        if (LevelData* next = GetNextPlayableLevel(at, pack, category, levelIndex)) {
            // This goes one call deep at most, because the search returns only levels that have
            // passed IsPlayable.
            StartLevel(*pack, *category, *next);
        } else {
            if (Platform::ScreenService* screens = Platform::ScreenService::Instance()) screens->Home();
            if (UIController* ui = UIController::Instance()) ui->UpdateUI();
        }
        return;
    }
    auto level = std::make_shared<ActiveLevel>();
    level->packInfo = &packInfo;
    level->categoryInfo = &categoryInfo;
    level->levelData = &levelData;
    // Records of play are kept under Id(), while completion is asked for by ProgressId(); the two
    // must not be swapped.
    LevelSaveData* record = GetLevelSaveData(levelData.Id());
    // Taken before a missing record is made, or every level would look begun to the advert
    // placement.
    const bool begunBefore = record != nullptr;
    if (!record) {
        auto fresh = std::make_unique<LevelSaveData>(levelData);
        // The plain pointer is taken before the move, which leaves `fresh` empty.
        record = fresh.get();
        StoreLevelSaveData(levelData.Id(), std::move(fresh));
    }
    level->levelSaveData = record;
    // With numLevelsTillAd at 3, a shown advert sets the counter to 3 and the step below makes it
    // 2; the next two starts bring it to 0 and the one after asks again, so every third start. If
    // no advert was shown the counter is not refilled, and the next start tries again.
    if (numLevelsTillAdShows_ <= 0) {
        Platform::AdvertsService* adverts = Platform::AdvertsService::Instance();
        Platform::InterstitialPlacement placement{Platform::InterstitialPlacement::Kind::WordLevelStart, begunBefore};
        if (adverts && adverts->ShowInterstitialAd(placement)) numLevelsTillAdShows_ = numLevelsTillAd;
    }
    numLevelsTillAdShows_ = Counters::Add(numLevelsTillAdShows_, -1);
    StartLevel(std::move(level));
}

// Every start ends here, from the catalogue or not. The record is fitted to the level first,
// because the LevelBoard, the word board and the badge are all set up from it and would otherwise
// hold what the fitting replaces. The UI hears of the level last, when all of them are ready.
void GameController::StartLevel(std::shared_ptr<ActiveLevel> level) {
    currentActiveLevel_ = level;
    LevelData& data = *level->levelData;
    FitRecordToBoard(data, *level->levelSaveData);
    levelBoard_ = std::make_shared<LevelBoard>(data, *level->levelSaveData);
    if (data.LevelType() == LevelData::Type::List) {
        if (WordBoard* list = wordBoardList.Get()) list->Setup(*level);
        if (WordBoard* grid = wordBoardGrid.Get()) grid->Clear();
    } else if (data.LevelType() == LevelData::Type::Grid) {
        if (WordBoard* grid = wordBoardGrid.Get()) grid->Setup(*level);
        if (WordBoard* list = wordBoardList.Get()) list->Clear();
    }
    if (ExtraWords* badge = extraWords.Get()) badge->SetNumExtraWordsFound(level->levelSaveData->extraWords);
    if (LetterWheel* wheel = letterWheel.Get()) wheel->Setup(*level);
    if (UIController* ui = UIController::Instance()) ui->OnNewLevelStarted();
}

// FitTo does the fitting; the switch only picks the warning, and a record that fits passes
// silently.
void GameController::FitRecordToBoard(LevelData& data, LevelSaveData& record) {
    switch (record.FitTo(data)) {
    case LevelSaveData::Fit::Fitted:
        return;
    case LevelSaveData::Fit::Rebuilt:
        Engine::Log::Warning("[GameController] The saved progress of level " + Engine::Log::Echo(data.Id()) +
                             " does not fit its board; its letter grid is rebuilt from the board and the words found");
        break;
    case LevelSaveData::Fit::MadeForAnotherBoard:
        Engine::Log::Warning("[GameController] The saved progress of level " + Engine::Log::Echo(data.Id()) +
                             " was made for another board; the level starts again, its completion and extra words kept");
        break;
    }
}

bool GameController::IsOutsideCatalogue(const LevelData& levelData) { return levelData.PackIndex < 0; }

void GameController::StartLevelOutsideCatalogue(PackInfo& packInfo, CategoryInfo& categoryInfo, LevelData& levelData,
                                                LevelSaveData& record) {
    // Sets the mark that IsOutsideCatalogue reads, so GetNextLevel cannot take the level for one
    // of the catalogue's.
    if (levelData.PackIndex >= 0) levelData.PackIndex = -1;
    auto level = std::make_shared<ActiveLevel>();
    level->packInfo = &packInfo;
    level->categoryInfo = &categoryInfo;
    level->levelData = &levelData;
    // The record stays the caller's and does not enter levelRecords_. The active level holds plain
    // pointers to it, the level and both infos, so the caller must keep all four alive while it is
    // in play.
    level->levelSaveData = &record;
    StartLevel(std::move(level));
}

// Finds the next position by number alone and does not ask whether that level can be played, as
// GetNextPlayableLevel does. The pack and category are written even when the answer is false, so
// callers must go by the result.
bool GameController::GetNextLevel(const ActiveLevel& level, PackInfo*& packInfo, CategoryInfo*& categoryInfo,
                                  int& levelIndex) {
    packInfo = level.packInfo;
    categoryInfo = level.categoryInfo;
    if (IsOutsideCatalogue(*level.levelData)) return false;  // such a level leads nowhere in the catalogue
    int p = 0, c = 0;
    // Pack and category are matched by address, so the level must point into packInfos itself, not
    // at copies.
    for (size_t i = 0; i < packInfos.size(); ++i)
        if (&packInfos[i] == packInfo) p = int(i);
    for (size_t i = 0; i < packInfo->categoryInfos.size(); ++i)
        if (&packInfo->categoryInfos[i] == categoryInfo) c = int(i);
    // The level's number in its category serves directly as the index of the one after it. In a
    // category of 20 files, number 5 leads to index 5, while number 20 is past the end and leads
    // to index 0 of the next category, or of the next pack after the last category.
    levelIndex = level.levelData->CategoryLevelNumber;
    if (size_t(levelIndex) >= categoryInfo->levelFiles.size()) {
        levelIndex = 0;
        c += 1;
        if (size_t(c) >= packInfos[size_t(p)].categoryInfos.size()) {
            p += 1;
            c = 0;
            if (size_t(p) >= packInfos.size()) return false;
        }
    }
    packInfo = &packInfos[size_t(p)];
    if (size_t(c) >= packInfo->categoryInfos.size()) return false;  // a pack without categories
    categoryInfo = &packInfo->categoryInfos[size_t(c)];
    return true;
}

// Having words is the whole test. It is asked often for the same level, so reportedUnplayable_
// remembers by address which ones were logged and each gets one warning.
bool GameController::IsPlayable(LevelData& levelData) {
    if (!levelData.Words().empty()) return true;
    if (std::find(reportedUnplayable_.begin(), reportedUnplayable_.end(), &levelData) == reportedUnplayable_.end()) {
        reportedUnplayable_.push_back(&levelData);
        Engine::Log::Warning("[GameController] Level " + std::to_string(levelData.GameLevelNumber) + " (" +
                             levelData.Description() + ") has no words and cannot be played; it is passed over");
    }
    return false;
}

// Walks the catalogue in order; `past` turns true at the given level, which is itself skipped, and
// the first playable level after it is the answer. A level that is not in the catalogue never sets
// `past`, so the result is null. The outputs are written only on success.
LevelData* GameController::GetNextPlayableLevel(const ActiveLevel& level, PackInfo*& packInfo,
                                                CategoryInfo*& categoryInfo, int& levelIndex) {
    if (!level.levelData) return nullptr;
    bool past = false;
    for (PackInfo& pack : packInfos)
        for (CategoryInfo& category : pack.categoryInfos)
            for (size_t l = 0; l < category.LevelDatas.size(); ++l) {
                LevelData& candidate = *category.LevelDatas[l];
                if (!past) {
                    past = &candidate == level.levelData;
                    continue;
                }
                // Candidates are tested one at a time up to the first hit, so later levels' files
                // are not asked for.
                if (!IsPlayable(candidate)) continue;
                packInfo = &pack;
                categoryInfo = &category;
                levelIndex = int(l);
                return &candidate;
            }
    return nullptr;
}

// Answers 0 when no playable level follows in the catalogue. A level from outside finds no
// successor either, so the loops tell the two cases apart: outside level 120 gives 121.
int GameController::NextLevelNumberAfter(const ActiveLevel& level) {
    if (!level.levelData) return 0;
    PackInfo* pack = nullptr;
    CategoryInfo* category = nullptr;
    int levelIndex = 0;
    if (LevelData* next = GetNextPlayableLevel(level, pack, category, levelIndex)) return next->GameLevelNumber;
    // A level from outside the catalogue: the numbering's next.
    for (const PackInfo& p : packInfos)
        for (const CategoryInfo& c : p.categoryInfos)
            for (const auto& l : c.LevelDatas)
                if (l.get() == level.levelData) return 0;
    return level.levelData->GameLevelNumber + 1;
}

void GameController::PlayNextLevel(const ActiveLevel& level) {
    PackInfo* pack = nullptr;
    CategoryInfo* category = nullptr;
    int levelIndex = 0;
    // With nothing left to play, the player goes to the home screen and the UI is refreshed
    // instead.
    if (GetNextPlayableLevel(level, pack, category, levelIndex)) {
        StartLevel(*pack, *category, levelIndex);
        return;
    }
    if (Platform::ScreenService* screens = Platform::ScreenService::Instance()) screens->Home();
    if (UIController* ui = UIController::Instance()) ui->UpdateUI();
}

void GameController::OnLevelCompletePopupClosed(bool cancelled, const Platform::PopupValues& outData) {
    // The word game is Romanian whatever the device speaks, and so is its prompt.
    if (Platform::RatePrompt* prompt = Platform::RatePrompt::Instance()) prompt->RequestPrompt("ro");
    // The popup must hand back exactly one value; closing it in another way counts as leaving the
    // level.
    if (cancelled || outData.size() != 1) {
        if (Platform::ScreenService* screens = Platform::ScreenService::Instance()) screens->Back();
        return;
    }
    // The pointer form of any_cast gives null for a value that is not a string, where the
    // reference form would throw. An action other than "play_next" changes nothing.
    const std::string* action = std::any_cast<std::string>(&outData[0]);
    if (action && *action == "play_next" && currentActiveLevel_) PlayNextLevel(*currentActiveLevel_);
}

bool GameController::IsLastLevel(const LevelData& levelData) const {
    // The empty case must go first, since size() - 1 would wrap round to the largest size_t. That
    // is also what a PackIndex of -1 casts to, so with this test a level from outside the
    // catalogue never matches.
    if (packInfos.empty()) return false;
    if (size_t(levelData.PackIndex) != packInfos.size() - 1) return false;
    const PackInfo& pack = packInfos.back();
    if (pack.categoryInfos.empty() || size_t(levelData.CategoryIndex) != pack.categoryInfos.size() - 1) return false;
    const CategoryInfo& category = pack.categoryInfos.back();
    return !category.LevelDatas.empty() && size_t(levelData.LevelIndex) == category.LevelDatas.size() - 1;
}

int GameController::CompletedLevelCount() const {
    int count = 0;
    for (const PackInfo& pack : packInfos)
        for (const CategoryInfo& category : pack.categoryInfos)
            for (const auto& level : category.LevelDatas)
                if (levelRecords_.IsCompleted(level->ProgressId())) ++count;
    return count;
}

// A category without levels counts as completed, since nothing in it is open.
bool GameController::IsCategoryCompleted(const CategoryInfo& categoryInfo) const {
    for (const auto& level : categoryInfo.LevelDatas)
        if (!levelRecords_.IsCompleted(level->ProgressId())) return false;
    return true;
}

int GameController::CompletedLevelsIn(const CategoryInfo& category) const {
    // try_emplace reports whether the entry is new, so the levels are counted on the first call
    // only and later calls return the stored figure. Code that completes a level must therefore
    // update or drop the entry in completedIn_.
    auto [at, counted] = completedIn_.try_emplace(&category, 0);
    if (counted)
        for (const auto& level : category.LevelDatas)
            if (levelRecords_.IsCompleted(level->ProgressId())) ++at->second;
    return at->second;
}

// Matches on ProgressId(), not Id(), and the first match in catalogue order wins. On failure all
// three outputs are set to null, so nothing from an earlier search is left in them.
bool GameController::FindInfos(const std::string& levelId, PackInfo*& packInfo, CategoryInfo*& categoryInfo,
                               LevelData*& levelData) {
    for (PackInfo& pack : packInfos)
        for (CategoryInfo& category : pack.categoryInfos)
            for (auto& level : category.LevelDatas)
                if (level->ProgressId() == levelId) {
                    packInfo = &pack;
                    categoryInfo = &category;
                    levelData = level.get();
                    return true;
                }
    packInfo = nullptr;
    categoryInfo = nullptr;
    levelData = nullptr;
    return false;
}

void GameController::Update() {
    // Asks again in each frame for as long as the flag is set.
    if (wordFileArriving_) LoadWordFile();
    // The finished list is picked up here, on the game's own thread. The loader thread is joined
    // before the worker is reset, because it runs on that worker's memory; the reset also makes
    // this block run once per load.
    if (loadExtraWordsWorker_ && loadExtraWordsWorker_->Stopped()) {
        allWords_ = loadExtraWordsWorker_->TakeWords();  // moved, not copied
        if (loaderThread_.joinable()) loaderThread_.join();  // it has finished: this does not wait
        Engine::Log::Info("[GameController] The word list is in: " + std::to_string(allWords_ ? allWords_->Size() : 0) +
                          " words");
        loadExtraWordsWorker_.reset();
    }
}

WordBoard* GameController::BoardFor(const ActiveLevel& level) const {
    // Anything that is not a list goes to the grid. The result is null when that board is not set.
    return level.levelData->LevelType() == LevelData::Type::List ? wordBoardList.Get() : wordBoardGrid.Get();
}

}  // namespace Lexiweave
