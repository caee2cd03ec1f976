/*
 * Pins down the text layer: locale-aware comparing and casing, UTF-8 taken apart by character, and
 * JSON read and written. The reader and the writer meet in the round-trip test, where text written
 * from a Record must parse back to the same strings. The culture's locale is global state, so
 * tests that depend on it set it first. Bad or missing input is expected to give empty or
 * replacement values instead of a crash.
 */
#include <gtest/gtest.h>

#include "platform/Culture.h"
#include "platform/JsonReader.h"
#include "platform/Record.h"
#include "platform/Utf8Letters.h"

using namespace Platform;

TEST(Culture, RomanianOrderAndLowerCasing) {
    Culture::SetLocale("ro");
    EXPECT_LT(Culture::Compare("MARE", "RAME"), 0);
    EXPECT_LT(Culture::Compare("sare", "șarpe"), 0);
    // By code point ș (U+0219) would come after t; Romanian order puts it between s and t.
    EXPECT_LT(Culture::Compare("șarpe", "tare"), 0);
    EXPECT_LT(Culture::Compare("mare", "MARE"), 0);  // case only breaks ties
    // Lower case sorts first on a tie, but here the extra letter decides before case is looked at.
    EXPECT_GT(Culture::Compare("mare", "MAR"), 0);
    EXPECT_EQ(Culture::ToLower("ȘARPE"), "șarpe");
    EXPECT_EQ(Culture::ToLower("ĂÂÎȚ Ok"), "ăâîț ok");
    EXPECT_EQ(Culture::ToUpper("țară"), "ȚARĂ");
    EXPECT_TRUE(Culture::IsLowerCase("mere"));
    EXPECT_TRUE(Culture::IsLowerCase("șarpe"));
    // One capital anywhere is enough to fail the check.
    EXPECT_FALSE(Culture::IsLowerCase("Șa"));
}

// Most text is lower-cased character by character; these are the cases where
// that would be wrong and ICU's full mapping has to run.
TEST(Culture, LowerCasingThatNeedsTheFullMapping) {
    struct Case {
        const char* locale;
        const char* text;
        const char* lower;
    } cases[] = {
        {"ro", "İSTANBUL", "i\xCC\x87stanbul"},  // İ → i + combining dot above
        {"ro", "ΟΔΟΣ ΣΑ", "οδος σα"},           // final sigma only at the end of a word
        {"tr", "IĞDIR", "ığdır"},                // Turkish dotless i
        {"ro", "a\xC8", "a\xEF\xBF\xBD"},      // a cut-off sequence becomes U+FFFD
    };
    for (const Case& c : cases) {
        Culture::SetLocale(c.locale);
        EXPECT_EQ(Culture::ToLower(c.text), c.lower) << c.locale << " " << c.text;
        // The cut-off sequence counts as not lower case too, since lower-casing would change it.
        EXPECT_FALSE(Culture::IsLowerCase(c.text)) << c.text;
    }
    // Puts Romanian back, because the locale would otherwise stay as the last row left it for
    // later tests.
    Culture::SetLocale("ro");
}

TEST(Utf8, CountsCharactersNotBytes) {
    EXPECT_EQ(Utf8::Length("ȘARPE"), 5u);
    EXPECT_EQ(Utf8::At("ȘARPE", 0), "Ș");
    EXPECT_EQ(Utf8::At("ȘARPE", 4), "E");
    // Index 5 is one past the last character and gives an empty string, not an error.
    EXPECT_EQ(Utf8::At("ȘARPE", 5), "");
    EXPECT_EQ(Utf8::Split("ȚĂ"), (std::vector<std::string>{"Ț", "Ă"}));
    // Ș is U+0218, which is 2 * 256 + 24 = 536; Ă is U+0102, so 258.
    EXPECT_EQ(int(Utf8::Code16("Ș")), 536);
    EXPECT_EQ(int(Utf8::Code16("Ă")), 258);
    EXPECT_EQ(Utf8::FromCode16(536), "Ș");
    EXPECT_EQ(Utf8::Length("a\xC8"), 2u);  // a cut-off sequence still counts, once
    EXPECT_EQ(Utf8::Split("a\xC8"), (std::vector<std::string>{"a", "\xC8"}));
    EXPECT_EQ(int(Utf8::Code16("")), 0);
    EXPECT_EQ(Utf8::FromCode16(Utf8::Code16("Ă")), "Ă");
    EXPECT_EQ(Utf8::FromCode16(u'A'), "A");
}

TEST(JsonReader, MissingKeysReadAsEmptyValues) {
    auto root = JsonReader::Parse(R"({"id":"demo-7","type":1,"n":2.5,"flag":true,"list":[3,"x"],"obj":{}})");
    ASSERT_TRUE(root);
    EXPECT_EQ((*root)["id"].Text(), "demo-7");
    EXPECT_EQ((*root)["type"].Int(), 1);
    EXPECT_EQ((*root)["type"].Text(), "1");
    EXPECT_EQ((*root)["n"].Text(), "2.5");
    EXPECT_EQ((*root)["n"].Int(), 2);
    EXPECT_TRUE((*root)["flag"].Bool());
    EXPECT_EQ((*root)["missing"].Text(), "");
    EXPECT_EQ((*root)["missing"].Int(), 0);
    EXPECT_FALSE((*root)["missing"].Bool());
    EXPECT_EQ((*root)["missing"].Array().size(), 0u);
    // Looking inside a string value gives an empty node, so a chain of keys needs no check at each
    // step.
    EXPECT_EQ((*root)["id"]["deeper"].Text(), "");
    std::vector<std::string> items;
    for (JsonNode n : (*root)["list"].Array()) items.push_back(n.Text());
    EXPECT_EQ(items, (std::vector<std::string>{"3", "x"}));
    std::string error;
    // The document ends after the colon. The result is empty and the reason lands in the string
    // passed in.
    EXPECT_FALSE(JsonReader::Parse("{\"a\":", &error));
    EXPECT_FALSE(error.empty());
}

TEST(JsonReader, NumbersReadAsWholeNumbersAndText) {
    auto root = JsonReader::Parse(R"({"whole":3.0,"neg":-2,"huge":18446744073709551615,"text":"7"})");
    ASSERT_TRUE(root);
    EXPECT_EQ((*root)["whole"].Text(), "3");
    EXPECT_EQ((*root)["whole"].Int(), 3);
    EXPECT_EQ((*root)["neg"].Text(), "-2");
    // The literal is 2^64 - 1, whose bits would read as -1 in a signed 64-bit number.
    EXPECT_EQ((*root)["huge"].Int(), INT64_MAX);  // clamped, not wrapped to -1
    EXPECT_EQ((*root)["text"].Int(), 0);          // a string is not a number
    EXPECT_EQ((*root)["text"][size_t(0)].Text(), "");
    EXPECT_EQ((*root)["list"].Size(), 0u);
}

TEST(Record, WritesCompactJsonExactly) {
    Record r = Record::Dictionary();
    r.Add("a", 1);
    // Add returns a reference to the stored child, so the pushes below show up inside r.
    Record& b = r.Add("b", Record::List());
    b.Push(true);
    b.Push("x");
    EXPECT_EQ(WriteJson(r), R"({"a":1,"b":[true,"x"]})");
    EXPECT_EQ(WriteJson(r).size(), 22u);
    EXPECT_EQ(WriteJson(r, true), R"({\"a\":1,\"b\":[true,\"x\"]})");
    EXPECT_EQ(WriteJson(Record::Dictionary()), "{}");
    EXPECT_EQ(WriteJson(Record::List()), "[]");
    Record numbers = Record::List();
    numbers.Push(int64_t(-2));
    // A UTF-16 code unit is written as its number, 536, and not as a letter.
    numbers.Push(u'Ș');
    numbers.Push(size_t(7));
    // The smallest value has no positive counterpart in 64 bits, so a writer that negates first
    // would overflow on it.
    numbers.Push(INT64_MIN);
    EXPECT_EQ(WriteJson(numbers), "[-2,536,7,-9223372036854775808]");
}

TEST(Record, AnyTextSurvivesARoundTrip) {
    // The explicit length 5 keeps the zero byte and the x behind it; a plain literal would stop at
    // "nul".
    const std::string tricky[] = {"say \"hi\"", "back\\slash", "line\nbreak\ttab", "ȘARPE", std::string("nul\0x", 5), "\x01"};
    Record r = Record::Dictionary();
    // Using the text as key and value checks the escaping of both.
    for (const std::string& t : tricky) r.Add(t, t);
    std::string text = WriteJson(r);
    EXPECT_NE(text.find("ȘARPE"), std::string::npos);  // letters are not \u-escaped
    auto root = JsonReader::Parse(text);
    ASSERT_TRUE(root);
    for (const std::string& t : tricky) EXPECT_EQ((*root)[t].Text(), t);

    // With quote escapes the text is the content of a JSON string: unquoted,
    // it is the plain text again, escapes inside texts included.
    auto quoted = JsonReader::Parse("\"" + WriteJson(r, true) + "\"");
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->Text(), text);
}
