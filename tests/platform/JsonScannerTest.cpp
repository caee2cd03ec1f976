// The checking scanner must accept exactly the texts the tree reader accepts
// (a save it let through that the tree reader refuses would be lost on the
// next start), read texts the same, and walk objects and arrays in order.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/JsonReader.h"
#include "platform/JsonScanner.h"

namespace {

using Platform::JsonScanner;

// Accepted means that one value was skipped and Finish then found nothing wrong behind it; a text
// such as "[1]x" is refused only by that second step. Finish is not called once SkipValue has
// failed. A given error is overwritten in both outcomes.
bool ScannerAccepts(const std::string& text, std::string* error = nullptr) {
    JsonScanner scan(text);
    const bool ok = scan.SkipValue() && scan.Finish();
    if (error) *error = scan.Error();
    return ok;
}

bool ReaderAccepts(const std::string& text) { return Platform::JsonReader::Parse(text).has_value(); }

// A board's codes with the given rows, as the save writes them.
std::string Grid(const std::vector<std::vector<int>>& rows) {
    // The comma goes in front of each row and code but the first, so empty lists need no special
    // case: {{1,2},{}} gives "[[1,2],[]]" and no rows at all give "[]".
    std::string out = "[";
    for (size_t r = 0; r < rows.size(); ++r) {
        out += r ? ",[" : "[";
        for (size_t c = 0; c < rows[r].size(); ++c) out += (c ? "," : "") + std::to_string(rows[r][c]);
        out += "]";
    }
    return out + "]";
}

TEST(JsonScanner, AcceptsWhatTheReaderAccepts) {
    const std::string longRow = Grid({{32, 32, 0, 0, 97, 536, 65535, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                                      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                      {},
                                      {7}});
    // The accepted and refused headings only sort the list: the loop compares the scanner with the
    // reader and never checks a verdict by itself. Overflow depends on digits and exponent
    // together: 0.00017976931348623157e312 is 1.7976931348623157e308, the largest double, while
    // 17976931348623159e292 is 1.7976931348623159e308 and just too big. Texts with a zero byte
    // need their length spelled out, because std::string would otherwise stop at that byte.
    const std::vector<std::string> texts = {
        // accepted
        "{}", "[]", "0", "-0", "12.5e-3", "1E+9", "true", "false", "null", "\"\"", " \t\r\n[ 1 , 2 ]\n",
        "\xEF\xBB\xBF{\"a\":1}", "{\"a\":{\"b\":[[],[[]],{}]}}", "\"\\u00e9\\ud83d\\ude00\\n\\/\\\\\\\"\"",
        "\"ȘȚĂÂÎ șțăâî € 😀\"", longRow, "[" + longRow + "," + longRow + "]", "[[1,2],[3,4]]",
        "[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]", "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21]",
        "[10,20,30,40,50,60,70,80,90,100,110,120,130,140,150,160]", "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]",
        "[123456789012345678901234567890,1]", "{\"a\":1,\"a\":2}", "1e-400", "0.0000e999", "1e308", "1.7976931348623157e308", "0.00017976931348623157e312",
        // refused (a double overflows)
        "1e400", "-1e309", "[203e328]", std::string(400, '9'), "1.7976931348623159e308", "17976931348623159e292",
        // refused
        "", " ", "{", "}", "[", "[1,]", "[,1]", "[1,,2]", "{\"a\":1,}", "{,}", "{\"a\"}", "{\"a\":}", "{a:1}", "[01]",
        "[1,2,3,4,5,6,7,8,9,10,11,12,013,14,15,16,17,18]", "[1,2,3,4,5,6,7,8,9,10,11,12,13,,14,15,16,17]",
        "[[1,2,3,4,5,6,7,8,9],[10,11,12]]]", "[[1,2,3,4,5,6,7,8,9],[10,11,12],]", "[[1,2,3,4,5,6,7,8,9][10,11,12]]",
        "[[1,2,3,4,5,6,7,8,9],[10,11,12]5]", "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]]", "-", "1.", ".5", "1e", "+1",
        "tru", "nul", "truex", "[1]x", "{} {}", "\"\\x\"", "\"\\u12\"", "\"\\ud83d\"", "\"\\ude00\"", "\"\\ud83d\\u0041\"",
        "\"a\tb\"", "\"\x01\"", "\"\xC3\"", "\"\xC0\xAF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xFF\"",
        "\"abc", "[\"abc\\\"]", "/* c */ 1", "[1 2]", "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,-]",
        std::string("[1,\0,2]", 7), std::string("\"a\0b\"", 5), std::string("\0", 1), std::string("[1 \0]", 6),
        // accepted: a zero byte after the value ends the text, whatever follows
        std::string("{\"a\":1}\0\0\0", 10), std::string("-1 \0\0\xfb\xfb", 8), std::string("\"x\"\0{\"a\":", 8)};
    for (const std::string& text : texts) {
        std::string error;
        // The error is filled while the two sides are being compared, so it is ready when a
        // failure message is streamed.
        EXPECT_EQ(ScannerAccepts(text, &error), ReaderAccepts(text)) << "text: " << text << "\nscanner: " << error;
    }
}

// Tries one level below the limit, the limit itself and one above. Only agreement with the reader
// is asked for, so the test holds for whatever value MaxDepth has.
TEST(JsonScanner, RefusesNestingBeyondTheReadersLimit) {
    const int limit = Platform::JsonReader::MaxDepth;
    for (int depth : {limit - 1, limit, limit + 1}) {
        const std::string arrays = std::string(size_t(depth), '[') + "1" + std::string(size_t(depth), ']');
        const std::string mixed = [&] {
            std::string open, close;
            // Even levels open an object and odd ones an array. Closers are put in front of the
            // earlier ones so that they mirror the openers: depth 3 gives {"k":[{"k":0}]}.
            for (int i = 0; i < depth; ++i) {
                open += i % 2 ? "[" : "{\"k\":";
                close = (i % 2 ? "]" : "}") + close;
            }
            return open + "0" + close;
        }();
        // A row of codes reaching the limit, where the fast path reads sixteen bytes at a time.
        const std::string rows = std::string(size_t(depth - 1), '[') + "[1,2,3,4,5,6,7,8,9,10],[1,2,3,4,5,6,7,8]" +
                                 std::string(size_t(depth - 1), ']');
        for (const std::string& text : {arrays, mixed, rows})
            EXPECT_EQ(ScannerAccepts(text), ReaderAccepts(text)) << "depth " << depth << ": " << text.substr(0, 40);
    }
}

// Random saves of boards, then each with one byte changed: the scanner and
// the reader agree on every one (the change lands in rows of codes, where
// the scanner reads sixteen bytes at a time, as often as elsewhere).
TEST(JsonScanner, AgreesWithTheReaderOnDamagedSaves) {
    // The fixed seed makes each run produce the same saves and the same damage, so a failure can
    // be repeated.
    std::mt19937 random(20261224);
    // Mostly characters that JSON itself uses, so that a changed byte often leaves a text that is
    // nearly valid, or still valid.
    const std::string alphabet = "0123456789,[]{}\":-.etrufalsn \\x";
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        std::vector<std::vector<int>> rows(size_t(random() % 9));
        for (auto& row : rows) {
            row.resize(size_t(random() % 9));
            // About a third of the codes are random numbers below 600; the rest are split evenly
            // between 32 and 0. This mixes one-, two- and three-digit codes, which shifts where
            // commas and brackets fall.
            for (int& code : row) code = int(random() % 3 == 0 ? random() % 600 : (random() % 2 ? 32 : 0));
        }
        std::string text = "{\"levels\":[{\"id\":\"lvl-" + std::to_string(round) +
                           "\",\"data\":{\"found_words\":[\"POT\",\"ȘAH\"],\"character_grid\":" + Grid(rows) +
                           ",\"completed\":true,\"extra_words\":" + std::to_string(random() % 5) + "}}],\"coins\":12}";
        // The undamaged save has to pass first; otherwise both sides could agree on the damaged
        // ones merely because the save was already invalid.
        ASSERT_TRUE(ScannerAccepts(text)) << text;
        for (int damage = 0; damage < 20; ++damage) {
            std::string damaged = text;
            // May hit one byte of the two-byte Ș and break the UTF-8, or put back the character
            // already there, so a damaged text is not always a refused one. The replacement is
            // drawn before the position, since C++17 evaluates the right side of an assignment
            // first.
            damaged[random() % damaged.size()] = alphabet[random() % alphabet.size()];
            std::string error;
            const bool reader = ReaderAccepts(damaged);
            refused += !reader;
            EXPECT_EQ(ScannerAccepts(damaged, &error), reader) << damaged << "\nscanner: " << error;
        }
    }
    // There are 400 rounds of 20 changes, 8000 texts in all, and more than an eighth of them must
    // be refused.
    EXPECT_GT(refused, 1000);  // the damage does make invalid texts, so both sides are exercised
}

// Compares decoded texts, so surrogate pairs must be joined into one character. The last case
// decodes to a zero byte followed by x, which must come out as two bytes and not end the text.
TEST(JsonScanner, ReadsTextsAsTheReaderDoes) {
    for (const std::string quoted : {"\"plain\"", "\"\\u0218\\u021a \\\"q\\\" \\\\ \\/ \\b\\f\\n\\r\\t\"",
                                     "\"\\ud83d\\ude00 €\"", "\"ȘȚĂÂÎ\"", "\"\\u0000x\""}) {
        JsonScanner scan(quoted);
        std::string text;
        ASSERT_TRUE(scan.ReadString(text)) << quoted << ": " << scan.Error();
        EXPECT_EQ(text, nlohmann::json::parse(quoted).get<std::string>()) << quoted;
    }
}

TEST(JsonScanner, ReadsValuesAsTextAndIntegersAsTheTreeDoes) {
    // The long integers sit on both sides of the 64-bit limits: the largest and smallest int64_t,
    // the largest uint64_t, and the next value beyond each. What an out-of-range number, a
    // fraction or an array reads as is not written here; the tree's answer decides.
    for (const std::string value :
         {"\"a\"", "\"7\"", "12", "0", "-0", "-12", "9223372036854775807", "9223372036854775808", "18446744073709551615",
          "18446744073709551616", "-9223372036854775808", "-9223372036854775809", "1.0", "1.5", "-2.75", "3e2", "1E300",
          "-9.3e18", "123456789012345678901234567890", "true", "false", "null", "[1]", "{\"a\":1}"}) {
        const auto node = Platform::JsonReader::Parse(value);
        ASSERT_TRUE(node) << value;
        // Reading consumes the value, so each kind of read gets a scanner of its own.
        JsonScanner text(value), integer(value);
        std::string asText;
        // Starts at -1 so that a read which leaves the result untouched cannot pass for a zero.
        int64_t asInt = -1;
        EXPECT_TRUE(text.ReadAsText(asText) && text.Finish()) << value;
        EXPECT_TRUE(integer.ReadAsInt(asInt) && integer.Finish()) << value;
        EXPECT_EQ(asText, node->Text()) << value;
        EXPECT_EQ(asInt, node->Int()) << value;
    }
}

TEST(JsonScanner, WalksObjectsAndArraysInOrder) {
    JsonScanner scan(R"( {"a": [1, "two", [3], {}], "b\"c": true, "d": {"e": null}, "f": [] } )");
    std::vector<std::string> seen;
    std::string_view key;
    ASSERT_TRUE(scan.BeginObject());
    // Each key's value must be consumed before the next NextKey, which is why every branch below
    // reads or skips one. The keys are copied into seen because key is refilled on each turn.
    while (scan.NextKey(key)) {
        seen.emplace_back(key);
        if (key == "a") {
            ASSERT_TRUE(scan.BeginArray());
            int items = 0;
            while (scan.NextItem()) {
                ++items;
                ASSERT_TRUE(scan.SkipValue());
            }
            EXPECT_EQ(items, 4);
        } else if (key == "b\"c") {
            bool b = false;
            ASSERT_TRUE(scan.ReadBool(b));
            EXPECT_TRUE(b);
        } else if (key == "f") {
            ASSERT_TRUE(scan.BeginArray());
            // An empty array ends at the first NextItem, which also takes the closing bracket: the
            // object can then be walked to its end without another call for this array.
            EXPECT_FALSE(scan.NextItem());
        } else {
            ASSERT_TRUE(scan.SkipValue());
        }
    }
    EXPECT_TRUE(scan.Finish()) << scan.Error();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b\"c", "d", "f"}));

    // NextKey returns false at a fault as well as at the closing brace, so a finished loop proves
    // nothing and Failed must be asked. SkipValue's result can be ignored here because a failure
    // sticks: in the last text the fault lies inside the value and still ends the loop.
    for (const char* broken : {R"({"a":1 "b":2})", R"({"a":1,})", R"({"a" 1})", R"({"a":[1 2]})"}) {
        JsonScanner bad(broken);
        ASSERT_TRUE(bad.BeginObject());
        while (bad.NextKey(key)) bad.SkipValue();
        EXPECT_TRUE(bad.Failed()) << broken;
    }
}

}  // namespace
