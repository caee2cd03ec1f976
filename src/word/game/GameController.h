#pragma once
// The single controller of the word puzzle: the catalogue and its numbering,
// the next level to play, level starts (with the interstitial advert
// countdown), playing the outcome of each word (the rules of the board
// are LevelBoard's) and level completion, the three hints and
// coins, saved progress through the save registry, and the hand-off of the
// extra-word dictionary loaded on a background thread.
//
// The views (boards, letter wheel, selected letters, extra-words badge, coin
// counter, menus) hold no game state: the controller pushes to them and
// listens to their notifications. Any view may be missing; its step is then
// skipped.
//
// Set-up runs when the component wakes: build its object switched off, set
// the fields (catalogue, views, settings), then switch the object on.
//
// The "level_complete" popup receives the 11 values of a LevelCompleteValues
// (word/model/LevelCompleteValues.h, which names each position). It closes
// with one std::string, "play_next" or "back".

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/SingletonComponent.h"
#include "engine/core/Event.h"
#include "platform/JsonReader.h"
#include "platform/PopupService.h"
#include "platform/SaveRegistry.h"
#include "word/model/CatalogueRecords.h"
#include "word/model/LevelRecords.h"
#include "word/model/WordGame.h"

namespace Lexiweave {

class LevelData;
class WordData;
class LevelSaveData;
class LoadExtraWordsWorker;
class WordSet;
class WordBoard;
class LetterWheel;
class SelectedLetters;
class ExtraWords;
class LevelCelebration;
class LevelBoard;
struct WordOutcome;
struct WordReveal;

class GameController : public SingletonComponent<GameController>, public Platform::Saveable, public WordGame {
public:
    GameController();
    ~GameController() override;
    std::string_view TypeName() const override { return "Lexiweave.GameController"; }

    // ---- settings authored in the scene --------------------------------------
    Engine::Handle<WordBoard> wordBoardGrid;
    Engine::Handle<WordBoard> wordBoardList;
    Engine::Handle<LetterWheel> letterWheel;
    Engine::Handle<SelectedLetters> selectedLetters;
    Engine::Handle<ExtraWords> extraWords;
    Engine::Handle<LevelCelebration> celebration;  // played at each completion, before the popup
    static constexpr const char* kSaveId = "save";
    std::string saveFileName = kSaveId;
    Engine::TextAsset wordFile;
    // The largest file read as the word list; anything larger is refused with a warning.
    static constexpr std::size_t kMaxWordFileBytes = std::size_t(64) << 20;
    int coinsToStart = 500;
    int coinsMultiplier = 1;
    int coinCostPerHint = 10;
    int coinCostPerTargetHint = 25;
    int coinCostPerMultiHint = 50;
    int numToShowForMultiHint = 5;
    int numLevelsTillAd = 3;
    bool debugDisableLocking = false;
    std::vector<PackInfo> packInfos;
    // Set when packInfos come with every category's LevelDatas made and
    // numbered (a catalogue read ahead); otherwise the controller makes them as it wakes.
    bool catalogueLevelsMade = false;

    // ---- read-only state -------------------------------------------------------
    const std::vector<PackInfo>& PackInfos() const { return packInfos; }
    std::vector<PackInfo>& PackInfos() override { return packInfos; }
    int CoinCostPerHint() const override { return coinCostPerHint; }
    int CoinCostPerTargetHint() const override { return coinCostPerTargetHint; }
    int CoinCostPerMultiHint() const override { return coinCostPerMultiHint; }
    const std::shared_ptr<ActiveLevel>& CurrentActiveLevel() const override { return currentActiveLevel_; }
    int NextPackIndex() const override { return nextPackIndex_; }
    int NextCategoryIndex() const override { return nextCategoryIndex_; }
    int NextLevelIndex() const override { return nextLevelIndex_; }
    int GamePoints() const override { return gamePoints_; }
    int Coins() const override { return coins_; }
    int NumLevelsTillAdShows() const { return numLevelsTillAdShows_; }
    bool PlayerSelectingHint() const override { return playerSelectingHint_; }
    bool LastLevelCompleted() const override { return lastLevelCompleted_; }
    bool DebugDisableLocking() const override { return false; }
    bool DictionaryLoaded() const { return allWords_ != nullptr; }

    // ---- catalogue and progression ---------------------------------------------
    void StartLevel(int packIndex, int categoryIndex, int levelIndex) override;
    void StartLevel(PackInfo& packInfo, CategoryInfo& categoryInfo, int levelIndex) override;
    void StartLevel(PackInfo& packInfo, CategoryInfo& categoryInfo, LevelData& levelData);
    LevelData* GetLevelData(int packIndex, int categoryIndex, int levelIndex) const override;
    LevelSaveData* GetLevelSaveData(const std::string& levelId) const override;
    // Counted from the records the first time a category is asked for, and
    // kept until one of its levels is completed or the save is read again:
    // the pack list asks for the categories of its page at every refill.
    int CompletedLevelsIn(const CategoryInfo& category) const override;
    int NextLevelNumberAfter(const ActiveLevel& level) override;
    void OnLevelCompletePopupClosed(bool cancelled, const Platform::PopupValues& outData);

    // ---- levels outside the catalogue (the puzzle of the day) -------------------
    // Starts a level the catalogue does not hold, on a record its caller keeps
    // and saves: the record stays out of this controller's save member and the
    // start does not count towards the advert countdown. Such a level has a
    // negative PackIndex and no next level.
    void StartLevelOutsideCatalogue(PackInfo& packInfo, CategoryInfo& categoryInfo, LevelData& levelData,
                                    LevelSaveData& record);
    static bool IsOutsideCatalogue(const LevelData& levelData);
    // When set, called with the 11 popup values instead of showing the
    // "level_complete" popup once a level outside the catalogue is completed.
    std::function<void(const Platform::PopupValues&)> onOutsideLevelCompleted;
    // Raised after each new extra word, with the word as selected.
    Engine::Event<const std::string&> onExtraWordFound;
    // The extra words found in the level being played, in the order found
    // (its found words that are not on its board); none without a level.
    std::vector<std::string> ExtraWordsInCurrentLevel() const;
    // Raised for the player's statistics, each in a frame that is already a
    // save point: a board word spelled on the wheel, a level completed (and
    // whether for the first time), a hint paid for.
    Engine::Event<> onBoardWordSpelled;
    Engine::Event<const LevelData&, bool> onLevelCompleted;
    Engine::Event<> onHintBought;
    // How many of the catalogue's levels are completed; walks the catalogue.
    int CompletedLevelCount() const;

    // ---- word checking and completion ------------------------------------------
    // The wheel's notifications: a word released, the selection grown.
    void OnWordSelected(const std::string& word);
    void OnSelectedLettersUpdated(const std::string& letters);

    // ---- hints and coins --------------------------------------------------------
    void ShowHint();
    void ShowMultiHint();
    void TogglePlayerSelectingHint();
    void EndPlayerSelectingHint();
    void OnWordGridCellClicked(int row, int col);
    void GiveCoins(int coins, bool applyMultiplier) override;

    // ---- saved progress ----------------------------------------------------------
    std::string SaveId() const override { return saveFileName; }
    // The older stand-alone save file of this controller.
    std::string SaveFilePath() const;
    Platform::Record Save() override;
    bool LoadSave();
    // The older stand-alone save file `name`, checked and listed, when it is there and has that layout.
    bool OlderSaveFile(const std::string& name, Platform::SavedFile& file) const;
    // The controller's saved record, from the scanner at its value.
    void ReadSaveData(Platform::JsonScanner& scan, const std::shared_ptr<const std::string>& text);
    // What a saved record gives: the level records and the counters.
    struct SavedProgress {
        LevelRecords records;
        int coins = 0, gamePoints = 0, levelsTillAd = 0;
    };
    // The same record read into `progress`; touches nothing else, so any thread may.
    static void ReadProgress(Platform::JsonScanner& scan, const std::shared_ptr<const std::string>& text,
                             SavedProgress& progress);
    // Starts reading the data folder's `fileName` ahead of the word game's
    // scene, this controller's record in it read by ReadProgress, for a
    // controller of the default save id to take as it wakes (see
    // Platform::SaveReadAhead). Main thread.
    static void ReadSaveAhead(const std::string& fileName);
    // A saved record that does not fit the level's board is mended (or begun again) before it meets the board.
    void FitRecordToBoard(LevelData& data, LevelSaveData& record);

    // ---- dictionary -------------------------------------------------------------
    bool IsExtraWord(const std::string& word) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // ---- catalogue steps ----------------------------------------------------------
    void StartLevel(std::shared_ptr<ActiveLevel> level);
    void SetNextLevelIndices();
    bool GetNextLevel(const ActiveLevel& level, PackInfo*& packInfo, CategoryInfo*& categoryInfo, int& levelIndex);
    // The first level after `level` in catalogue order that can be played (see
    // IsPlayable), or none; levels that cannot are passed over, keeping their numbers.
    LevelData* GetNextPlayableLevel(const ActiveLevel& level, PackInfo*& packInfo, CategoryInfo*& categoryInfo,
                                    int& levelIndex);
    void PlayNextLevel(const ActiveLevel& level);
    // A level that can be won: its file was read and parsed and holds words.
    // An empty or unreadable catalogue entry cannot; it is found out when the
    // level is first needed (its file read then), and logged once.
    bool IsPlayable(LevelData& levelData);
    bool IsLastLevel(const LevelData& levelData) const;
    bool IsCategoryCompleted(const CategoryInfo& categoryInfo) const;
    bool FindInfos(const std::string& levelId, PackInfo*& packInfo, CategoryInfo*& categoryInfo, LevelData*& levelData);

    // ---- a word's outcome and completion -------------------------------------------
    // Plays a board word's outcome: the words it revealed, their coins, completion.
    void FoundWord(ActiveLevel& level, const WordOutcome& outcome);
    void FoundExtraWord(ActiveLevel& level, const std::string& word);
    void ShowWordOnBoard(ActiveLevel& level, const WordReveal& reveal);
    // Pays one coin (times the multiplier) per letter and flies them from the board.
    void PayBoardCoins(WordBoard& board, const WordData& word, const std::vector<int>& letters);
    void CompleteLevel(ActiveLevel& level);
    int CalculateGamePointsAwardedForLevel(const ActiveLevel& level) const;

    // ---- hint steps ------------------------------------------------------------------
    void ShowHint(ActiveLevel& level);
    int GetHintIndex(ActiveLevel& level, const WordData& levelWordData);
    void ShowMultiHint(ActiveLevel& level, int numberOfHints);
    void ShowMultiHintForGrid(ActiveLevel& level, int numberOfHints);
    void ShowMultiHintForList(ActiveLevel& level, int numberOfHints);
    void ShowLetterForHint(ActiveLevel& level, const WordData& levelWordData, int letterIndex);
    void ShowLetterForTargetHint(const WordData& wordData, int letterIndex);
    // Whether any hint could reveal a letter of the level (a word not found with a letter still hidden).
    bool HasHiddenLetter(ActiveLevel& level);

    void LoadWordFile();
    void CreateCategoryLevelDatas();
    void StoreLevelSaveData(const std::string& levelId, std::unique_ptr<LevelSaveData> record);
    void TakeProgress(SavedProgress progress);
    WordBoard* BoardFor(const ActiveLevel& level) const;
    bool HintHasNothingToReveal();
    Engine::Routine ShowLevelCompletePopup(Platform::PopupValues popupInData);

    // Saved records by level id, in insertion order.
    LevelRecords levelRecords_;
    // CompletedLevelsIn's counts, by category.
    mutable std::unordered_map<const CategoryInfo*, int> completedIn_;
    std::unique_ptr<LoadExtraWordsWorker> loadExtraWordsWorker_;
    std::thread loaderThread_;
    bool wordFileArriving_ = false;  // the list is on its way: LoadWordFile again each frame
    std::unique_ptr<WordSet> allWords_;  // the finished dictionary, none while it loads
    std::shared_ptr<ActiveLevel> currentActiveLevel_;
    std::shared_ptr<LevelBoard> levelBoard_;  // the rules' board of the current level
    int nextPackIndex_ = 0;
    int nextCategoryIndex_ = 0;
    int nextLevelIndex_ = 0;
    int gamePoints_ = 0;
    int coins_ = 0;
    int numLevelsTillAdShows_ = 0;
    bool playerSelectingHint_ = false;
    std::vector<const LevelData*> reportedUnplayable_;  // logged once each
    bool lastLevelCompleted_ = false;
};

}  // namespace Lexiweave
