/*
 * Loads the catalogue and the level files it lists from the source content folder and measures
 * them in a single pass. A file that does not parse ends the test at once, while a broken rule
 * about a pack or a level is recorded and the pass goes on. Totals and the comparison of the first
 * pack with the last wait until the loop is done.
 */
#include "Catalogue.h"
#include "LevelJson.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

using namespace Levels;

// A file that cannot be opened gives an empty string, not an error, so it is left to the caller's
// parse to report it.
std::string ReadContent(const std::string& path)
{
    // Binary mode hands the bytes over as stored, with no line-end conversion.
    std::ifstream in(std::string(LX_SOURCE_CONTENT_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped catalogue's shape: a thousand levels or more in packs of four
// categories or more, each pack in its own colour and picture, wheels and
// boards that grow from the first pack to the last, and no two levels that
// ask for the same set of board words.
TEST(ShippedCatalogue, ThousandLevelsInPacksOfTheirOwnThatGrowHarder)
{
    std::string error;
    const auto catalogue = ParseCatalogue(ReadContent("word/catalogue.json"), error);
    ASSERT_TRUE(catalogue) << error;
    ASSERT_GE(catalogue->packs.size(), 5u);

    std::set<std::string> colours, backgrounds;
    std::map<std::vector<std::string>, std::string> wordSets;
    int levels = 0;
    // The largest values start at 0 and the smallest at 99, so the first wheel measured replaces
    // them.
    std::size_t firstPackLargestWheel = 0, lastPackSmallestWheel = 99, lastPackLargestWheel = 0;
    int firstPackLargestBoard = 0, lastPackLargestBoard = 0;
    for (std::size_t p = 0; p < catalogue->packs.size(); ++p) {
        const CataloguePack& pack = catalogue->packs[p];
        EXPECT_GE(pack.categories.size(), 4u) << pack.packName;
        // insert reports false when the value is already in the set, which means an earlier pack
        // used it.
        EXPECT_TRUE(colours.insert(pack.color).second) << pack.packName << " shares its colour " << pack.color;
        EXPECT_TRUE(backgrounds.insert(pack.background).second) << pack.packName << " shares its picture";
        for (const CatalogueCategory& category : pack.categories) {
            for (const std::string& file : category.levelFiles) {
                ++levels;
                const auto level = ParseLevel(ReadContent(file), error);
                ASSERT_TRUE(level) << file << ": " << error;
                std::vector<std::string> words;
                for (const LevelWord& word : level->words)
                    words.push_back(word.word);
                // Sorting makes the key independent of the order in the file: ARE, RAM and RAM,
                // ARE count as the same set.
                std::sort(words.begin(), words.end());
                // emplace keeps the entry that is already there, so on a clash the message can
                // name the earlier file.
                const auto [at, fresh] = wordSets.emplace(words, file);
                EXPECT_TRUE(fresh) << file << " asks for the same words as " << at->second;
                const std::size_t wheel = Text::LetterCount(level->letters);
                // The board is measured by its area in cells; 5 rows of 6 columns count as 30.
                const int board = level->rowCount * level->colCount;
                if (p == 0) {
                    firstPackLargestWheel = std::max(firstPackLargestWheel, wheel);
                    firstPackLargestBoard = std::max(firstPackLargestBoard, board);
                }
                if (p + 1 == catalogue->packs.size()) {
                    lastPackSmallestWheel = std::min(lastPackSmallestWheel, wheel);
                    lastPackLargestWheel = std::max(lastPackLargestWheel, wheel);
                    lastPackLargestBoard = std::max(lastPackLargestBoard, board);
                }
            }
        }
    }
    EXPECT_GE(levels, 1000);
    EXPECT_EQ(lastPackLargestWheel, 7u);
    // This is stricter than comparing the largest wheels: with 7 as the last pack's largest, even
    // its smallest wheel must beat each wheel of the first pack, which leaves those at most 6
    // letters.
    EXPECT_GT(lastPackSmallestWheel, firstPackLargestWheel);
    EXPECT_GT(lastPackLargestBoard, firstPackLargestBoard);
}

}  // namespace
