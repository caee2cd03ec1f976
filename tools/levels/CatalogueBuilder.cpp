#include "CatalogueBuilder.h"

#include "CatalogueRules.h"
#include "ClimbBuilder.h"
#include "Text.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace Levels {

namespace {

// How hard the level at a point of the game is: the wheel's size and how
// many words the board asks for.
struct Difficulty {
    std::size_t wheel = 3;
    std::size_t minWords = 2;
    std::size_t maxWords = 3;
};

using Band = CatalogueBuilder::Band;

// Lays the bands end to end over the stage's `total` levels and finds the one holding `index`,
// counted from 0. In the first default stage of 300 levels the four-letter band covers about 24 to
// 84; index 54 is halfway, so the target is 3 + int(0.5 * 2 + 0.5) = 4 and the answer is 3 to 5
// words.
Difficulty DifficultyAt(int index, int total, const std::vector<Band>& bands)
{
    double start = 0;
    for (const Band& band : bands) {
        const double end = start + band.share * total;
        // The last band takes whatever is left, so shares that add up to slightly under 1 still
        // place the final levels.
        if (index < end || &band == &bands.back()) {
            const double progress = std::clamp((index - start) / std::max(1.0, end - start), 0.0, 1.0);
            // The subtraction is unsigned, so mostWords must not be below fewestWords.
            const auto target = band.fewestWords
                                + static_cast<std::size_t>(progress * static_cast<double>(band.mostWords - band.fewestWords) + 0.5);
            // One word of slack on either side of the target, kept inside the band; the test on
            // `target` stops 0 - 1 from wrapping round.
            return {band.wheel, std::max(band.fewestWords, target > 0 ? target - 1 : 0), std::min(band.mostWords, target + 1)};
        }
        start = end;
    }
    return {};
}

// Anagrams give the same key: ARE and ERA both become AER.
std::u32string SortedLetters(const std::string& word)
{
    std::u32string letters = Text::ToCodePoints(word);
    std::sort(letters.begin(), letters.end());
    return letters;
}

}  // namespace

CatalogueBuilder::Plan CatalogueBuilder::DefaultPlan()
{
    Plan plan;
    // The first levels teach the wheel with three letters; seven-letter wheels
    // close the stage.
    plan.stages.push_back({{
                               {"ÎNCEPĂTOR", "#2E9E62", "incepator.png", 25, {"PRIMII PAȘI", "SĂMÂNȚĂ", "MUGUR", "FRUNZĂ"}},
                               {"UCENIC", "#2F6FD0", "ucenic.png", 50, {"RAMURĂ", "FLOARE", "LIVADĂ", "PĂDURE"}},
                               {"MAESTRU", "#8E3FB8", "maestru.png", 75, {"DEAL", "MUNTE", "PISC", "CULME"}},
                           },
                           {{3, 0.08, 2, 3}, {4, 0.20, 3, 5}, {5, 0.24, 4, 7}, {6, 0.25, 5, 9}, {7, 0.23, 8, 12}},
                           {}});
    // Seven packs more, all on seven letters (the first stage ends there),
    // with boards that grow fuller and words that grow longer.
    plan.stages.push_back({{
                               {"EXPERT", "#C2453A", "expert.png", 100, {"IZVOR", "PÂRÂU", "RÂU", "DELTĂ"}},
                               {"VIRTUOZ", "#D9822B", "virtuoz.png", 100, {"NOR", "PLOAIE", "FURTUNĂ", "CURCUBEU"}},
                               {"ÎNȚELEPT", "#12898C", "intelept.png", 125, {"LAC", "MARE", "OCEAN", "ADÂNC"}},
                               {"CAMPION", "#B8860B", "campion.png", 125, {"ZORI", "AMIAZĂ", "AMURG", "NOAPTE"}},
                               {"ERUDIT", "#C2366E", "erudit.png", 150, {"IARNĂ", "PRIMĂVARĂ", "VARĂ", "TOAMNĂ"}},
                               {"LEGENDĂ", "#3F51B5", "legenda.png", 150, {"LUNĂ", "SOARE", "STELE", "GALAXIE"}},
                               {"GENIU", "#7B5A45", "geniu.png", 200, {"LUT", "PIATRĂ", "CRISTAL", "DIAMANT"}},
                           },
                           {},
                           {7, 10, 1}});
    return plan;
}

namespace {

using Stage = CatalogueBuilder::Stage;

struct Slot {
    int index;  // over the whole game
    int inStage;
    int stageSize;
};

// The first levels are crosswords; then every fifth is a list.
bool ListAt(std::size_t index)
{
    return index >= 5 && index % 5 == 2;
}

// A first-stage level: the first wheel of the size its place asks for
// that gives a new set of words.
std::optional<Level> FirstStageLevel(const Slot& slot, const Stage& stage, std::map<std::size_t, std::vector<std::string>>& wheelsBySize,
                                     LevelGenerator& generator, const LevelHistory& made)
{
    const Difficulty difficulty = DifficultyAt(slot.inStage, slot.stageSize, stage.bands);
    LevelGenerator::Request request;
    request.type = ListAt(static_cast<std::size_t>(slot.index)) ? Level::Type::List : Level::Type::Grid;
    request.minWords = difficulty.minWords;
    request.maxWords = difficulty.maxWords;
    request.gridCoins = 1 + static_cast<int>(difficulty.wheel - 3) / 2;
    char id[16];
    std::snprintf(id, sizeof id, "lvl-%03d", slot.index + 1);
    request.id = id;
    std::vector<std::string>& wheels = wheelsBySize[difficulty.wheel];
    for (auto it = wheels.begin(); it != wheels.end(); ++it) {
        std::string reason;
        auto level = generator.FromLetters(*it, request, reason);
        if (level && made.FitsNext(*level)) {
            wheels.erase(it);
            return level;
        }
    }
    return std::nullopt;
}

}  // namespace

namespace {

// The later stage's levels: ClimbBuilder's packs, the last few with one
// board word more.
bool BuildClimb(const CatalogueBuilder::Plan& plan, const Stage& stage, const WordList& commonWords, std::mt19937& random,
                LevelHistory& made, std::string& error)
{
    std::vector<ClimbBuilder::Pack> packs;
    const std::size_t n = stage.packs.size();
    for (std::size_t p = 0; p < n; ++p) {
        const std::size_t words = stage.climb.words + (p + stage.climb.fullerPacks >= n ? 1 : 0);
        packs.push_back({stage.packs[p].categories.size() * static_cast<std::size_t>(plan.levelsPerCategory), words});
    }
    return ClimbBuilder(commonWords, random, stage.climb.wheel).Build(packs, ListAt, made, error);
}

// The stage's packs and categories over the levels from `first` on.
void AddPacks(const CatalogueBuilder::Plan& plan, const Stage& stage, const std::vector<Level>& levels, std::size_t first,
              CatalogueBuilder::Output& output)
{
    std::size_t at = first;
    for (const CatalogueBuilder::PackPlan& packPlan : stage.packs) {
        CataloguePack pack{packPlan.packName, packPlan.color, "word/backgrounds/" + packPlan.backgroundFile, {}};
        for (const std::string& name : packPlan.categories) {
            CatalogueCategory category{name, packPlan.coinsAwarded, {}, {}, true};
            for (int l = 0; l < plan.levelsPerCategory && at < levels.size(); ++l, ++at) {
                const std::string path = "word/levels/" + levels[at].id + ".json";
                category.levelFiles.push_back(path);
                category.levelIds.push_back(levels[at].id);
                output.levels.emplace_back(path, levels[at]);
            }
            pack.categories.push_back(std::move(category));
        }
        output.catalogue.packs.push_back(std::move(pack));
    }
}

}  // namespace

bool CatalogueBuilder::Build(const Plan& plan, const WordList& commonWords, const std::vector<Level>& kept, Output& output,
                             std::string& error)
{
    std::mt19937 random(plan.seed);
    LevelGenerator generator(commonWords, random);

    // Every first-stage wheel is the letters of one common word; group the
    // words by their letters so that each set of letters is played once.
    std::map<std::size_t, std::vector<std::string>> wheelsBySize;
    std::set<std::u32string> seenWheels;
    for (const std::string& word : commonWords.Words()) {
        if (seenWheels.insert(SortedLetters(word)).second)
            wheelsBySize[Text::LetterCount(word)].push_back(word);
    }
    for (auto& [size, wheels] : wheelsBySize)
        std::shuffle(wheels.begin(), wheels.end(), random);

    LevelHistory made;
    int index = 0;  // over the whole game
    for (std::size_t s = 0; s < plan.stages.size(); ++s) {
        const Stage& stage = plan.stages[s];
        int total = 0;
        for (const PackPlan& pack : stage.packs)
            total += static_cast<int>(pack.categories.size()) * plan.levelsPerCategory;
        const std::size_t first = made.levels.size();
        if (s > 0) {
            if (!BuildClimb(plan, stage, commonWords, random, made, error))
                return false;
        }
        for (int l = 0; s == 0 && l < total; ++l, ++index) {
            std::optional<Level> level;
            if (kept.size() == static_cast<std::size_t>(total))
                level = kept[static_cast<std::size_t>(l)];
            else
                level = FirstStageLevel({index, l, total}, stage, wheelsBySize, generator, made);
            if (!level) {
                error = "no wheel gives a fitting board for level " + std::to_string(index + 1);
                return false;
            }
            made.Add(*level);
        }
        AddPacks(plan, stage, made.levels, first, output);
    }
    return true;
}

}  // namespace Levels
