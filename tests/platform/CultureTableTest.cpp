// The browser build's culture tables against ICU (the desktop's Culture):
// the same lower and upper case, the same white space and the same order,
// over the words the game ships and the whole Romanian dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Culture.h"
#include "platform/CultureTable.h"

namespace {

using Platform::Culture;
namespace CultureTable = Platform::CultureTable;
namespace fs = std::filesystem;

// Checks the table-driven text functions against ICU, which supplies the expected answers, so
// almost no result is written out here. Word lists come from the content directory named by the
// build. The fixture's helpers compare case mapping word by word and sorting through neighbouring
// pairs, while the tests feed them hand-picked edge cases, shipped words and the full dictionary.
// Culture keeps one current locale for the whole process, so it must be set before each ICU
// comparison, whereas the table takes the locale as an argument.
const fs::path kWordDir = fs::path(LX_SOURCE_CONTENT_DIR) / "word";

// A file that can't be opened gives an empty list and no error, so callers check the word count
// before trusting a pass.
std::vector<std::string> ReadLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Every level's words, as its file writes them (upper case).
std::vector<std::vector<std::string>> LevelWords() {
    std::vector<std::vector<std::string>> levels;
    for (const auto& entry : fs::directory_iterator(kWordDir / "levels")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, malformed text yields a discarded value, which fails the
        // is_object test below and leaves the level with no words.
        auto json = nlohmann::json::parse(in, nullptr, false);
        std::vector<std::string> words;
        // The is_object test must come first, because indexing any other non-null kind of value by
        // key throws. A missing "words" key reads as null and fails is_array.
        if (json.is_object() && json["words"].is_array())
            for (const auto& w : json["words"])
                if (w.is_object() && w["word"].is_string()) words.push_back(w["word"].get<std::string>());
        levels.push_back(std::move(words));
    }
    return levels;
}

// Reduces a comparison to -1, 0 or 1, since string compare promises a sign but no particular size:
// -7 gives 0 - 1 = -1.
int Sign(int v) { return (v > 0) - (v < 0); }

class CultureTableTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so a locale set by one test can't leak into the
    // next.
    void TearDown() override { Culture::SetLocale("ro"); }

    // Sorts `words` by the table's keys, then asks ICU about each
    // neighbouring pair: when ICU agrees with every step (before, or equal
    // exactly where the keys are equal), the two orders are the same.
    static void ExpectSameOrder(const std::string& locale, const std::vector<std::string>& words) {
        Culture::SetLocale(locale);
        std::vector<std::string> keys(words.size());
        // Keys are built once per word, so the sort compares plain strings and does not work out a
        // key at each comparison.
        for (size_t i = 0; i < words.size(); ++i) keys[i] = CultureTable::SortKey(locale, words[i]);
        // Sorting indices keeps words and keys lined up: order[i] finds both.
        std::vector<size_t> order(words.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
        int mismatches = 0;
        // Starting at 1 gives each word a predecessor and skips empty and one-word lists. Ten
        // mismatches are enough to show a problem without flooding the log.
        for (size_t i = 1; i < order.size() && mismatches < 10; ++i) {
            const std::string& a = words[order[i - 1]];
            const std::string& b = words[order[i]];
            // After the sort this is -1 or 0, so an ICU answer of 1 is always a mismatch.
            int table = Sign(keys[order[i - 1]].compare(keys[order[i]]));
            int icu = Sign(Culture::Compare(a, b));
            if (table != icu) {
                ++mismatches;
                ADD_FAILURE() << locale << ": '" << a << "' vs '" << b << "': ICU says " << icu << ", the table " << table;
            }
        }
    }

    // Upper case costs ICU a string per word, so the dictionary leaves it out.
    static void ExpectSameCase(const std::vector<std::string>& words, bool upper = true) {
        int mismatches = 0;
        for (const std::string& w : words) {
            if (mismatches >= 10) break;
            // When upper is false the string stays empty and the test below never looks at it.
            std::string lower = Culture::ToLower(w), upperCase = upper ? Culture::ToUpper(w) : "";
            if (CultureTable::ToLower(w) != lower || (upper && CultureTable::ToUpper(w) != upperCase) ||
                CultureTable::IsLowerCase(w) != Culture::IsLowerCase(w)) {
                ++mismatches;
                ADD_FAILURE() << "'" << w << "': ICU lower '" << lower << "' upper '" << upperCase << "', the table '"
                              << CultureTable::ToLower(w) << "' '" << CultureTable::ToUpper(w) << "'";
            }
        }
    }
};

TEST_F(CultureTableTest, SmallCasesCompareAndMapAsIcu) {
    struct Case {
        const char* locale;
        const char* a;
        const char* b;
    };
    const Case cases[] = {
        {"ro", "sac", "șa"},   {"ro", "șa", "ta"},      {"ro", "ta", "ța"},     {"ro", "Șa", "șa"},
        {"ro", "ab", "ăa"},    {"ro", "ăz", "âa"},      {"ro", "iz", "îa"},     {"ro", "ş", "ș"},
        {"ro", "ŢARĂ", "țară"}, {"ro", "a-b", "ab"},     {"ro", "a b", "ab"},    {"ro", "Ab", "ab"},
        {"ro", "", "a"},       {"ro", "1", "a"},        {"ro", "ß", "ss"},      {"ro", "æ", "ae"},
        {"es", "nz", "ña"},    {"en", "nz", "ña"},      {"es", "ñ", "Ñ"},       {"en", "résumé", "resume"},
        {"es", "cz", "cha"},   {"ro", "漢", "a"},       {"ro", "漢", "字"},     {"ro", "a\xcc\xa6", "a"},
    };
    for (const Case& c : cases) {
        Culture::SetLocale(c.locale);
        // The table's result is not passed through Sign, so it has to be exactly -1, 0 or 1.
        EXPECT_EQ(CultureTable::Compare(c.locale, c.a, c.b), Sign(Culture::Compare(c.a, c.b)))
            << c.locale << ": '" << c.a << "' vs '" << c.b << "'";
        // The swapped pair catches a comparison that is right in one direction only.
        EXPECT_EQ(CultureTable::Compare(c.locale, c.b, c.a), Sign(Culture::Compare(c.b, c.a)))
            << c.locale << ": '" << c.b << "' vs '" << c.a << "'";
    }
    Culture::SetLocale("ro");
    // These stress mappings that change length, such as ß to SS, as well as title-case letters,
    // sigma and bytes that are not valid UTF-8.
    ExpectSameCase({"ȘARPE ȚARĂ Â Î", "straße", "ǅemal", "İstanbul", "ŉ", "ﬁ", "ΑΣΑ", "\xff\xfe broken", "Ω Å K"});
}

TEST_F(CultureTableTest, WhiteSpaceIsIcusOverEveryCodePoint) {
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp)
        ASSERT_EQ(CultureTable::IsWhiteSpace(cp), Culture::IsWhiteSpace(cp)) << "U+" << std::hex << uint32_t(cp);
}

TEST_F(CultureTableTest, ShippedWordsInEveryLanguage) {
    std::vector<std::string> words = ReadLines(kWordDir / "common-words-ro.txt");
    for (const auto& level : LevelWords()) words.insert(words.end(), level.begin(), level.end());
    ASSERT_GT(words.size(), 300u);
    ExpectSameCase(words);
    for (const char* locale : {"ro", "en", "es"}) ExpectSameOrder(locale, words);
}

TEST_F(CultureTableTest, EveryLevelsWordsSortAsWithIcu) {
    Culture::SetLocale("ro");
    for (const auto& words : LevelWords()) {
        std::vector<std::string> icu = words, table = words;
        // A stable sort leaves words that compare equal in file order on both sides, so the two
        // lists can be compared directly.
        std::stable_sort(icu.begin(), icu.end(), [](const std::string& a, const std::string& b) { return Culture::Less(a, b); });
        std::stable_sort(table.begin(), table.end(),
                         [](const std::string& a, const std::string& b) { return CultureTable::Compare("ro", a, b) < 0; });
        EXPECT_EQ(table, icu);
    }
}

// Two million forms: the dictionary the game ships and the full one that
// tools/build-dictionary makes beside it.
TEST_F(CultureTableTest, EveryFormOfTheFullDictionary) {
    std::vector<std::string> forms = ReadLines(kWordDir / "dictionary-ro-full.txt");
    ASSERT_GT(forms.size(), 1000000u) << "build the dictionary first (the dictionary target)";
    // Words found in both files are harmless: their keys are equal, and ICU must then answer 0.
    for (const std::string& w : ReadLines(kWordDir / "dictionary-ro.txt")) forms.push_back(w);
    Culture::SetLocale("ro");
    ExpectSameCase(forms, false);
    ExpectSameOrder("ro", forms);
}

}  // namespace
