#pragma once

#include "LevelChecker.h"
#include "Problem.h"

#include <map>
#include <string>

namespace Levels {

// Checks the whole catalogue: its packs and categories are complete, every
// file it names exists, every level passes the level checks, and no two
// levels share an id (the saved progress is keyed by id).
class CatalogueChecker {
public:
    CatalogueChecker(const LevelChecker& levels, std::string contentDir);

    // `cataloguePath` is relative to the content folder.
    void Check(const std::string& cataloguePath, Problems& problems) const;

    // The ids of every readable level the catalogue names, for generators
    // that must not reuse one.
    std::map<std::string, std::string> LevelIds(const std::string& cataloguePath) const;

private:
    const LevelChecker& levels;
    std::string contentDir;
};

}  // namespace Levels
