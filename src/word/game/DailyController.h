#pragma once
// The puzzle of the day on the word game's home screen. Its entry shows the
// local date and the run of days solved; a tap makes today's puzzle from the
// date (the same on every device, no network) and plays it on the game screen
// with the usual hints and coins. Solving it pays `coinsPerStreakDay` for each
// day of the run, up to `maxStreakDays`, through the reward popup, then goes
// home. Once the day is solved the entry counts down to the next puzzle in
// place of the date, and a tap opens the day's board solved, under a panel
// that covers the wheel and the hints and counts down too. A puzzle of an
// earlier day (a clock set back) plays again but pays nothing. The panel's
// share button hands on a result that gives no word away: the date, solved,
// the hints bought on the day's board and the run.
//
// Progress is this component's own member of the save file (save id
// "daily"): the run, the last day solved, and today's board so far with the
// hints bought on it. Each
// step is a save point: every word found (through the controller) and the
// day solved are on disk at the end of their frame.
//
// Set-up runs when the component wakes, after the word game's controller:
// build it switched off, set the fields, then switch it on.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/Text.h"
#include "platform/Captions.h"
#include "platform/PopupService.h"
#include "platform/SaveRegistry.h"
#include "word/game/DailyStreak.h"
#include "word/levelgen/CalendarDate.h"
#include "word/levelgen/WordList.h"
#include "word/model/CatalogueRecords.h"

namespace Lexiweave {

class LevelData;
class LevelSaveData;

class DailyController : public Engine::Component, public Platform::Saveable {
public:
    DailyController();
    ~DailyController() override;
    std::string_view TypeName() const override { return "Lexiweave.DailyController"; }

    // ---- settings authored in the scene --------------------------------------
    std::string saveId = "daily";
    Engine::TextAsset commonWordsFile{"word/common-words-ro.txt"};
    std::string title = Platform::Caption("word.daily.title");
    std::string topBarCaption = Platform::Caption("word.daily.topBar");  // short enough for the top bar beside the coins
    int coinsPerStreakDay = 10;
    int maxStreakDays = 7;
    Engine::Color color = Engine::Color::White();  // the wheel's and the selection's tint
    Engine::Sprite background;
    Engine::Handle<Engine::Text> dateText;         // "24 DECEMBRIE 2026"
    Engine::Handle<Engine::Text> streakText;       // the run of days: "3"
    Engine::Handle<Engine::SceneObject> solvedMarker;  // shown once today's puzzle is solved
    Engine::Handle<Engine::Text> topBarLevelText;  // shows `title` while the puzzle plays
    Engine::Handle<Engine::SceneObject> solvedPanel;   // over the wheel while a solved day's board shows
    Engine::Handle<Engine::Text> solvedCountdownText;  // on that panel
    // {0}: hours, minutes and seconds to local midnight.
    std::string nextPuzzleFormat = Platform::Caption("word.daily.next");
    Engine::Handle<Engine::Text> shareButtonText;      // the panel's share button's caption
    // The shared result's lines: the heading, the date, solved, the hints, the run.
    std::string shareHeading = Platform::Caption("word.daily.shareHeading");
    std::string shareSolved = Platform::Caption("word.daily.shareSolved");
    std::string shareHintsFormat = Platform::Caption("word.daily.shareHints");
    std::string shareRunFormat = Platform::Caption("word.daily.shareRun");
    // The share button's, once the result is on the clipboard.
    std::string copiedCaption = Platform::Caption("word.daily.copied");
    std::string rewardPopupId = "reward_ad_granted";

    // ---- state ----------------------------------------------------------------
    Levels::CalendarDate Today() const;
    const DailyStreak& Streak() const { return streak_; }
    // The puzzle being played or last made; none before the first tap.
    LevelData* Puzzle() const { return puzzle_.get(); }
    LevelSaveData* PuzzleRecord() const { return record_.get(); }

    // The entry's tap: today's puzzle on the game screen, solved and out of
    // play once the day is solved.
    void Play();
    void RefreshEntry();
    // A solved day's countdown is on the screen: on the home entry or the solved board.
    bool CountdownOnShow() const;
    bool SolvedToday() const;
    // "URMĂTORUL ÎN 01:02:03": the time left at `now` until the next local midnight.
    std::string NextPuzzleCaption(double now) const;
    // The solved day's result as it is shared, and the share button's tap.
    std::string ResultText() const;
    void ShareResult();
    int HintsBought() const { return hintsBought_; }

    // Romanian date as the entry shows it ("24 DECEMBRIE 2026").
    static std::string DateCaption(const Levels::CalendarDate& date);

    std::string SaveId() const override { return saveId; }
    Platform::Record Save() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool MakePuzzle(const Levels::CalendarDate& date);
    void OnPuzzleCompleted(const Platform::PopupValues& values);
    Engine::Routine PayThenGoHome(int from, int to, int runDay, int dayCoins);
    LevelSaveData& SolvedRecord();
    void KeepPanelWithItsBoard();
    // The game plays the solved day's board (the panel over it).
    bool SolvedBoardPlaying() const;

    Levels::WordList commonWords_;
    bool wordsLoaded_ = false;
    DailyStreak streak_;
    std::unique_ptr<LevelData> puzzle_;
    std::unique_ptr<LevelSaveData> record_;
    std::unique_ptr<LevelData> retiredPuzzle_;
    std::unique_ptr<LevelSaveData> retiredRecord_;
    // The day's board with every word found, shown once the day is solved.
    std::unique_ptr<LevelSaveData> solvedRecord_;
    std::unique_ptr<LevelSaveData> retiredSolvedRecord_;
    long long puzzleDay_ = 0;
    // Today's board as read from the save, until the puzzle is made.
    std::optional<Platform::JsonNode> savedBoard_;
    std::string savedBoardId_;
    long long shownDay_ = 0;
    long long lastCheckSecond_ = -1;
    int hintsBought_ = 0;  // on the board of puzzleDay_ (or the saved board, until it is made)
    int savedHints_ = 0;
    std::string shareCaption_;
    Engine::Event<>::Token hintListener_{};
    bool listening_ = false;
    bool shown_ = false;
    PackInfo pack_;
    CategoryInfo category_;
};

}  // namespace Lexiweave
