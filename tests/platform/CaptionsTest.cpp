// Every caption that holds a count, in every language it ships in, read at
// the counts where the words change form; and what the lookup does with a
// file or a caption that is missing or broken.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "engine/io/ContentFolder.h"
#include "platform/CaptionFormat.h"
#include "platform/Captions.h"
#include "platform/JsonReader.h"
#include "platform/PluralRule.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using Platform::Captions;

namespace {

// Romanian goes by the last two digits: 1 takes the singular; 0, 2, 19, 101 and 119 the plain
// plural; 20, 21, 100 and 120 put "de" before it. The list touches both sides of these switches.
// The expected texts in the table follow this order, so a count added here needs a new text in
// every row.
const long long kCounts[] = {0, 1, 2, 19, 20, 21, 100, 101, 119, 120};

// Pairs one caption in one language with its texts. The key is book, dot, caption name, and the
// part before the first dot selects the book whose language is set. expected must have as many
// entries as kCounts, because the test indexes both with the same i and does not check.
struct CountRow {
    const char* key;
    const char* language;
    // Just the first entry is passed to Format, so a second value here would go unread.
    std::vector<std::string> values;    // {0} beside the count, if any
    std::vector<std::string> expected;  // at each of kCounts
};

// The texts are written out in full, so the table does not repeat the rule it tests. 21 gives "21
// de cuvinte" but 101 gives "101 cuvinte", while English and Spanish set apart 1 alone. Key and
// language together identify a row, as the same key may recur in other languages.
const CountRow kCountRows[] = {
    {"hub.count.words", "ro", {},
     {"0 cuvinte", "1 cuvânt", "2 cuvinte", "19 cuvinte", "20 de cuvinte", "21 de cuvinte", "100 de cuvinte", "101 cuvinte", "119 cuvinte", "120 de cuvinte"}},
    {"word.count.words", "ro", {},
     {"0 cuvinte", "1 cuvânt", "2 cuvinte", "19 cuvinte", "20 de cuvinte", "21 de cuvinte", "100 de cuvinte", "101 cuvinte", "119 cuvinte", "120 de cuvinte"}},
    {"hub.count.points", "ro", {},
     {"0 puncte", "1 punct", "2 puncte", "19 puncte", "20 de puncte", "21 de puncte", "100 de puncte", "101 puncte", "119 puncte", "120 de puncte"}},
    {"word.count.points", "ro", {},
     {"0 puncte", "1 punct", "2 puncte", "19 puncte", "20 de puncte", "21 de puncte", "100 de puncte", "101 puncte", "119 puncte", "120 de puncte"}},
    {"hub.count.coins", "ro", {},
     {"0 monede", "1 monedă", "2 monede", "19 monede", "20 de monede", "21 de monede", "100 de monede", "101 monede", "119 monede", "120 de monede"}},
    {"word.count.coins", "ro", {},
     {"0 monede", "1 monedă", "2 monede", "19 monede", "20 de monede", "21 de monede", "100 de monede", "101 monede", "119 monede", "120 de monede"}},
    {"hub.count.levels", "ro", {},
     {"0 niveluri", "1 nivel", "2 niveluri", "19 niveluri", "20 de niveluri", "21 de niveluri", "100 de niveluri", "101 niveluri", "119 niveluri", "120 de niveluri"}},
    {"word.count.levels", "ro", {},
     {"0 niveluri", "1 nivel", "2 niveluri", "19 niveluri", "20 de niveluri", "21 de niveluri", "100 de niveluri", "101 niveluri", "119 niveluri", "120 de niveluri"}},
    {"hub.count.words", "en", {},
     {"0 words", "1 word", "2 words", "19 words", "20 words", "21 words", "100 words", "101 words", "119 words", "120 words"}},
    {"hub.count.points", "en", {},
     {"0 points", "1 point", "2 points", "19 points", "20 points", "21 points", "100 points", "101 points", "119 points", "120 points"}},
    {"hub.count.coins", "en", {},
     {"0 coins", "1 coin", "2 coins", "19 coins", "20 coins", "21 coins", "100 coins", "101 coins", "119 coins", "120 coins"}},
    {"hub.count.levels", "en", {},
     {"0 levels", "1 level", "2 levels", "19 levels", "20 levels", "21 levels", "100 levels", "101 levels", "119 levels", "120 levels"}},
    {"hub.count.words", "es", {},
     {"0 palabras", "1 palabra", "2 palabras", "19 palabras", "20 palabras", "21 palabras", "100 palabras", "101 palabras", "119 palabras", "120 palabras"}},
    {"hub.count.points", "es", {},
     {"0 puntos", "1 punto", "2 puntos", "19 puntos", "20 puntos", "21 puntos", "100 puntos", "101 puntos", "119 puntos", "120 puntos"}},
    {"hub.count.coins", "es", {},
     {"0 monedas", "1 moneda", "2 monedas", "19 monedas", "20 monedas", "21 monedas", "100 monedas", "101 monedas", "119 monedas", "120 monedas"}},
    {"hub.count.levels", "es", {},
     {"0 niveles", "1 nivel", "2 niveles", "19 niveles", "20 niveles", "21 niveles", "100 niveles", "101 niveles", "119 niveles", "120 niveles"}},
    {"word.levelComplete.extraWords", "ro", {},
     {"+ 0 CUVINTE EXTRA", "+ 1 CUVÂNT EXTRA", "+ 2 CUVINTE EXTRA", "+ 19 CUVINTE EXTRA", "+ 20 DE CUVINTE EXTRA", "+ 21 DE CUVINTE EXTRA", "+ 100 DE CUVINTE EXTRA", "+ 101 CUVINTE EXTRA", "+ 119 CUVINTE EXTRA", "+ 120 DE CUVINTE EXTRA"}},
    {"quiz.wins", "ro", {"Jucător 1"},
     {"Jucător 1 câștigă cu 0 puncte!", "Jucător 1 câștigă cu 1 punct!", "Jucător 1 câștigă cu 2 puncte!", "Jucător 1 câștigă cu 19 puncte!", "Jucător 1 câștigă cu 20 de puncte!", "Jucător 1 câștigă cu 21 de puncte!", "Jucător 1 câștigă cu 100 de puncte!", "Jucător 1 câștigă cu 101 puncte!", "Jucător 1 câștigă cu 119 puncte!", "Jucător 1 câștigă cu 120 de puncte!"}},
    {"quiz.wins", "en", {"Player 1"},
     {"Player 1 wins with 0 points!", "Player 1 wins with 1 point!", "Player 1 wins with 2 points!", "Player 1 wins with 19 points!", "Player 1 wins with 20 points!", "Player 1 wins with 21 points!", "Player 1 wins with 100 points!", "Player 1 wins with 101 points!", "Player 1 wins with 119 points!", "Player 1 wins with 120 points!"}},
    {"quiz.wins", "es", {"Jugador 1"},
     {"¡Jugador 1 gana con 0 puntos!", "¡Jugador 1 gana con 1 punto!", "¡Jugador 1 gana con 2 puntos!", "¡Jugador 1 gana con 19 puntos!", "¡Jugador 1 gana con 20 puntos!", "¡Jugador 1 gana con 21 puntos!", "¡Jugador 1 gana con 100 puntos!", "¡Jugador 1 gana con 101 puntos!", "¡Jugador 1 gana con 119 puntos!", "¡Jugador 1 gana con 120 puntos!"}},
    {"quiz.draw", "ro", {"Jucător 1 și Jucător 2"},
     {"Egalitate între Jucător 1 și Jucător 2, fiecare cu 0 puncte!", "Egalitate între Jucător 1 și Jucător 2, fiecare cu 1 punct!", "Egalitate între Jucător 1 și Jucător 2, fiecare cu 2 puncte!", "Egalitate între Jucător 1 și Jucător 2, fiecare cu 19 puncte!", "Egalitate între Jucător 1 și Jucător 2, fiecare cu 20 de puncte!", "Egalitate între Jucător 1 și Jucător 2, fiecare cu 21 de puncte!", "Egalitate între Jucător 1 și Jucător 2, fiecare cu 100 de puncte!", "Egalitate între Jucător 1 și Jucător 2, fiecare cu 101 puncte!", "Egalitate între Jucător 1 și Jucător 2, fiecare cu 119 puncte!", "Egalitate între Jucător 1 și Jucător 2, fiecare cu 120 de puncte!"}},
    {"quiz.draw", "en", {"Player 1 and Player 2"},
     {"It's a draw between Player 1 and Player 2, each with 0 points!", "It's a draw between Player 1 and Player 2, each with 1 point!", "It's a draw between Player 1 and Player 2, each with 2 points!", "It's a draw between Player 1 and Player 2, each with 19 points!", "It's a draw between Player 1 and Player 2, each with 20 points!", "It's a draw between Player 1 and Player 2, each with 21 points!", "It's a draw between Player 1 and Player 2, each with 100 points!", "It's a draw between Player 1 and Player 2, each with 101 points!", "It's a draw between Player 1 and Player 2, each with 119 points!", "It's a draw between Player 1 and Player 2, each with 120 points!"}},
    {"quiz.draw", "es", {"Jugador 1 y Jugador 2"},
     {"Empate entre Jugador 1 y Jugador 2, con 0 puntos cada uno.", "Empate entre Jugador 1 y Jugador 2, con 1 punto cada uno.", "Empate entre Jugador 1 y Jugador 2, con 2 puntos cada uno.", "Empate entre Jugador 1 y Jugador 2, con 19 puntos cada uno.", "Empate entre Jugador 1 y Jugador 2, con 20 puntos cada uno.", "Empate entre Jugador 1 y Jugador 2, con 21 puntos cada uno.", "Empate entre Jugador 1 y Jugador 2, con 100 puntos cada uno.", "Empate entre Jugador 1 y Jugador 2, con 101 puntos cada uno.", "Empate entre Jugador 1 y Jugador 2, con 119 puntos cada uno.", "Empate entre Jugador 1 y Jugador 2, con 120 puntos cada uno."}},
    {"quiz.solo", "ro", {},
     {"Nivel terminat: 0 puncte", "Nivel terminat: 1 punct", "Nivel terminat: 2 puncte", "Nivel terminat: 19 puncte", "Nivel terminat: 20 de puncte", "Nivel terminat: 21 de puncte", "Nivel terminat: 100 de puncte", "Nivel terminat: 101 puncte", "Nivel terminat: 119 puncte", "Nivel terminat: 120 de puncte"}},
    {"quiz.solo", "en", {},
     {"Level complete: 0 points", "Level complete: 1 point", "Level complete: 2 points", "Level complete: 19 points", "Level complete: 20 points", "Level complete: 21 points", "Level complete: 100 points", "Level complete: 101 points", "Level complete: 119 points", "Level complete: 120 points"}},
    {"quiz.solo", "es", {},
     {"Nivel completado: 0 puntos", "Nivel completado: 1 punto", "Nivel completado: 2 puntos", "Nivel completado: 19 puntos", "Nivel completado: 20 puntos", "Nivel completado: 21 puntos", "Nivel completado: 100 puntos", "Nivel completado: 101 puntos", "Nivel completado: 119 puntos", "Nivel completado: 120 puntos"}},
};

// Each book speaks the language asked, for one test.
class CaptionLanguages : public ::testing::Test {
protected:
    // The language choice and the loaded captions are static state that outlives a test, so they
    // are undone here; a destructor also runs when a check has failed. A book used in the table
    // but not in this list would carry its language into later tests.
    ~CaptionLanguages() override {
        for (const char* book : {"hub", "word", "quiz"}) Captions::SetLanguage(book, "");
        Captions::Forget();
    }
};

}  // namespace

TEST_F(CaptionLanguages, EveryCountCaptionAgreesWithItsNumber) {
    for (const CountRow& row : kCountRows) {
        const std::string key = row.key;
        // "quiz.wins" is cut to "quiz". The language has to be set before Template looks the
        // caption up.
        Captions::SetLanguage(key.substr(0, key.find('.')), row.language);
        TestSupport::LogCapture log;
        for (size_t i = 0; i < std::size(kCounts); ++i) {
            SCOPED_TRACE(key + " in " + row.language + " at " + std::to_string(kCounts[i]));
            const Platform::CountCaption caption = Captions::Template(row.key);
            // For quiz.wins in Romanian at 20, {0} becomes the name and the number picks the form
            // with "de": "Jucător 1 câștigă cu 20 de puncte!"
            EXPECT_EQ(row.values.empty() ? caption.Format(kCounts[i]) : caption.Format(kCounts[i], {row.values[0]}),
                      row.expected[i]);
        }
        // Right texts are not enough: a silent log shows that no missing form or file was papered
        // over. gtest evaluates the streamed front() just when the check fails, which is when the
        // list has an entry.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    }
}

// A caption with forms in a shipped file is in the table above, so a new one
// cannot ship unread at the counts where Romanian changes its words.
TEST(ShippedCaptions, EveryCountCaptionIsInTheTable) {
    // Entries look like "hub.count.words/ro", the form the loop below rebuilds from the file's
    // path and the caption's name.
    std::set<std::string> inTable;
    for (const CountRow& row : kCountRows) inTable.insert(std::string(row.key) + "/" + row.language);
    const std::filesystem::path root = Engine::ContentFolder::Root();
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().filename() != "captions.json") continue;
        ++files;
        // The layout is read backwards from the path: hub/ro/captions.json gives language ro and
        // book hub. A file at another depth would yield the wrong names.
        const std::string language = entry.path().parent_path().filename().string();
        const std::string book = entry.path().parent_path().parent_path().filename().string();
        std::ifstream in(entry.path());
        // The extra parentheses keep the line from being parsed as a function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::optional<Platform::JsonNode> json = Platform::JsonReader::Parse(text);
        ASSERT_TRUE(json && json->IsObject()) << entry.path();
        for (const auto& [key, value] : json->Members()) {
            // A caption with forms is an object with a text per form; a plain string has no forms
            // to check and is passed over.
            if (!value.IsObject()) continue;
            EXPECT_TRUE(inTable.count(book + "." + key + "/" + language)) << book << "." << key << " in " << language;
        }
    }
    // Without this, a content root holding no captions files would pass with nothing checked.
    EXPECT_GT(files, 0);
}

TEST(PluralRule, NumbersAsThePlayerReadsThem) {
    using Platform::PluralForm;
    struct Case {
        const char* language;
        const char* number;
        PluralForm form;
    };
    // The number is text, as displayed. In Romanian 1001 and 1019 end in 01 and 19 and are Few,
    // 1000 is Other, and fractions are Few even at 20.5, though 20 itself is Other. A minus sign
    // or a leading zero does not stop 1 from being One. Text that is no number gives Other, and so
    // does "1." with its dangling point in English.
    const Case cases[] = {
        {"ro", "1000", PluralForm::Other},  {"ro", "1001", PluralForm::Few},   {"ro", "1019", PluralForm::Few},
        {"ro", "12.5", PluralForm::Few},    {"ro", "20.5", PluralForm::Few},   {"ro", "-1", PluralForm::One},
        {"ro", "01", PluralForm::One},      {"ro", "many", PluralForm::Other}, {"ro", "", PluralForm::Other},
        {"en", "1.5", PluralForm::Other},   {"en", "0", PluralForm::Other},    {"es", "1", PluralForm::One},
        {"es", "20", PluralForm::Other},    {"en", "1.", PluralForm::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(Platform::PluralFormOf(c.language, c.number), c.form) << c.language << " " << c.number;
}

TEST(JoinList, OneConjunctionBeforeTheLast) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Platform::JoinList(V{}, ", ", " și "), "");
    EXPECT_EQ(Platform::JoinList(V{"A"}, ", ", " și "), "A");
    EXPECT_EQ(Platform::JoinList(V{"A", "B"}, ", ", " și "), "A și B");
    // Separators bring their own spaces. Four items have three joints: two take the comma, the
    // last the conjunction alone, with no comma before it.
    EXPECT_EQ(Platform::JoinList(V{"A", "B", "C", "D"}, ", ", " y "), "A, B, C y D");
}

namespace {

// A content folder of its own, with captions files written by the test.
class CaptionFiles : public CaptionLanguages {
protected:
    // dir is a member, so it exists before this body runs and the root can point at it. The base
    // destructor does not reset the book "test", so this class does.
    CaptionFiles() {
        Engine::ContentFolder::SetRoot(dir.Path());
        Captions::SetLanguage("test", "ro");
    }
    // Runs before dir and the base are destroyed: the root is turned away while the folder still
    // exists, and the base's Forget() then drops captions read from it, so later tests do not meet
    // them.
    ~CaptionFiles() override {
        Captions::SetLanguage("test", "");
        Engine::ContentFolder::SetRoot({});
    }
    // Replaces any earlier file for the language. The temporary stream closes at the end of the
    // statement, so the text is written before a lookup follows. The caller has to call
    // Captions::Forget() if captions may have been loaded already.
    void Write(const std::string& language, const char* text) {
        std::filesystem::create_directories(dir.Path() / "test" / language);
        std::ofstream(dir.Path() / "test" / language / "captions.json") << text;
    }
    TestSupport::TempDir dir;
};

}  // namespace

TEST_F(CaptionFiles, AMissingOrBrokenCaptionIsLoggedAndStoodInFor) {
    struct Case {
        const char* name;
        const char* ro;      // null: no file
        const char* en;      // null: no file
        const char* key;
        const char* shown;
        const char* logged;  // null: nothing
    };
    // Lookup falls from Romanian to English to the key itself. A faulty Romanian file with an
    // English one beside it shows TITLE; without an English one the key is shown, as in "an
    // array". A key without a dot is shown as it is although the title exists, since no book can
    // be read from it.
    const Case cases[] = {
        {"found", R"({"title": "TITLU"})", R"({"title": "TITLE"})", "test.title", "TITLU", nullptr},
        {"no file", nullptr, R"({"title": "TITLE"})", "test.title", "TITLE", "No captions file test/ro/captions.json"},
        {"not JSON", "{\"title\": ", R"({"title": "TITLE"})", "test.title", "TITLE", "is not a JSON object of captions"},
        {"an array", "[\"TITLU\"]", nullptr, "test.title", "test.title", "is not a JSON object of captions"},
        {"a number", R"({"title": 3})", R"({"title": "TITLE"})", "test.title", "TITLE", "neither a text nor an object"},
        {"missing key", R"({"other": "X"})", R"({"title": "TITLE"})", "test.title", "TITLE",
         "No caption \"title\" in test/ro/captions.json; the en one stands in"},
        {"nowhere", R"({"other": "X"})", nullptr, "test.title", "test.title", "nor in its other languages"},
        {"no book", R"({"title": "TITLU"})", nullptr, "title", "title", "names no book and caption"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case has to be wiped in two places: its files on disk here, and what was loaded
        // from them by Forget() below. Leaving out either would let one case answer for the next.
        std::filesystem::remove_all(dir.Path() / "test");
        if (c.ro) Write("ro", c.ro);
        if (c.en) Write("en", c.en);
        Captions::Forget();
        TestSupport::LogCapture log;
        EXPECT_EQ(Captions::Text(c.key), c.shown);
        if (c.logged)
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.logged));
        else
            EXPECT_TRUE(log.Lines().empty());
        // Asked again (every frame, say), it is not logged again.
        log.Clear();
        EXPECT_EQ(Captions::Text(c.key), c.shown);
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(CaptionFiles, ACountCaptionLackingAFormUsesItsOtherForm) {
    // With no "few" text, 7 takes the "other" one and reads "7 de monede": wrong Romanian, but a
    // text all the same, with a warning naming the form and the language. 1 is not affected, since
    // "one" is there.
    Write("ro", R"({"coins": {"one": "{n} monedă", "other": "{n} de monede"}, "plain": "x {n}"})");
    TestSupport::LogCapture log;
    EXPECT_EQ(Captions::Count("test.coins", 1), "1 monedă");
    EXPECT_EQ(Captions::Count("test.coins", 7), "7 de monede");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "has no \"few\" form for ro"));
    // A plain text serves any count.
    EXPECT_EQ(Captions::Count("test.plain", 25), "x 25");
}

TEST_F(CaptionFiles, ValuesAreNeverReadAsPlaces) {
    // 260 ends in 60 and takes "other". The value itself holds {n} and {0}; filling the places one
    // after another over the growing result could turn its {n} into 260, so text that has been put
    // in must not be scanned again.
    Write("ro", R"({"wins": {"one": "{0}: {n} punct", "few": "{0}: {n} puncte", "other": "{0}: {n} de puncte"}})");
    EXPECT_EQ(Captions::Count("test.wins", "260", {"{n} {0}"}), "{n} {0}: 260 de puncte");
}
