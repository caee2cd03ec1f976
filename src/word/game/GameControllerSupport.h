#pragma once
// Small helpers shared by the GameController*.cpp files (not part of the
// controller's contract).

#include <algorithm>
#include <string>
#include <vector>

#include "platform/SaveRegistry.h"
#include "platform/SoundService.h"
#include "word/model/LevelSaveData.h"

namespace Lexiweave::GameControllerSupport {

inline void PlaySound(const char* soundId) {
    if (Platform::SoundService* sound = Platform::SoundService::Instance()) sound->Play(soundId);
}

// A save point: progress a crash must not take away (a word found, a level
// completed, coins spent or earned) reaches the save file at the end of this frame.
inline void RequestSave() { Platform::SaveRegistry::RequestSavePoint(); }

inline bool Contains(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

// The character-grid cell, or null outside the grid (a record is fitted to
// its board when the level starts; this guards the cells all the same).
inline char16_t* GridCell(LevelSaveData& record, int row, int col) {
    if (row < 0 || col < 0 || size_t(row) >= record.characterGrid.size()) return nullptr;
    std::u16string& line = record.characterGrid[size_t(row)];
    return size_t(col) < line.size() ? &line[size_t(col)] : nullptr;
}

}  // namespace Lexiweave::GameControllerSupport
