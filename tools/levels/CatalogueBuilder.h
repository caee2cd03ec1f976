#pragma once

#include "Catalogue.h"
#include "Level.h"
#include "LevelGenerator.h"

#include <string>
#include <vector>

namespace Levels {

// Builds the shipped catalogue in stages: the first three packs take the
// wheel from three letters with two or three words to seven letters with
// eight to twelve; the later packs start again at five letters and climb to
// seven letters with the fullest boards. Grid levels, with a List level every
// few levels. A stage uses the wheels the earlier ones left, so adding a
// stage leaves the levels before it as they were, and no two levels share a
// set of board words.
class CatalogueBuilder {
public:
    struct PackPlan {
        std::string packName;
        std::string color;
        std::string backgroundFile;  // file name under word/backgrounds/
        int coinsAwarded = 0;
        std::vector<std::string> categories;
    };

    // The part of a stage played on one wheel size, and how many words its
    // levels ask for from its first level to its last.
    struct Band {
        std::size_t wheel;
        double share;
        std::size_t fewestWords;
        std::size_t mostWords;
    };

    struct Stage {
        std::vector<PackPlan> packs;
        std::vector<Band> bands;
    };

    struct Plan {
        std::vector<Stage> stages;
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
