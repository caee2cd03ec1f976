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
// keep the high score and count a finished round under "count": leaving the
// scene during the wait loses none of it. After the wait they ask for an
// interstitial advert at every second finished round (across levels and
// restarts) and show their panel. Victory also advances "lastlevel" and
// fills the results table (seats by score, the winner or the draw).
//
// It reads the controller's panels, captions and sounds; the level state is
// its own.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Engine {
class SceneObject;
}

namespace Brainfair {

class BRFGameController;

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
    explicit RoundEnd(BRFGameController& round) : round_(round) {}

    // The bookkeeping at the round's start (before the seats are set).
    void LevelBookkeeping();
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
    int End(const RoundResult& result);
    void KeepHighScore(float score);
    void ShowScores(Engine::SceneObject& panel, float score) const;
    void FillResultsTable(Engine::SceneObject& table, std::vector<SeatResult> seats, int authoredSeats) const;
    void WriteResult(const std::vector<SeatResult>& seats, int tied) const;
    void EarnStars(int correctAnswers);
    int CountFinishedRound();
    void RequestAdvertWhenDue(int previousCount);
    void AdvanceLastLevel();

    BRFGameController& round_;
    bool ended_ = false;
    int levelindex_ = 0;
    int lastlevel_ = 0;
    float highScore_ = 0;
};

}  // namespace Brainfair
