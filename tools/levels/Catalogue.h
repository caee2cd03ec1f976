#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Levels {

// The word puzzle's catalogue file: packs of categories of level files, with
// paths relative to the content folder, in play order. Each category also
// lists the id of every level file, in the same order ("levelIds"), so the
// game learns a level's id without reading its file.
struct CatalogueCategory {
    std::string displayName;
    int coinsAwarded = 0;
    std::vector<std::string> levelFiles;
    std::vector<std::string> levelIds;  // one per level file; empty when the catalogue gives none
    bool hasLevelIds = false;           // the catalogue has a "levelIds" list (possibly empty)
};

struct CataloguePack {
    std::string packName;
    std::string color;       // "#RRGGBB"
    std::string background;  // picture path, relative to the content folder
    std::vector<CatalogueCategory> categories;
};

struct Catalogue {
    std::vector<CataloguePack> packs;
};

// Reads the catalogue text; answers none with the reason in `error` when it
// is not JSON or a key holds the wrong kind of value.
std::optional<Catalogue> ParseCatalogue(const std::string& text, std::string& error);
std::string WriteCatalogue(const Catalogue& catalogue);

}  // namespace Levels
