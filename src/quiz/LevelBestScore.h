#pragma once
// The best score reached on each quiz level: the highest seat's score of any
// round ended there. It is kept in the settings store beside the global
// "HighScore" (which keeps its own rule), under "HighScore_" followed by the
// level's name ("HighScore_Level3").

#include <string>

namespace Brainfair {

std::string LevelBestScoreKey(const std::string& levelName);
// 0 when no round has ended on the level yet.
float LevelBestScore(const std::string& levelName);
// Keeps `score` when it beats the level's best; true when it did.
bool KeepLevelBestScore(const std::string& levelName, float score);

}  // namespace Brainfair
