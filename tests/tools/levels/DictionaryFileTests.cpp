#include "Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

using namespace Levels;

// The built dictionary is what the game loads for extra words: one small-letter
// Romanian word per line, 2 to 12 letters, sorted, no repeats, and spelled with
// comma-below ș ț (a cedilla form would never match a letter of the wheel).
TEST(DictionaryFile, HoldsSortedSmallLetterRomanianWords)
{
    std::ifstream in(std::string(LX_SOURCE_CONTENT_DIR) + "/word/dictionary-ro.txt");
    ASSERT_TRUE(in) << "the dictionary target builds this file";
    const std::u32string alphabet = U"abcdefghijklmnopqrstuvwxyzăâîșț";
    const std::set<std::string> expected = {"șase", "țară", "mere", "are", "înger", "frumoasă"};
    std::set<std::string> found;
    std::string previous;
    std::string line;
    std::size_t count = 0;
    std::size_t faults = 0;
    while (std::getline(in, line)) {
        ++count;
        const std::u32string letters = Text::ToCodePoints(line);
        const bool wellFormed = letters.size() >= 2 && letters.size() <= 12
                                && letters.find_first_not_of(alphabet) == std::u32string::npos;
        // Byte order of UTF-8 is code point order, which is how the list is sorted.
        const bool inOrder = previous < line;
        if ((!wellFormed || !inOrder) && ++faults <= 5)
            ADD_FAILURE() << "line " << count << ": \"" << line << "\"" << (inOrder ? "" : " out of order");
        if (expected.contains(line))
            found.insert(line);
        previous = line;
    }
    EXPECT_EQ(0u, faults);
    EXPECT_EQ(expected, found);
    EXPECT_GT(count, 500000u) << "aspell-ro gives about a million such forms";
}

}  // namespace
