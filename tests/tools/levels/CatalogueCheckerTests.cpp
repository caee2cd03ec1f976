/*
 * Builds a small content folder with a catalogue, a background image and level files, runs the
 * catalogue checker over it and compares the problems as text. The fixture supplies a sound
 * starting state, Catalogue() turns a few varied parts into JSON text, and Check() writes that
 * text to disk and returns what the checker finds. One test expects nothing at all, the other
 * pairs each broken catalogue with the message it must cause.
 */
#include "CatalogueChecker.h"
#include "LevelChecker.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Levels;

// The wheel reads EAR, which spells neither ARE nor ERA in order, so a sound level gives no advice
// warning either. That matters because the accepting test fails on warnings too.
constexpr const char* GoodLevel = R"({"id":"%ID%","type":1,"letters":"EAR","words":[{"word":"ARE"},{"word":"ERA"}]})";

std::string Level(const std::string& id)
{
    std::string text = GoodLevel;
    // The 4 is the length of the %ID% mark, so the quotes around it stay in place.
    text.replace(text.find("%ID%"), 4, id);
    return text;
}

struct CatalogueCheck : testing::Test {
    TestSupport::TempDir content;
    WordList dictionary;
    WordList common;

    void SetUp() override
    {
        // The two lists differ in case: the common words are kept in capitals as in a level, the
        // dictionary in small letters.
        for (const char* word : {"ARE", "ERA"}) {
            common.Add(word);
            dictionary.Add(word == std::string("ARE") ? "are" : "era");
        }
        content.Write("word/backgrounds/green.png", "png");
        content.Write("word/levels/a.json", Level("a"));
        content.Write("word/levels/b.json", Level("b"));
    }

    // The level ids are the files' names without folder and extension
    // (a.json has the id "a"), unless `ids` gives the list's text.
    std::string Catalogue(const std::string& color, const std::string& background, const std::string& files,
                          const std::optional<std::string>& ids = std::nullopt)
    {
        // Three cases for `ids`: absent derives the list from the file names, a text is used as
        // given, and an empty text drops the "levelIds" key altogether. Absent ids with no files
        // still write an empty array.
        std::string idList = ids.value_or("");
        if (!ids) {
            for (std::size_t at = files.find("word/levels/"); at != std::string::npos; at = files.find("word/levels/", at + 1)) {
                // The 12 skips "word/levels/", and the id runs up to the next ".json". Two entries
                // for a.json and b.json therefore give "a","b", with the comma put only before the
                // second.
                const std::size_t start = at + 12;
                idList += (idList.empty() ? "\"" : ",\"") + files.substr(start, files.find(".json", start) - start) + "\"";
            }
        }
        return R"({"packs":[{"packName":"ÎNCEPĂTOR","color":")" + color + R"(","background":")" + background
               + R"(","categories":[{"displayName":"PRIMII PAȘI","coinsAwarded":25,"levelFiles":[)" + files + "]"
               + (ids && ids->empty() ? "" : R"(,"levelIds":[)" + idList + "]") + "}]}]}";
    }

    Problems Check(const std::string& catalogue)
    {
        // The file must be on disk before the checker runs. A later call in the same test
        // overwrites it, while the level files stay.
        content.Write("word/catalogue.json", catalogue);
        const LevelChecker levels(dictionary, common);
        Problems problems;
        CatalogueChecker(levels, content.Path().string()).Check("word/catalogue.json", problems);
        return problems;
    }
};

TEST_F(CatalogueCheck, AcceptsACompleteCatalogue)
{
    const Problems problems = Check(Catalogue("#2E9E62", "word/backgrounds/green.png", R"("word/levels/a.json","word/levels/b.json")"));
    for (const Problem& problem : problems)
        ADD_FAILURE() << problem.ToString();
}

TEST_F(CatalogueCheck, ReportsBrokenReferencesAndSharedIds)
{
    // This copy repeats the id of a.json. Its case passes "a","a" explicitly, since the derived id
    // would be "copy" and would disagree with the file.
    content.Write("word/levels/copy.json", Level("a"));
    // RAE can be spelled from the letters ERA but is in neither word list, so the fault lies in
    // the word and not in the wheel.
    content.Write("word/levels/bad.json", R"({"id":"c","type":1,"letters":"ERA","words":[{"word":"RAE"}]})");
    const struct {
        std::string catalogue;
        std::string expected;
    } cases[] = {
        {Catalogue("#2E9E62", "word/backgrounds/green.png", R"("word/levels/a.json","word/levels/missing.json")"),
         "word/levels/missing.json: the level file named in word/catalogue.json (ÎNCEPĂTOR) / PRIMII PAȘI does not exist"},
        {Catalogue("#2E9E62", "word/backgrounds/blue.png", R"("word/levels/a.json")"),
         "word/catalogue.json (ÎNCEPĂTOR): background word/backgrounds/blue.png does not exist"},
        {Catalogue("green", "word/backgrounds/green.png", R"("word/levels/a.json")"),
         "word/catalogue.json (ÎNCEPĂTOR): colour \"green\" is not #RRGGBB"},
        {Catalogue("#2E9E62", "word/backgrounds/green.png", R"("word/levels/a.json","word/levels/copy.json")", R"("a","a")"),
         "word/levels/copy.json: id a is also the id of word/levels/a.json"},
        {Catalogue("#2E9E62", "word/backgrounds/green.png", R"("word/levels/a.json","word/levels/b.json")", R"("a","x")"),
         "word/levels/b.json: the catalogue gives the id \"x\" but the file has \"b\""},
        {Catalogue("#2E9E62", "word/backgrounds/green.png", R"("word/levels/a.json","word/levels/b.json")", R"("a")"),
         "word/catalogue.json (ÎNCEPĂTOR) / PRIMII PAȘI: the category names 2 level files but 1 level ids"},
        {Catalogue("#2E9E62", "word/backgrounds/green.png", R"("word/levels/a.json")", ""),
         "word/catalogue.json (ÎNCEPĂTOR) / PRIMII PAȘI: the category gives no level ids (\"levelIds\")"},
        {Catalogue("#2E9E62", "word/backgrounds/green.png", R"("word/levels/bad.json")"),
         "word/levels/bad.json: RAE: not in the dictionary"},
        {Catalogue("#2E9E62", "word/backgrounds/green.png", ""),
         "word/catalogue.json (ÎNCEPĂTOR) / PRIMII PAȘI: the category has no levels"},
        {R"({"packs":[{"packName":"Începător","color":"#2E9E62","background":"word/backgrounds/green.png","categories":[]}]})",
         "word/catalogue.json (Începător): the pack name is not all capitals"},
        {R"({"packs":[{"packName":"X"}]})", "word/catalogue.json: missing \"color\""},
        {"not json", "word/catalogue.json: the catalogue is not a JSON object"},
    };
    for (const auto& c : cases) {
        const Problems problems = Check(c.catalogue);
        bool found = false;
        std::string all;
        for (const Problem& problem : problems) {
            // The expected text must equal one whole problem, but others may stand beside it:
            // bad.json, for one, has the id "c" while its derived catalogue id is "bad".
            found = found || problem.ToString() == c.expected;
            all += problem.ToString() + "\n";
        }
        EXPECT_TRUE(found) << "expected: " << c.expected << "\ngot:\n" << all;
    }
}

}  // namespace
