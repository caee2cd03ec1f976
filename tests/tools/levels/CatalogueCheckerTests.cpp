/*
 * Tests CatalogueChecker by writing a small content folder, running the checker over its catalogue
 * and comparing the text of the problems that come back. CatalogueCheck supplies the word lists, a
 * background and two sound levels, and its helpers build a catalogue with one part changed and
 * check it. CatalogueRulesCheck adds more words and writes levels and packs of its own, for the
 * rules that compare levels with each other. Level files have to be in the folder before Check
 * runs on a catalogue that names them.
 */
#include "CatalogueChecker.h"
#include "LevelChecker.h"
#include "Text.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using namespace Levels;

// The wheel reads EAR, not ARE or ERA, because LevelChecker gives a warning when the wheel spells
// a word in order, and a catalogue of these levels has to pass without even a warning.
constexpr const char* GoodLevel = R"({"id":"%ID%","type":1,"letters":"EAR","words":[{"word":"ARE"},{"word":"ERA"}]})";

// Replaces the four characters of %ID% with the id. The id goes into the JSON unescaped, so it
// must not hold quotes or backslashes.
std::string Level(const std::string& id)
{
    std::string text = GoodLevel;
    text.replace(text.find("%ID%"), 4, id);
    return text;
}

struct CatalogueCheck : testing::Test {
    TestSupport::TempDir content;
    WordList dictionary;
    WordList common;

    void SetUp() override
    {
        // The common list takes capitals and the dictionary small letters. A word missing from
        // either is a fault of its own, so levels that should pass may only use words added to
        // both.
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
        std::string idList = ids.value_or("");
        if (!ids) {
            // "word/levels/" is 12 characters long. In "word/levels/a.json" with its opening quote
            // the match is at 1, so the id starts at 13 and runs up to .json, giving a. Searching
            // on from at + 1 finds the next path.
            for (std::size_t at = files.find("word/levels/"); at != std::string::npos; at = files.find("word/levels/", at + 1)) {
                const std::size_t start = at + 12;
                idList += (idList.empty() ? "\"" : ",\"") + files.substr(start, files.find(".json", start) - start) + "\"";
            }
        }
        // An ids text that is given but empty drops the levelIds key altogether, while empty files
        // without ids still writes an empty array. This keeps a category with no ids apart from
        // one with no levels.
        return R"({"packs":[{"packName":"ÎNCEPĂTOR","color":")" + color + R"(","background":")" + background
               + R"(","categories":[{"displayName":"PRIMII PAȘI","coinsAwarded":25,"levelFiles":[)" + files + "]"
               + (ids && ids->empty() ? "" : R"(,"levelIds":[)" + idList + "]") + "}]}]}";
    }

    // Each call overwrites word/catalogue.json in the same folder, so a test can run many
    // catalogues against one set of level files.
    Problems Check(const std::string& catalogue, std::size_t keptLevels = CatalogueRules::KeptLevels)
    {
        content.Write("word/catalogue.json", catalogue);
        const LevelChecker levels(dictionary, common);
        Problems problems;
        CatalogueChecker(levels, content.Path().string(), keptLevels).Check("word/catalogue.json", problems);
        return problems;
    }
};

TEST_F(CatalogueCheck, AcceptsACompleteCatalogue)
{
    // Both levels hold ARE and ERA, side by side, so this also expects two shared words to draw no
    // fault and no warning at the default kept count.
    const Problems problems = Check(Catalogue("#2E9E62", "word/backgrounds/green.png", R"("word/levels/a.json","word/levels/b.json")"));
    for (const Problem& problem : problems)
        ADD_FAILURE() << problem.ToString();
}

TEST_F(CatalogueCheck, ReportsBrokenReferencesAndSharedIds)
{
    // copy.json carries the id a, so its case has to give the ids itself: the id taken from the
    // file name would be copy. RAE in bad.json can be spelled from its wheel but is in neither
    // word list.
    content.Write("word/levels/copy.json", Level("a"));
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
            // One exact match is enough, as a broken catalogue may give other problems too. The
            // full list is gathered for the failure text.
            found = found || problem.ToString() == c.expected;
            all += problem.ToString() + "\n";
        }
        EXPECT_TRUE(found) << "expected: " << c.expected << "\ngot:\n" << all;
    }
}

// The rules across levels, each broken by a small catalogue of list levels
// over the wheel TRAME, in two packs: FIRST holds levels 1 and 2, NEXT
// level 3 onward.
struct CatalogueRulesCheck : CatalogueCheck {
    void SetUp() override
    {
        // The rule levels still need the base set-up, for the background file and for the words
        // ARE and ERA.
        CatalogueCheck::SetUp();
        for (const char* word : {"MARE", "RAME", "TARE", "RATE", "ARME", "TEAM", "META", "ARTE", "MATE"}) {
            common.Add(word);
            dictionary.Add(Text::ToLower(word));
        }
    }

    // Writes level `id` on the wheel `letters` with `words` (comma-separated).
    std::string Write(const std::string& id, const std::string& letters, const std::string& words)
    {
        std::string list;
        // For "MARE,RAME" the passes take characters 0 to 4 and 5 to 9; start is then 10, past the
        // size of 9, and the loop ends. Because of the <=, an empty string gives one empty word.
        for (std::size_t start = 0; start <= words.size();) {
            const std::size_t end = std::min(words.find(',', start), words.size());
            list += std::string(list.empty() ? "" : ",") + R"({"word":")" + words.substr(start, end - start) + R"("})";
            start = end + 1;
        }
        content.Write("word/levels/" + id + ".json", R"({"id":")" + id + R"(","type":1,"letters":")" + letters
                                                         + R"(","words":[)" + list + "]}");
        return id;
    }

    // Paths and levelIds come from the same list, so they agree in number and order. Each id must
    // also be its file's name, as Write makes it.
    static std::string Pack(const std::string& name, const std::vector<std::string>& ids)
    {
        std::string files, idList;
        for (const std::string& id : ids) {
            files += std::string(files.empty() ? "" : ",") + "\"word/levels/" + id + ".json\"";
            idList += std::string(idList.empty() ? "" : ",") + "\"" + id + "\"";
        }
        return R"({"packName":")" + name + R"(","color":"#2E9E62","background":"word/backgrounds/green.png",)"
               + R"("categories":[{"displayName":"PRIMII PAȘI","coinsAwarded":25,"levelFiles":[)" + files
               + R"(],"levelIds":[)" + idList + "]}]}";
    }

    static std::string Messages(const Problems& problems)
    {
        std::string all;
        for (const Problem& problem : problems)
            all += problem.ToString() + "\n";
        return all;
    }
};

TEST_F(CatalogueRulesCheck, SaysWhichLevelBreaksWhichRule)
{
    // These two levels set what NEXT is measured against: 5 wheel letters, 4 words and 4 letters a
    // word. In r7 the lengths 3, 3, 4 and 4 make 14 / 4 = 3.50. They share no word with each
    // other, so FIRST itself repeats nothing.
    const std::string a = Write("r1", "TRAME", "MARE,RAME,TARE,RATE");
    const std::string b = Write("r2", "TRAME", "TEAM,META,ARTE,MATE");
    const struct {
        const char* rule;
        std::vector<std::string> first, next;
        std::string expected;
    } cases[] = {
        {"a board too like one just before", {a, b}, {Write("r3", "TRAME", "MARE,RAME,TARE,ARME")},
         "word/levels/r3.json: shares 3 board words with word/levels/r1.json (level 1), fewer than 30 levels before it"},
        {"a word on two levels close together", {a, b}, {Write("r4", "TRAME", "MARE,ARME,ARE,ERA")},
         "word/levels/r4.json: MARE: also on word/levels/r1.json (level 1), fewer than 5 levels before"},
        {"a pack with a smaller wheel", {a, b}, {Write("r5", "RAME", "ARME,ARE,ERA")},
         "pack NEXT: mean wheel letters 4.00, less than the 5.00 of pack FIRST before it"},
        {"a pack with fewer words", {a, b}, {Write("r6", "TRAME", "ARME,ARE,ERA")},
         "pack NEXT: mean board words 3.00, less than the 4.00 of pack FIRST before it"},
        {"a pack with shorter words", {a, b}, {Write("r7", "TRAME", "ARE,ERA,ARME,MARE")},
         "pack NEXT: mean word length 3.50, less than the 4.00 of pack FIRST before it"},
    };
    for (const auto& c : cases) {
        // The kept count is 0, so no level counts as kept. The NEXT level is number 3, two after
        // r1, which is inside both the 30-level and the 5-level distance.
        const Problems problems = Check(R"({"packs":[)" + Pack("FIRST", c.first) + "," + Pack("NEXT", c.next) + "]}", 0);
        // The added line break makes the message end where the expected text ends, so a longer
        // message does not match.
        EXPECT_NE(std::string::npos, Messages(problems).find(c.expected + "\n")) << c.rule << ":\n" << Messages(problems);
    }
}

TEST_F(CatalogueRulesCheck, AWordOnTooManyLevelsIsNamedAtTheLevelThatTakesItOver)
{
    std::vector<std::string> ids;
    const char* others[] = {"RAME", "TARE", "RATE", "TEAM", "META", "ARTE"};
    for (std::size_t n = 0; n <= CatalogueRules::MostLevelsPerWord; ++n)
        ids.push_back(Write("m" + std::to_string(n), "TRAME", std::string("MARE,") + others[n % 6]));
    // Far enough apart that only the count is at fault: other levels between.
    std::vector<std::string> spread;
    // With the gap of 5 and the limit of 20 that the messages name, four fillers follow each MARE
    // level, which puts MARE on levels 1, 6, 11 and so on up to 101. The other six words take
    // turns over the 105 levels and land on 17 or 18 each, under the limit.
    for (std::size_t n = 0; n < ids.size(); ++n) {
        spread.push_back(ids[n]);
        for (std::size_t k = 1; k < CatalogueRules::WordGap; ++k)
            spread.push_back(Write("f" + std::to_string(n) + "-" + std::to_string(k), "TRAME", others[(n + k) % 6]));
    }
    const Problems problems = Check(R"({"packs":[)" + Pack("FIRST", spread) + "]}", 0);
    const std::string expected = "word/levels/" + ids.back() + ".json: MARE: on 21 levels by this one, more than 20 in the catalogue\n";
    EXPECT_NE(std::string::npos, Messages(problems).find(expected)) << Messages(problems);
}

TEST_F(CatalogueRulesCheck, AmongTheKeptFirstLevelsARepeatIsAdvice)
{
    const std::string a = Write("k1", "TRAME", "MARE,RAME,TARE,RATE");
    const std::string b = Write("k2", "TRAME", "MARE,RAME,TARE,ARME");
    const Problems problems = Check(R"({"packs":[)" + Pack("FIRST", {a, b}) + "]}", 2);
    // The neighbours share MARE, RAME and TARE, yet one problem is expected in all, so the three
    // words must not be reported singly as well.
    ASSERT_EQ(1u, problems.size()) << Messages(problems);
    EXPECT_TRUE(problems[0].warning);
    EXPECT_NE(std::string::npos, problems[0].message.find("(both kept as first made)"));
}

}  // namespace
