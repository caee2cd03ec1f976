#pragma once
// The level records of a read catalogue: one LevelData per level file, in
// play order, numbered within the game, its pack and its category. Levels
// that share an id (and would so share one saved record) are named in a
// warning. Touches nothing but `packs` and the log, so a catalogue read
// ahead of the word game makes them on its own thread.

#include <vector>

#include "word/model/CatalogueRecords.h"

namespace Lexiweave {

// Replaces every category's LevelDatas with records for its levelFiles.
void MakeCatalogueLevels(std::vector<PackInfo>& packs);

// Whether the catalogue names the id of every level, so that making its
// levels reads no level file.
bool CatalogueGivesEveryId(const std::vector<PackInfo>& packs);

}  // namespace Lexiweave
