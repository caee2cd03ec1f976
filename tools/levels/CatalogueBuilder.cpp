/*
 * Fills a plan of stages, packs and categories with generated levels. Build first turns the common
 * words into shuffled wheels grouped by size, then walks the plan in play order, asks DifficultyAt
 * for each level's wheel size and word range, and tries the wheels of that size until one gives a
 * board whose words are new. A wheel that is used leaves its list, and the stages share the lists,
 * so what an early level takes is gone for later ones.
 */
#include "CatalogueBuilder.h"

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
    // With 25 levels per category the first stage has 300 levels and the second 700, and the
    // shares of each stage add up to 1. Seven-letter wheels are in most demand, about 69 + 308 =
    // 377.
    Plan plan;
    // The first levels teach the wheel with three letters; seven-letter wheels
    // close the stage.
    plan.stages.push_back({{
                               {"ÎNCEPĂTOR", "#2E9E62", "incepator.png", 25, {"PRIMII PAȘI", "SĂMÂNȚĂ", "MUGUR", "FRUNZĂ"}},
                               {"UCENIC", "#2F6FD0", "ucenic.png", 50, {"RAMURĂ", "FLOARE", "LIVADĂ", "PĂDURE"}},
                               {"MAESTRU", "#8E3FB8", "maestru.png", 75, {"DEAL", "MUNTE", "PISC", "CULME"}},
                           },
                           {{3, 0.08, 2, 3}, {4, 0.20, 3, 5}, {5, 0.24, 4, 7}, {6, 0.25, 5, 9}, {7, 0.23, 8, 12}}});
    // Seven packs more: five letters with fuller boards, then six, then seven
    // with the fullest.
    plan.stages.push_back({{
                               {"EXPERT", "#C2453A", "expert.png", 100, {"IZVOR", "PÂRÂU", "RÂU", "DELTĂ"}},
                               {"VIRTUOZ", "#D9822B", "virtuoz.png", 100, {"NOR", "PLOAIE", "FURTUNĂ", "CURCUBEU"}},
                               {"ÎNȚELEPT", "#12898C", "intelept.png", 125, {"LAC", "MARE", "OCEAN", "ADÂNC"}},
                               {"CAMPION", "#B8860B", "campion.png", 125, {"ZORI", "AMIAZĂ", "AMURG", "NOAPTE"}},
                               {"ERUDIT", "#C2366E", "erudit.png", 150, {"IARNĂ", "PRIMĂVARĂ", "VARĂ", "TOAMNĂ"}},
                               {"LEGENDĂ", "#3F51B5", "legenda.png", 150, {"LUNĂ", "SOARE", "STELE", "GALAXIE"}},
                               {"GENIU", "#7B5A45", "geniu.png", 200, {"LUT", "PIATRĂ", "CRISTAL", "DIAMANT"}},
                           },
                           {{5, 0.16, 5, 8}, {6, 0.40, 6, 10}, {7, 0.44, 7, 11}}});
    return plan;
}

// Adds to `output` without clearing it. On failure the levels made so far stay there, while the
// pack being filled is not yet in the catalogue, so use the result only after true.
bool CatalogueBuilder::Build(const Plan& plan, const WordList& commonWords, Output& output, std::string& error)
{
    std::mt19937 random(plan.seed);
    LevelGenerator generator(commonWords, random);

    // Every wheel is the letters of one common word; group the words by their
    // letters so that each set of letters is played once in the game.
    std::map<std::size_t, std::vector<std::string>> wheelsBySize;
    std::set<std::u32string> seenWheels;
    for (const std::string& word : commonWords.Words()) {
        // insert reports false for a letter set already seen, so the first word in list order
        // stands for its anagrams.
        if (seenWheels.insert(SortedLetters(word)).second)
            wheelsBySize[Text::LetterCount(word)].push_back(word);
    }
    for (auto& [size, wheels] : wheelsBySize)
        std::shuffle(wheels.begin(), wheels.end(), random);

    // Each level's board words, so that no two levels ask for the same set.
    std::set<std::vector<std::string>> wordSets;
    auto wordSetOf = [](const Level& level) {
        std::vector<std::string> words;
        for (const LevelWord& word : level.words)
            words.push_back(word.word);
        std::sort(words.begin(), words.end());
        return words;
    };

    // Not reset between stages: List levels fall on index 7, 12, 17 and so on, which are lvl-008,
    // lvl-013 and lvl-018.
    int index = 0;  // over the whole game: ids and the list rule
    for (const Stage& stage : plan.stages) {
        int total = 0;
        for (const PackPlan& pack : stage.packs)
            total += static_cast<int>(pack.categories.size()) * plan.levelsPerCategory;
        int inStage = 0;
        for (const PackPlan& packPlan : stage.packs) {
            CataloguePack pack{packPlan.packName, packPlan.color, "word/backgrounds/" + packPlan.backgroundFile, {}};
            for (const std::string& name : packPlan.categories) {
                CatalogueCategory category{name, packPlan.coinsAwarded, {}, {}, true};
                for (int l = 0; l < plan.levelsPerCategory; ++l, ++index, ++inStage) {
                    const Difficulty difficulty = DifficultyAt(inStage, total, stage.bands);
                    LevelGenerator::Request request;
                    // The first levels are crosswords; then every fifth is a list.
                    request.type = index >= 5 && index % 5 == 2 ? Level::Type::List : Level::Type::Grid;
                    request.minWords = difficulty.minWords;
                    request.maxWords = difficulty.maxWords;
                    // Gives 1 for wheels of 3 and 4 letters, 2 for 5 and 6, and 3 for 7. The
                    // subtraction is unsigned, so a wheel must have at least 3 letters.
                    request.gridCoins = 1 + static_cast<int>(difficulty.wheel - 3) / 2;
                    char id[16];
                    std::snprintf(id, sizeof id, "lvl-%03d", index + 1);
                    request.id = id;

                    std::vector<std::string>& wheels = wheelsBySize[difficulty.wheel];
                    std::optional<Level> level;
                    // Wheels that fail stay in the list, as a later level may ask for a word count
                    // they can meet.
                    for (auto it = wheels.begin(); it != wheels.end(); ++it) {
                        std::string reason;
                        level = generator.FromLetters(*it, request, reason);
                        // The word set is recorded only for a level that was made; a set already
                        // there means a repeat, and the next wheel is tried.
                        if (level && wordSets.insert(wordSetOf(*level)).second) {
                            // erase makes `it` invalid, so the loop must end at once.
                            wheels.erase(it);
                            break;
                        }
                        // Clears a repeated level, so that an empty `level` after the loop means
                        // no wheel worked.
                        level.reset();
                    }
                    if (!level) {
                        error = "no wheel of " + std::to_string(difficulty.wheel) + " letters gives "
                                + std::to_string(request.minWords) + " words for level " + request.id;
                        return false;
                    }
                    const std::string path = std::string("word/levels/") + id + ".json";
                    category.levelFiles.push_back(path);
                    category.levelIds.push_back(request.id);
                    output.levels.emplace_back(path, std::move(*level));
                }
                pack.categories.push_back(std::move(category));
            }
            output.catalogue.packs.push_back(std::move(pack));
        }
    }
    return true;
}

}  // namespace Levels
