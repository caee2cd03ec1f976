#pragma once

#include "CatalogueRules.h"
#include "LevelChecker.h"
#include "Problem.h"

#include <map>
#include <string>

namespace Levels {

// Checks the whole catalogue: its packs and categories are complete, every
// file it names exists, every level passes the level checks, no two levels
// share an id (the saved progress is keyed by id), and the levels keep the
// catalogue's rules across levels (CatalogueRules: no board twice close
// together, short words spread out, packs that never get easier). Rules
// broken only among the first `keptLevels` levels are advice.
class CatalogueChecker {
public:
    CatalogueChecker(const LevelChecker& levels, std::string contentDir,
                     std::size_t keptLevels = CatalogueRules::KeptLevels);

    // `cataloguePath` is relative to the content folder.
    void Check(const std::string& cataloguePath, Problems& problems) const;

    // The ids of every readable level the catalogue names, for generators
    // that must not reuse one.
    std::map<std::string, std::string> LevelIds(const std::string& cataloguePath) const;

private:
    const LevelChecker& levels;
    std::string contentDir;
    std::size_t keptLevels;
};

}  // namespace Levels
