/*
 * Keeps one best score per level name in the settings store; reading and writing build the same
 * key.
 */
#include "quiz/LevelBestScore.h"

#include "engine/io/SettingsStore.h"

namespace Brainfair {

std::string LevelBestScoreKey(const std::string& levelName) { return "HighScore_" + levelName; }

float LevelBestScore(const std::string& levelName) {
    return Engine::SettingsStore::Instance().GetFloat(LevelBestScoreKey(levelName), 0);
}

bool KeepLevelBestScore(const std::string& levelName, float score) {
    // Ties are not saved: with 50 kept, 50 returns false and 51 is stored. A first score must
    // exceed 0.
    if (levelName.empty() || score <= LevelBestScore(levelName)) return false;
    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    store.SetFloat(LevelBestScoreKey(levelName), score);
    store.SaveAtSavePoint();
    return true;
}

}  // namespace Brainfair
