#include <gtest/gtest.h>

#include "platform/JsonReader.h"
#include "word/model/LevelIdScan.h"

using Lexiweave::MayHaveTopLevelKey;

// A "false" from the scan skips the parse, so it must never be wrong for JSON
// text; each case is checked against the real parser as well.
TEST(MayHaveTopLevelKey, IsFalseOnlyWhenNoTopLevelKeyMatches) {
    struct Case {
        const char* text;
        bool expected;
    } cases[] = {
        {R"({"coins":3})", true},
        {" \r\n\t{ \"levels\" : [] }", true},
        {"\xEF\xBB\xBF{\"coins\":1}", true},
        {R"({"save":{"levels":[],"coins":77}})", false},  // nested members are not top-level
        {R"({"save":"coins","x":["levels"]})", false},     // values are not keys
        {R"({"a\"coins":1})", true},                        // escapes: not sure, so maybe
        {R"({"co\u0069ns":1})", true},
        {R"({"save":{}} )", false},
        {R"([{"coins":1}])", false},                        // not an object
        {R"("coins")", false},
        {"", false},
        {R"({"save":{"coins")", true},                      // cut short: the parser decides
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MayHaveTopLevelKey(c.text, {"levels", "coins"}), c.expected) << c.text;
        auto root = Platform::JsonReader::Parse(c.text);
        if (root && (root->HasKey("levels") || root->HasKey("coins"))) {
            EXPECT_TRUE(c.expected) << c.text;
        }
    }
}
