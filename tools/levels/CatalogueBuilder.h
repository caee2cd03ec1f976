#pragma once

#include "Catalogue.h"
#include "Level.h"
#include "LevelGenerator.h"

#include <string>
#include <vector>

namespace Levels {

// Builds the shipped catalogue in stages: the first three packs take the
// wheel from three letters with two or three words to seven letters with
// eight to twelve; the later packs all play seven-letter wheels, with boards
// that grow from ten words to twelve and words that grow longer, so that no
// pack is easier than the one before it. Grid levels, with a List level every
// few levels. The first stage's levels, which saved progress names, are
// taken as they are when given; a later stage uses the wheels the earlier
// ones left and keeps the catalogue's rules (CatalogueRules) as it goes: no
// board too like one of the levels just before, no word on too many levels
// or twice close together. No two levels share a set of board words.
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

    // A later stage's climb: every wheel of `wheel` letters (a common word's,
    // or a shorter common word's with one letter more), `words` board words,
    // one more in the last `fullerPacks` packs, and the words' mean length
    // rising from pack to pack (ClimbBuilder).
    struct Climb {
        std::size_t wheel = 7;
        std::size_t words = 10;
        std::size_t fullerPacks = 1;
    };

    struct Stage {
        std::vector<PackPlan> packs;
        std::vector<Band> bands;  // the first stage
        Climb climb;              // the later ones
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

    // `commonWords` holds upper-case words; `kept` the first stage's levels
    // as shipped, taken instead of new ones when it holds the whole stage.
    // Answers false with a reason when the word list cannot fill the plan.
    static bool Build(const Plan& plan, const WordList& commonWords, const std::vector<Level>& kept, Output& output,
                      std::string& error);
};

}  // namespace Levels
