#pragma once

#include "Catalogue.h"
#include "Level.h"
#include "LevelGenerator.h"

#include <string>
#include <vector>

namespace Levels {

// Builds the shipped catalogue: three packs of four categories, the wheel
// growing from three letters with two or three words to seven letters with
// eight to twelve, Grid levels with a List level every few levels.
class CatalogueBuilder {
public:
    struct PackPlan {
        std::string packName;
        std::string color;
        std::string backgroundFile;  // file name under word/backgrounds/
        int coinsAwarded = 0;
        std::vector<std::string> categories;
    };

    struct Plan {
        std::vector<PackPlan> packs;
        int levelsPerCategory = 25;
        unsigned seed = 20261222;
    };

    static Plan DefaultPlan();

    struct Output {
        Catalogue catalogue;
        std::vector<std::pair<std::string, Level>> levels;  // path under content/ → level
    };

    // `commonWords` holds upper-case words; answers false with a reason when
    // the word list cannot fill the plan.
    static bool Build(const Plan& plan, const WordList& commonWords, Output& output, std::string& error);
};

}  // namespace Levels
