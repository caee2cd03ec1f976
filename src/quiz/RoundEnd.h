#pragma once
// The end of a quiz round and the level's record around it.
//
// At the round's start it does the level bookkeeping: "lastlevel" is stored
// as 1 when absent, the level title shows the level number, and reaching a
// level beyond the last one counts it as reached (one step at a time); the
// high score is read from "HighScore".
//
// GameOver and Victory are given the round's result. As the round ends,
// before any wait, they mark it ended, earn stars from its correct answers
// (8, 9 and 10 for the three, each completing the level on the level map),
// keep the high score and the level's best score (LevelBestScore), count a
// finished round under "count", and tell the rate prompt of a win (a victory,
// or stars that complete the level): leaving the scene during the wait loses
// none of it. After the wait they ask for an
// interstitial advert at every second finished round (across levels and
// restarts) and show their panel. Victory also advances "lastlevel". With
// several seats both panels list them by score in their results table, and
// the victory says who won or who drew; a seat alone has no table, and its
// victory reads as the level completed with its points.
//
// Each panel then lights the stars the round earned ("Stars/Star<i>/Earned"),
// one at a time, each with soundStar, and the victory starts the scene's
// celebration as it shows.
//
// The result panels, their captions and sounds, and the level title are
// authored with the scene here; a missing panel skips its display steps.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "platform/CountCaption.h"

namespace Engine {
class AudioClip;
class SceneObject;
}  // namespace Engine

namespace Brainfair {

class RoundSounds;

// One seat as the round left it.
struct SeatResult {
    std::string name;
    Engine::Color color = Engine::Color::White();
    float score = 0;  // what its score shows once it has counted up
};

// What a round ended with.
struct RoundResult {
    int correctAnswers = 0;         // by all seats
    std::vector<SeatResult> seats;  // the seats in play, in seat order
    int shownSeat = 0;              // whose score the result panels show
    int authoredSeats = 0;          // in play or not: the results table hides the rows of those not in play
};

class RoundEnd {
public:
    explicit RoundEnd(const RoundSounds& sounds) : sounds_(sounds) {}

    // "TextScore", "TextHighScore", the table "ScoreTexts/Players"
    Engine::Handle<Engine::SceneObject> gameOverCanvas;
    // "TextScore", "TextHighScore", "TextResult", the table "ScoreTexts/Players"
    Engine::Handle<Engine::SceneObject> victoryCanvas;
    Engine::Handle<Engine::Text> leveltitle;
    std::shared_ptr<Engine::AudioClip> soundGameOver;
    std::shared_ptr<Engine::AudioClip> soundVictory;
    std::shared_ptr<Engine::AudioClip> soundStar;  // as each star lights
    float starDelay = 0.5f;   // seconds from the panel to its first star
    float starStep = 0.45f;   // seconds between stars
    // Run as the victory panel shows: the scene's celebration.
    std::function<void()> onVictoryShown;
    // What the end writes, authored by each language root; English by
    // default. {0}, {1} … stand for the values named beside each text.
    std::string levelTitleText = "Level ";  // followed by the level number
    std::string scoreText = "SCORE ";       // followed by the score
    std::string highScoreText = "HIGH SCORE ";
    // {0}: the winner's name; {n}: the points.
    Platform::CountCaption winsText{"en", "{0} wins with {n} point!", "{0} wins with {n} points!",
                                    "{0} wins with {n} points!"};
    // {0}: the tied seats in seat order, joined by listComma and, before the last, listAnd; {n}: the points.
    Platform::CountCaption drawText{"en", "It's a draw between {0}, each with {n} point!",
                                    "It's a draw between {0}, each with {n} points!",
                                    "It's a draw between {0}, each with {n} points!"};
    std::string listComma = ", ";
    std::string listAnd = " and ";
    Platform::CountCaption soloText{"en", "Level complete: {n} point", "Level complete: {n} points",
                                    "Level complete: {n} points"};  // {n}: the points, when one seat played

    // The bookkeeping at the round's start (before the seats are set), in the
    // level at `buildIndex`.
    void LevelBookkeeping(int buildIndex);
    void ReadHighScore();

    Engine::Routine GameOver(RoundResult result, float delay);
    Engine::Routine Victory(RoundResult result, float delay);
    void EarnStar(const std::string& name);
    void EarnMedal(const std::string& name);
    void MarkLevelCompleted();

    bool Ended() const { return ended_; }
    int LevelIndex() const { return levelindex_; }
    int LastLevel() const { return lastlevel_; }
    float HighScore() const { return highScore_; }

private:
    // Marks the round ended and writes what it earned; answers the "count" before it.
    int End(const RoundResult& result, bool victory);
    void KeepHighScore(float score);
    // The level's own best (see LevelBestScore): the best seat's score.
    void KeepLevelBest(const RoundResult& result);
    void ShowScores(Engine::SceneObject& panel, float score) const;
    // Lists the seats on `panel`'s table, or hides the table for a seat alone;
    // answers the seats by score and how many share the best.
    int ShowTable(Engine::SceneObject& panel, std::vector<SeatResult>& seats, int authoredSeats) const;
    void FillResultsTable(Engine::SceneObject& table, const std::vector<SeatResult>& seats, int tied, int authoredSeats) const;
    void WriteResult(const std::vector<SeatResult>& seats, int tied) const;
    void EarnStars(int correctAnswers);
    // Lights `stars` of `panel`'s stars one at a time; none while the panel shows no star.
    Engine::Routine RevealStars(Engine::Handle<Engine::SceneObject> panel, int stars) const;
    int CountFinishedRound();
    void RequestAdvertWhenDue(int previousCount);
    void AdvanceLastLevel();

    const RoundSounds& sounds_;
    bool ended_ = false;
    int levelindex_ = 0;
    int lastlevel_ = 0;
    float highScore_ = 0;
};

}  // namespace Brainfair
