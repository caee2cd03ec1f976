#pragma once
// The end of a quiz round and the level's record around it.
//
// At the round's start it does the level bookkeeping: "lastlevel" is stored
// as 1 when absent, the level title shows the level number, and reaching a
// level beyond the last one counts it as reached (one step at a time); the
// high score is read from "HighScore".
//
// GameOver and Victory mark the round ended, count a finished round under
// "count" and ask for an interstitial advert at every second one (across
// levels and restarts), earn stars from the round's correct answers (8, 9
// and 10 for the three, each completing the level on the level map), keep
// the high score, and show their panel. Victory also advances "lastlevel" and
// fills the results table (seats by score, the winner or the draw).
//
// It reads the controller's seats, panels, captions and sounds, and the
// round's correct answers and current seat; the level state is its own.

#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace Engine {
class SceneObject;
}

namespace Brainfair {

class BRFGameController;

class RoundEnd {
public:
    explicit RoundEnd(BRFGameController& round) : round_(round) {}

    // The bookkeeping at the round's start (before the seats are set).
    void LevelBookkeeping();
    void ReadHighScore();

    Engine::Routine GameOver(float delay);
    Engine::Routine Victory(float delay);
    void EarnStar(const std::string& name);
    void EarnMedal(const std::string& name);
    void MarkLevelCompleted();

    bool Ended() const { return ended_; }
    int LevelIndex() const { return levelindex_; }
    int LastLevel() const { return lastlevel_; }
    float HighScore() const { return highScore_; }

private:
    void ShowScores(Engine::SceneObject& panel);
    void FillResultsTable(Engine::SceneObject& table);
    void WriteResult(int tied);
    void EarnStars();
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
