/*
 * Ends a quiz round: it stores what the round earned, then waits, then shows the panel. GameOver
 * and Victory share End, which does the saving before their first wait, so leaving during the
 * delay loses no result. After the wait come the advert, the scores, the sorted table and the
 * stars, in that order. The last level and the high score are held in members as well as in the
 * store, so LevelBookkeeping and ReadHighScore must run before a round ends.
 */
#include "quiz/RoundEnd.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/Text.h"
#include "platform/AdvertsService.h"
#include "platform/CaptionFormat.h"
#include "platform/LevelMap.h"
#include "platform/RatePrompt.h"
#include "quiz/LevelBestScore.h"
#include "quiz/RoundSounds.h"
#include "quiz/NumberText.h"
#include "quiz/SceneLookups.h"
#include "quiz/QuizStatistics.h"

namespace Brainfair {

namespace {

using Engine::SceneObject;

constexpr const char* kLastLevelKey = "lastlevel";
constexpr const char* kHighScoreKey = "HighScore";
constexpr const char* kCountKey = "count";

// The thresholds match EarnStars, so the stars revealed are the stars stored: 7 correct gives 0, 8
// gives 1, 9 gives 2, 10 or more gives 3.
int StarsFor(int correctAnswers) { return correctAnswers >= 10 ? 3 : correctAnswers >= 9 ? 2 : correctAnswers >= 8 ? 1 : 0; }

// Counts from 0, unlike the stored names "star_1" to "star_3".
std::string StarPath(int i) { return "Stars/Star" + std::to_string(i) + "/Earned"; }

// The seat number is an index into the seats in their original order, so this must be read before
// ShowTable sorts them. A number outside the list scores 0.
float ShownScore(const RoundResult& result) {
    const int seat = result.shownSeat;
    return seat >= 0 && seat < int(result.seats.size()) ? result.seats[size_t(seat)].score : 0.0f;
}

}  // namespace

// ---------------------------------------------------------------- at the round's start

void RoundEnd::LevelBookkeeping(int buildIndex) {
    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    lastlevel_ = store.GetInt(kLastLevelKey, 0);
    // On a first run the store gets 1 while the member stays 0. Entering level 1 then passes the
    // test below (1 > 0) and writes 0 + 1, so the stored value is still 1.
    if (lastlevel_ == 0) {
        store.SetInt(kLastLevelKey, 1);
        store.SaveAtSavePoint();
    }
    levelindex_ = buildIndex;
    if (leveltitle) leveltitle->SetText(levelTitleText + std::to_string(levelindex_));
    // Reaching a level beyond the last one counts it as reached, one step at a time.
    if (levelindex_ > lastlevel_) AdvanceLastLevel();
}

void RoundEnd::ReadHighScore() { highScore_ = Engine::SettingsStore::Instance().GetFloat(kHighScoreKey, 0); }

void RoundEnd::AdvanceLastLevel() {
    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    store.SetInt(kLastLevelKey, lastlevel_ + 1);
    store.SaveAtSavePoint();
    lastlevel_ = lastlevel_ + 1;
}

// ---------------------------------------------------------------- the end

int RoundEnd::CountFinishedRound() {
    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    const int previousCount = store.GetInt(kCountKey, 0);
    store.SetInt(kCountKey, previousCount + 1);
    store.SaveAtSavePoint();
    if (Platform::AdvertsService* adverts = Platform::AdvertsService::Instance())
        adverts->ReportMilestone(Platform::AdvertMilestone::QuizRoundFinished);
    return previousCount;
}

void RoundEnd::RequestAdvertWhenDue(int previousCount) {
    // The first round returns 0 and shows nothing; the second returns 1, asks for an advert and
    // sets the count back to 0. A round left during its delay skips the reset, so the next one
    // still finds at least 1 and asks.
    if (previousCount < 1) return;
    if (Platform::AdvertsService* adverts = Platform::AdvertsService::Instance())
        adverts->ShowInterstitialAd({Platform::InterstitialPlacement::Kind::QuizRoundEnd});
    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    store.SetInt(kCountKey, 0);
    store.SaveAtSavePoint();
}

// Star i needs 8 + i correct answers. With 9, the first two pass and the third stops the loop (9 <
// 10); with 7, nothing is earned and the level is not marked completed.
void RoundEnd::EarnStars(int correctAnswers) {
    static constexpr const char* kStars[] = {"star_1", "star_2", "star_3"};
    for (int i = 0; i < 3; ++i) {
        if (correctAnswers < 8 + i) break;
        EarnStar(kStars[i]);
        MarkLevelCompleted();
    }
}

void RoundEnd::KeepHighScore(float score) {
    if (score <= highScore_) return;
    highScore_ = score;
    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    store.SetFloat(kHighScoreKey, highScore_);
    store.SaveAtSavePoint();
}

// Takes the highest score of all seats in play, while the high score follows only the shown seat.
void RoundEnd::KeepLevelBest(const RoundResult& result) {
    Platform::LevelMap* map = Platform::LevelMap::Instance();
    if (!map || result.seats.empty()) return;
    float best = result.seats.front().score;
    for (const SeatResult& seat : result.seats) best = std::max(best, seat.score);
    KeepLevelBestScore(map->CurrentLevelName(), best);
}

int RoundEnd::End(const RoundResult& result, bool victory) {
    ended_ = true;
    EarnStars(result.correctAnswers);
    // A won round, or one that completed the level with its stars, is a good moment to ask for a rating.
    if (victory || result.correctAnswers >= 8)
        if (Platform::RatePrompt* prompt = Platform::RatePrompt::Instance()) prompt->NoteWin();
    // Must come before the panels are filled: ShowScores prints the member this updates, so a new
    // record appears on the same screen.
    KeepHighScore(ShownScore(result));
    KeepLevelBest(result);
    QuizStatistics::CountRound();
    return CountFinishedRound();
}

void RoundEnd::ShowScores(SceneObject& panel, float score) const {
    SetChildLabel(&panel, scoreText + NumberText(score), "TextScore");
    SetChildLabel(&panel, highScoreText + NumberText(highScore_), "TextHighScore");
}

// The result is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
Engine::Routine RoundEnd::GameOver(RoundResult result, float delay) {
    const int previousCount = End(result, false);
    co_await Engine::WaitSeconds(delay);

    RequestAdvertWhenDue(previousCount);
    if (SceneObject* panel = gameOverCanvas.Get()) {
        panel->SetActive(true);
        ShowScores(*panel, ShownScore(result));
        ShowTable(*panel, result.seats, result.authoredSeats);
        sounds_.PlayOnce(soundGameOver);
        co_await RevealStars(panel, StarsFor(result.correctAnswers));
    }
}

Engine::Routine RoundEnd::Victory(RoundResult result, float delay) {
    const int previousCount = End(result, true);
    // Winning the furthest level opens the next: level 3 with a last level of 3 makes it 4, while
    // replaying level 2 changes nothing.
    if (levelindex_ >= lastlevel_) AdvanceLastLevel();
    co_await Engine::WaitSeconds(delay);

    RequestAdvertWhenDue(previousCount);
    if (SceneObject* panel = victoryCanvas.Get()) {
        panel->SetActive(true);
        // Scores go before the table, which sorts the seats in place. With scores 5 and 9 and seat
        // 0 shown, this prints 5; after the sort it would print 9. A panel without these labels or
        // the table skips that part.
        if (panel->Find("TextScore") && panel->Find("TextHighScore")) ShowScores(*panel, ShownScore(result));
        if (panel->Find("ScoreTexts/Players")) {
            const int tied = ShowTable(*panel, result.seats, result.authoredSeats);
            if (!result.seats.empty()) WriteResult(result.seats, tied);
        }
        sounds_.PlayOnce(soundVictory);
        if (onVictoryShown) onVictoryShown();
        co_await RevealStars(panel, StarsFor(result.correctAnswers));
    }
}

Engine::Routine RoundEnd::RevealStars(Engine::Handle<SceneObject> panel, int stars) const {
    // All three are hidden first, so a star left lit on the panel does not show before its turn.
    for (int i = 0; i < 3; ++i) SetChildActive(panel.Get(), StarPath(i), false);
    for (int i = 0; i < stars; ++i) {
        co_await Engine::WaitSeconds(i == 0 ? starDelay : starStep);
        // The panel may be gone after any wait, so the handle is tested each time before it is
        // used.
        if (!panel) co_return;
        SetChildActive(panel.Get(), StarPath(i), true);
        sounds_.PlayOnce(soundStar);
    }
}

// Sorts the caller's list, best first, and returns how many seats share the top score: 12, 12, 7
// gives 2, and no seats gives 0. WriteResult relies on both the order and the count. A single seat
// gets no table.
int RoundEnd::ShowTable(SceneObject& panel, std::vector<SeatResult>& seats, int authoredSeats) const {
    // Stable, so seats with equal scores keep their seat order and the draw text is the same every time.
    std::stable_sort(seats.begin(), seats.end(), [](const SeatResult& a, const SeatResult& b) { return a.score > b.score; });
    int tied = seats.empty() ? 0 : 1;
    for (size_t i = 1; i < seats.size(); ++i)
        if (seats[i].score == seats.front().score) ++tied;
    SetChildActive(&panel, "ScoreTexts", seats.size() > 1);
    if (SceneObject* table = panel.Find("ScoreTexts/Players"); table && seats.size() > 1)
        FillResultsTable(*table, seats, tied, authoredSeats);
    return tied;
}

void RoundEnd::FillResultsTable(SceneObject& table, const std::vector<SeatResult>& seats, int tied, int authoredSeats) const {
    const int inPlay = int(seats.size());
    for (int i = 0; i < inPlay && i < table.ChildCount(); ++i) {
        const SeatResult& seat = seats[size_t(i)];
        SceneObject& row = table.Child(i);
        row.SetActive(true);
        // The first `tied` rows are the winners, but a top score of 0 earns no icon, so a round
        // where nobody scored marks no one.
        SetChildActive(&row, "WinnerIcon", seat.score > 0 && i < tied);
        if (auto* name = row.GetComponent<Engine::Text>()) {
            name->SetText(seat.name);
            name->SetColor(seat.color);
        }
        if (row.ChildCount() > 0)
            if (auto* score = row.Child(0).GetComponent<Engine::Text>()) score->SetText(NumberText(seat.score));
    }
    // Hides the rows of authored seats that did not play: with 2 of 4 in play, rows 2 and 3.
    // Children past the authored seats are left as they are.
    for (int i = inPlay; i < authoredSeats && i < table.ChildCount(); ++i) table.Child(i).SetActive(false);
}

// Needs at least one seat, already sorted by ShowTable, because the front seat's score is read as
// the winning one.
void RoundEnd::WriteResult(const std::vector<SeatResult>& seats, int tied) const {
    Engine::Text* result = ChildLabel(victoryCanvas.Get(), "TextResult");
    if (!result) return;
    const std::string points = NumberText(seats.front().score);
    if (seats.size() == 1) {
        result->SetText(soloText.Format(points));
        return;
    }
    if (tied == 1) {
        result->SetText(winsText.Format(points, {seats.front().name}));
        return;
    }
    // The tied seats lead the sorted list, in seat order (the sort is stable).
    std::vector<std::string> names;
    for (int i = 0; i < tied; ++i) names.push_back(seats[size_t(i)].name);
    result->SetText(drawText.Format(points, {Platform::JoinList(names, listComma, listAnd)}));
}

// ---------------------------------------------------------------- the level map

void RoundEnd::EarnStar(const std::string& name) {
    Platform::LevelMap* map = Platform::LevelMap::Instance();
    if (!map) return;
    if (std::string level = map->CurrentLevelName(); !level.empty()) map->SetLevelBool(level, name, true);
}

// Every medal goes under the one key "medal", whereas each star has a key of its own.
void RoundEnd::EarnMedal(const std::string& name) {
    Platform::LevelMap* map = Platform::LevelMap::Instance();
    if (!map) return;
    if (std::string level = map->CurrentLevelName(); !level.empty()) map->SetLevelText(level, "medal", name);
}

// EarnStars calls this once per star, so up to three times for the same round; repeating it has to
// be harmless.
void RoundEnd::MarkLevelCompleted() {
    Platform::LevelMap* map = Platform::LevelMap::Instance();
    if (!map) return;
    if (std::string level = map->CurrentLevelName(); !level.empty()) map->MarkLevelCompleted(level);
}

}  // namespace Brainfair
