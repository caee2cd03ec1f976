#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/JsonReader.h"

using Platform::JsonReader;

// The reader builds its tree itself; it must be the tree nlohmann's parser
// builds, member order and repeated keys included, and refuse the same texts
// with the same message.
TEST(JsonReader, BuildsTheSameTreeAsNlohmannsParser) {
    const char* texts[] = {
        R"({"b":1,"a":{"z":[1,2,{"y":null}],"x":[]},"c":{}})",
        R"({"k":1,"j":2,"k":{"deep":[true,false]}})",  // a repeated key: first place, last value
        R"([[],[[]],{"a":[{"b":[{"c":"Ș"}]}]}])",
        R"({"n":-3,"u":18446744073709551615,"f":2.5e3,"s":"a\"b\\c\u0021"})",
        " \"top\" ",
        "7",
        "\xEF\xBB\xBF{\"bom\":true}",
    };
    for (const char* text : texts) {
        auto root = JsonReader::Parse(text);
        ASSERT_TRUE(root) << text;
        EXPECT_EQ(root->Dump(), nlohmann::ordered_json::parse(text).dump()) << text;
    }
    auto repeated = JsonReader::Parse(texts[1]);
    EXPECT_EQ(repeated->Keys(), (std::vector<std::string>{"k", "j"}));
}

// Large objects are filled through an index of their keys; small and large
// must read the same, repeated keys (one of them long) included.
TEST(JsonReader, AnObjectOfAnySizeKeepsFileOrderAndTheLastValueOfARepeatedKey) {
    const std::string longKey(100, 'k');
    for (int members : {3, 16, 17, 5000}) {
        SCOPED_TRACE(members);
        std::string text = "{";
        for (int i = 0; i < members; ++i) text += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        text += "\"" + longKey + "\":1,\"m0\":{\"again\":true},\"" + longKey + "\":[2]}";
        auto root = JsonReader::Parse(text);
        ASSERT_TRUE(root);
        EXPECT_EQ(root->Dump(), nlohmann::ordered_json::parse(text).dump());
        auto members_ = root->Members();
        ASSERT_EQ(members_.size(), size_t(members) + 1);
        EXPECT_EQ(members_.front().first, "m0");
        EXPECT_TRUE(members_.front().second["again"].Bool());
        EXPECT_EQ(members_.back().first, longKey);
        EXPECT_EQ(members_.back().second[size_t(0)].Int(), 2);
    }
}

TEST(JsonReader, RefusesWhatNlohmannsParserRefusesWithItsMessage) {
    for (const char* text : {"{\"a\":", "[1,2", "{\"a\" 1}", "[1] x", "", "{\"a\":[1,}"}) {
        std::string error, expected;
        try {
            nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text);
        } catch (const nlohmann::json::exception& e) {
            expected = e.what();
        }
        EXPECT_FALSE(JsonReader::Parse(text, &error)) << text;
        EXPECT_EQ(error, expected) << text;
        EXPECT_FALSE(expected.empty()) << text;
    }
}
