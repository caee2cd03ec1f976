/*
 * Offers one generated puzzle for each calendar day, plays it through the game controller outside
 * the catalogue, and keeps a run of solved days that pays coins. Awake loads the word list, the
 * saved run and the saved board; Play makes the day's puzzle on demand and starts it with either
 * the live record or a filled-in solved one. Completion then advances the run, pays and leads back
 * home, while Update keeps the captions in step with the local date. The level and its records are
 * owned here and lent to the game controller, so they must stay alive while it may still point at
 * them.
 */
#include "word/game/DailyController.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Share.h"
#include "platform/CaptionFormat.h"
#include "platform/Record.h"
#include "platform/ScreenService.h"
#include "word/field/CoinController.h"
#include "word/game/GameController.h"
#include "word/levelgen/DailyPuzzle.h"
#include "word/model/Counters.h"
#include "word/model/LevelCompleteValues.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"
#include "word/model/WordData.h"

namespace Lexiweave {
namespace {

// The level as the game's level files write it.
std::string LevelText(const Levels::Level& level) {
    Platform::Record root;
    root.Add("id", level.id);
    root.Add("type", level.type);
    root.Add("letters", level.letters);
    // Only a grid level has a size, and only its words below have a place and coin cells; other
    // types leave those keys out.
    if (level.IsGrid()) {
        root.Add("rowCount", level.rowCount);
        root.Add("colCount", level.colCount);
    }
    Platform::Record words = Platform::Record::List();
    for (const Levels::LevelWord& word : level.words) {
        Platform::Record entry;
        entry.Add("word", word.word);
        entry.Add("awardCoins", word.awardCoins);
        if (level.IsGrid()) {
            entry.Add("vertical", word.vertical);
            entry.Add("rowIndex", word.rowIndex);
            entry.Add("colIndex", word.colIndex);
            Platform::Record coins = Platform::Record::List();
            for (int index : word.coinIndices) coins.Push(index);
            entry.Add("coinIndices", std::move(coins));
        }
        words.Push(std::move(entry));
    }
    root.Add("words", std::move(words));
    return Platform::WriteJson(root);
}

// Milliseconds since 1970 UTC at the local midnight that starts `date`.
double LocalMidnight(const Levels::CalendarDate& date) {
    // std::tm counts years from 1900 and months from 0, so 10 March 2024 is stored as 124, 2, 10.
    std::tm local{};
    local.tm_year = date.year - 1900;
    local.tm_mon = date.month - 1;
    local.tm_mday = date.day;
    local.tm_isdst = -1;  // the zone's rule for that day
    return double(std::mktime(&local)) * 1000.0;
}

// The pointer form of any_cast gives null instead of throwing, so an index past the end or a value
// of another type reads as 0. The type must match exactly: a stored bool or int64_t also reads as
// 0.
int ValueInt(const Platform::PopupValues& values, size_t i) {
    const int* v = i < values.size() ? std::any_cast<int>(&values[i]) : nullptr;
    return v ? *v : 0;
}

// Same rule as ValueInt: a value that is absent or not a bool counts as false.
bool ValueBool(const Platform::PopupValues& values, size_t i) {
    const bool* v = i < values.size() ? std::any_cast<bool>(&values[i]) : nullptr;
    return v && *v;
}

}  // namespace

DailyController::DailyController() = default;
DailyController::~DailyController() = default;

Levels::CalendarDate DailyController::Today() const {
    return Levels::CalendarDate::LocalAt(Engine::Clock::NowMilliseconds());
}

std::string DailyController::DateCaption(const Levels::CalendarDate& date) {
    // A month outside 1 to 12 falls back to 1, so the caption key built from it is always one of
    // twelve.
    const int month = date.month >= 1 && date.month <= 12 ? date.month : 1;
    return std::to_string(date.day) + " " + Platform::Caption("word.month." + std::to_string(month)) + " " +
           std::to_string(date.year);
}

void DailyController::Awake() {
    // The puzzle belongs to no catalogue pack, so Play hands the game this one, filled from the
    // component's own settings.
    pack_.packName = title;
    pack_.color = color;
    pack_.background = background;
    if (auto text = commonWordsFile.Read()) {
        std::istringstream lines(*text);
        std::string line;
        // getline removes only the newline, so a carriage return and trailing spaces are stripped
        // here: "casa \r" is added as "casa", and a blank line adds nothing.
        while (std::getline(lines, line)) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
            if (!line.empty()) commonWords_.Add(line);
        }
        // A file that can be read but holds no words counts as not loaded, and MakePuzzle then
        // refuses to make a puzzle.
        wordsLoaded_ = !commonWords_.Empty();
    }
    if (!wordsLoaded_)
        Engine::Log::Error("[DailyController] The common-word list " + commonWordsFile.Path() +
                           " cannot be read; no puzzle of the day");

    if (Platform::SaveRegistry* registry = Platform::SaveRegistry::Instance()) {
        registry->Register(*this);
        if (auto saved = registry->GetSaveData(saveId)) {
            const Platform::JsonNode& json = *saved;
            const std::string lastDay = json["last_day"].Text();
            // The run is restored only when the last day parses and the count is not negative. An
            // empty day with a count of 0 is simply a run not yet begun and logs nothing. With
            // today as day 99 a last day of 100 is accepted, but with today as day 98 it is
            // refused.
            const int64_t days = json["streak"].Int();
            if (!json.IsObject())
                Engine::Log::Warning("[DailyController] The saved run is not a record; a new run starts");
            else if (auto last = Levels::CalendarDate::Parse(lastDay); last && last->DayNumber() > Today().DayNumber() + 1)
                // Tomorrow is a clock set back by a day; any later day is no day this game wrote.
                Engine::Log::Warning("[DailyController] The saved run's last day " + Engine::Log::Echo(lastDay) +
                                     " is after tomorrow; a new run starts");
            else if (last && days >= 0) {
                streak_.lastDay = last->DayNumber();
                // The cap is applied in 64 bits, before narrowing, so a huge saved count cannot
                // wrap round to a wrong int.
                streak_.days = int(std::min<int64_t>(days, DailyStreak::kLongestRun));
            } else if (!lastDay.empty() || days != 0) {
                Engine::Log::Warning("[DailyController] The saved run (last day \"" + Engine::Log::Echo(lastDay) +
                                     "\", " + std::to_string(days) + " days) cannot be read; a new run starts");
            }
            // The board is read apart from the run, so a refused run does not discard it. It stays
            // as raw data because only MakePuzzle, once it knows the day's level id, can tell
            // whether it still applies.
            if (json["board"].IsObject()) {
                savedBoard_ = json["board"]["data"];
                savedBoardId_ = json["board"]["id"].Text();
                savedHints_ = int(std::clamp<int64_t>(json["board"]["hints"].Int(), 0, Counters::kTop));
            }
        }
    }
    RefreshEntry();
}

void DailyController::Start() {
    // The controller wakes first; the hints bought on the day's board count for its result.
    if (GameController* game = GameController::Instance()) {
        // A hint counts only when the level in play uses record_ itself. Hints in catalogue
        // levels, or on the solved board with its separate record, leave the count alone.
        hintListener_ = game->onHintBought.AddListener([this] {
            const GameController* g = GameController::Instance();
            if (record_ && g && g->CurrentActiveLevel() && g->CurrentActiveLevel()->levelSaveData == record_.get())
                hintsBought_ = Counters::Clamp(int64_t(hintsBought_) + 1);
        });
        // Tells OnDestroy that hintListener_ holds a real registration to remove.
        listening_ = true;
    }
    // ShareResult may replace this caption with the "copied" one, so the original is kept for Play
    // to put back.
    if (Engine::Text* text = shareButtonText.Get()) shareCaption_ = text->GetText();
}

void DailyController::OnDestroy() {
    if (GameController* game = GameController::Instance()) {
        // The callback captures this object and must not outlive it.
        game->onOutsideLevelCompleted = nullptr;
        if (listening_) game->onHintBought.RemoveListener(hintListener_);
    }
    if (Platform::SaveRegistry* registry = Platform::SaveRegistry::Instance()) registry->Unregister(*this);
}

void DailyController::Update() {
    // Runs every frame, ahead of the once-a-second check, so the panel goes as soon as another
    // level starts.
    KeepPanelWithItsBoard();
    // The entry follows the calendar: past midnight it names the new day, and
    // a solved day's countdown ticks where it shows. Both are looked at once a
    // second of the clock (at once when it jumps); a second that changes
    // neither touches no text, so play on the game screen makes no garbage.
    const auto second = static_cast<long long>(std::floor(Engine::Clock::NowMilliseconds() / 1000.0));
    if (second == lastCheckSecond_) return;
    lastCheckSecond_ = second;
    // RefreshEntry overwrites shownDay_, so the old value is copied first to tell whether the day
    // has turned.
    const long long dayBefore = shownDay_;
    if (Today().DayNumber() == dayBefore && !(SolvedToday() && CountdownOnShow())) return;
    RefreshEntry();
    // The solved board still open as the day turns gives way to the new day's puzzle.
    if (shownDay_ != dayBefore && dayBefore != 0 && SolvedBoardPlaying()) Play();
}

// While both captions are hidden the countdown is left to go stale; the first check after one
// shows brings it up to date.
bool DailyController::CountdownOnShow() const {
    const Engine::Text* entry = dateText.Get();
    const Engine::Text* board = solvedCountdownText.Get();
    return (entry && entry->Owner().ActiveInHierarchy()) || (board && board->Owner().ActiveInHierarchy());
}

// Compares with the current date each time, so the answer turns false at midnight without anything
// being reset.
bool DailyController::SolvedToday() const { return streak_.lastDay && *streak_.lastDay == Today().DayNumber(); }

std::string DailyController::NextPuzzleCaption(double now) const {
    const Levels::CalendarDate today = Levels::CalendarDate::LocalAt(now);
    // Counting to the next local midnight, not 24 hours from the last one, stays right on days
    // that a clock change makes longer or shorter. Adding to the day number also carries over
    // month and year ends.
    const double next = LocalMidnight(Levels::CalendarDate::FromDayNumber(today.DayNumber() + 1));
    // Rounding up shows 00:00:01 while a fraction of a second is left, so zero appears only when
    // the day is over.
    const auto left = static_cast<long long>(std::max(0.0, std::ceil((next - now) / 1000.0)));
    char clock[32];
    // With 3725 seconds left, the three parts are 1, 62 % 60 = 2 and 5, shown as 01:02:05.
    std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", left / 3600, left / 60 % 60, left % 60);
    return Platform::FormatCaption(nextPuzzleFormat, {clock});
}

void DailyController::RefreshEntry() {
    const Levels::CalendarDate today = Today();
    shownDay_ = today.DayNumber();
    const bool solved = SolvedToday();
    const std::string countdown = solved ? NextPuzzleCaption(Engine::Clock::NowMilliseconds()) : std::string();
    if (Engine::Text* text = dateText.Get()) text->SetText(solved ? countdown : DateCaption(today));
    // On an unsolved day the countdown is empty, which clears this text.
    if (Engine::Text* text = solvedCountdownText.Get()) text->SetText(countdown);
    if (Engine::Text* text = streakText.Get()) text->SetText(std::to_string(streak_.ShownOn(shownDay_)));
    if (Engine::SceneObject* marker = solvedMarker.Get()) marker->SetActive(streak_.SolvedOn(shownDay_));
}

bool DailyController::MakePuzzle(const Levels::CalendarDate& date) {
    // A second call on the same day keeps the puzzle and its record, so progress survives leaving
    // and reopening the board.
    if (puzzle_ && puzzleDay_ == date.DayNumber()) return true;
    if (!wordsLoaded_) return false;
    std::string error;
    const auto level = Levels::DailyPuzzle::For(date, commonWords_, error);
    if (!level) {
        Engine::Log::Error("[DailyController] " + error);
        return false;
    }
    auto data = std::make_unique<LevelData>(LevelText(*level));
    data->PackIndex = -1;  // outside the catalogue
    data->GameLevelNumber = 1;
    data->SetDescription("the puzzle of " + date.ToString());
    std::unique_ptr<LevelSaveData> record;
    // The saved board is used only if its id is that of the puzzle just made; a board from another
    // day is dropped and a fresh record begins.
    const bool saved = savedBoard_ && savedBoardId_ == data->Id();
    if (saved) record = std::make_unique<LevelSaveData>(*savedBoard_);
    else record = std::make_unique<LevelSaveData>(*data);
    // The hint count belongs to the board, so it is restored or zeroed together with it.
    hintsBought_ = saved ? savedHints_ : 0;
    savedBoard_.reset();
    // The day before's puzzle may still be the controller's current level
    // until the new one starts: it is kept until the next day's is made.
    retiredPuzzle_ = std::move(puzzle_);
    retiredRecord_ = std::move(record_);
    // Moving leaves solvedRecord_ null, which makes SolvedRecord build a new one; otherwise the
    // old answers would be shown on the new puzzle.
    retiredSolvedRecord_ = std::move(solvedRecord_);
    puzzle_ = std::move(data);
    record_ = std::move(record);
    puzzleDay_ = date.DayNumber();
    return true;
}

void DailyController::Play() {
    GameController* game = GameController::Instance();
    // Without a puzzle nothing is started and the current screen stays.
    if (!game || !MakePuzzle(Today())) return;
    if (SolvedToday()) {
        // Nothing left to find or pay: the board as solved, out of play.
        game->onOutsideLevelCompleted = nullptr;
        game->StartLevelOutsideCatalogue(pack_, category_, *puzzle_, SolvedRecord());
    } else {
        game->onOutsideLevelCompleted = [this](const Platform::PopupValues& values) { OnPuzzleCompleted(values); };
        game->StartLevelOutsideCatalogue(pack_, category_, *puzzle_, *record_);
    }
    if (Engine::Text* text = shareButtonText.Get()) text->SetText(shareCaption_);
    KeepPanelWithItsBoard();
    RefreshEntry();
    if (Platform::ScreenService* screens = Platform::ScreenService::Instance()) screens->Show("game");
    if (Engine::Text* text = topBarLevelText.Get()) text->SetText(topBarCaption);
}

std::string DailyController::ResultText() const {
    const long long today = Today().DayNumber();
    // Names the day of the puzzle, which may be yesterday's if it was finished after midnight; 0
    // means none has been made, and today is used.
    return shareHeading + "\n" + DateCaption(Levels::CalendarDate::FromDayNumber(puzzleDay_ ? puzzleDay_ : today)) +
           "\n" + shareSolved + "\n" + Platform::FormatCaption(shareHintsFormat, {std::to_string(hintsBought_)}) + "\n" +
           Platform::FormatCaption(shareRunFormat, {std::to_string(streak_.ShownOn(today))});
}

void DailyController::ShareResult() {
    if (!SolvedToday()) return;
    const Engine::Share::Way way = Engine::Share::Text(ResultText());
    Engine::Log::Info("[DailyController] The result of " + Levels::CalendarDate::FromDayNumber(puzzleDay_).ToString() +
                      (way == Engine::Share::Way::Sheet ? " handed to the share sheet" : " copied"));
    // Only the clipboard gives the player no sign of its own, so only then does the button say so.
    if (Engine::Text* text = shareButtonText.Get(); text && way == Engine::Share::Way::Clipboard)
        text->SetText(copiedCaption);
}

void DailyController::OnPuzzleCompleted(const Platform::PopupValues& values) {
    GameController* game = GameController::Instance();
    if (!game) return;
    const bool replay = ValueBool(values, LevelCompleteValues::kAlreadyCompleted);
    const int extraWords = ValueInt(values, LevelCompleteValues::kExtraWords);
    // The extra words of the puzzle are already paid into the balance; the
    // reward counts up from before them.
    const int from = extraWords > 0 ? ValueInt(values, LevelCompleteValues::kExtraCoinsFrom) : game->Coins();
    // The run is credited with the puzzle's own day, not today, so a board begun at 23:58 and
    // finished after midnight counts for the day it was made for. A replay gives 0 days and so no
    // pay.
    const int days = replay ? 0 : streak_.Solve(puzzleDay_, maxStreakDays);
    Platform::SaveRegistry::RequestSavePoint();
    int pay = 0;
    if (days > 0) {
        pay = Counters::Times(days, coinsPerStreakDay);
        game->GiveCoins(pay, false);
        Engine::Log::Info("[DailyController] Puzzle of " + Levels::CalendarDate::FromDayNumber(puzzleDay_).ToString() +
                          " solved, streak " + std::to_string(streak_.days) + ", " + std::to_string(pay) + " coins");
    }
    RefreshEntry();
    // Coins() is read after GiveCoins so that the end figure takes in the day's pay. Say extra
    // words raised 500 coins to 520 and the day pays 30: the routine gets 500 and 550, and the
    // popup shows 50, split into 30 for the day and 20 for the words.
    StartRoutine(PayThenGoHome(from, game->Coins(), days > 0 ? streak_.days : 0, pay));
}

// Needs puzzle_ to exist, so Play calls it only after MakePuzzle has succeeded. The record is
// built once per puzzle and kept, because its address is how SolvedBoardPlaying recognises the
// solved board.
LevelSaveData& DailyController::SolvedRecord() {
    if (!solvedRecord_) {
        solvedRecord_ = std::make_unique<LevelSaveData>(*puzzle_);
        // The found words must be in place before FitTo, which fills the letter grid from them.
        for (const WordData& word : puzzle_->Words()) solvedRecord_->foundWords.push_back(word.Word());
        solvedRecord_->completed = true;
        solvedRecord_->FitTo(*puzzle_);  // its letter grid filled from the words
    }
    return *solvedRecord_;
}

// The panel shows while the game plays the solved board, and goes with it
// (another level started, or the next day's puzzle).
void DailyController::KeepPanelWithItsBoard() {
    Engine::SceneObject* panel = solvedPanel.Get();
    if (!panel) return;
    const bool showing = SolvedBoardPlaying();
    // This runs every frame, so SetActive is called only on a change.
    if (panel->ActiveSelf() != showing) panel->SetActive(showing);
}

// Compares records, not levels: the live and the solved board share the same puzzle_, and only the
// record tells them apart.
bool DailyController::SolvedBoardPlaying() const {
    const GameController* game = GameController::Instance();
    return solvedRecord_ && game && game->CurrentActiveLevel() &&
           game->CurrentActiveLevel()->levelSaveData == solvedRecord_.get();
}

// Takes its figures by value because it resumes after OnPuzzleCompleted has returned.
Engine::Routine DailyController::PayThenGoHome(int from, int to, int runDay, int dayCoins) {
    co_await Engine::WaitSeconds(0.5);
    // Captures nothing, so the popup's callback can hold a copy after this routine has ended.
    auto home = [] {
        if (Platform::ScreenService* screens = Platform::ScreenService::Instance()) screens->Home();
    };
    Platform::PopupService* popups = Platform::PopupService::Instance();
    if (to > from && popups) {
        // The whole amount first, as an advert's reward is shown, then the
        // day of the run, its coins and the extra words' coins.
        const int amount = Counters::Clamp(int64_t(to) - from);
        popups->Show(rewardPopupId, {amount, from, to, runDay, dayCoins, Counters::Clamp(int64_t(amount) - dayCoins)},
                     [home](bool, const Platform::PopupValues&) { home(); });
        co_return;
    }
    // With nothing gained, or no popup service to show it, the coin text is set straight to the
    // final balance before going home.
    if (CoinController* coins = CoinController::Instance()) coins->SetCoinsText(to);
    home();
}

Platform::Record DailyController::Save() {
    Platform::Record root;
    root.Add("streak", streak_.days);
    // A run without a last day is written as an empty text, which Awake accepts silently when the
    // count is 0.
    root.Add("last_day", streak_.lastDay ? Levels::CalendarDate::FromDayNumber(*streak_.lastDay).ToString() : "");
    // Once MakePuzzle has run, the live record replaces whatever board the save held.
    if (puzzle_ && record_) {
        Platform::Record board;
        board.Add("id", puzzle_->Id());
        board.Add("data", record_->Save());
        board.Add("hints", hintsBought_);
        root.Add("board", std::move(board));
    } else if (savedBoard_) {
        // Not played this run: the board read from the save is kept as it was.
        LevelSaveData kept(*savedBoard_);
        Platform::Record board;
        // The id must be written back with the board, since MakePuzzle compares it before using
        // the data.
        board.Add("id", savedBoardId_);
        board.Add("data", kept.Save());
        board.Add("hints", savedHints_);
        root.Add("board", std::move(board));
    }
    return root;
}

}  // namespace Lexiweave
