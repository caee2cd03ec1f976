#include <gtest/gtest.h>

#include "platform/Culture.h"
#include "platform/JsonReader.h"
#include "platform/Record.h"
#include "platform/Utf8.h"

using namespace Platform;

TEST(Culture, RomanianOrderAndLowerCasing) {
    Culture::SetLocale("ro");
    EXPECT_LT(Culture::Compare("MARE", "RAME"), 0);
    EXPECT_LT(Culture::Compare("sare", "șarpe"), 0);
    EXPECT_LT(Culture::Compare("șarpe", "tare"), 0);
    EXPECT_LT(Culture::Compare("mare", "MARE"), 0);  // case only breaks ties
    EXPECT_GT(Culture::Compare("mare", "MAR"), 0);
    EXPECT_EQ(Culture::ToLower("ȘARPE"), "șarpe");
    EXPECT_EQ(Culture::ToLower("ĂÂÎȚ Ok"), "ăâîț ok");
    EXPECT_EQ(Culture::ToUpper("țară"), "ȚARĂ");
    EXPECT_TRUE(Culture::IsLowerCase("mere"));
    EXPECT_FALSE(Culture::IsLowerCase("Șa"));
}

TEST(Utf8, CountsCharactersNotBytes) {
    EXPECT_EQ(Utf8::Length("ȘARPE"), 5u);
    EXPECT_EQ(Utf8::At("ȘARPE", 0), "Ș");
    EXPECT_EQ(Utf8::At("ȘARPE", 4), "E");
    EXPECT_EQ(Utf8::At("ȘARPE", 5), "");
    EXPECT_EQ(Utf8::Split("ȚĂ"), (std::vector<std::string>{"Ț", "Ă"}));
    EXPECT_EQ(int(Utf8::Code16("Ș")), 536);
    EXPECT_EQ(int(Utf8::Code16("Ă")), 258);
    EXPECT_EQ(Utf8::FromCode16(536), "Ș");
    EXPECT_EQ(Utf8::Length("a\xC8"), 2u);  // a cut-off sequence still counts, once
}

TEST(JsonReader, MissingKeysReadAsEmptyValues) {
    auto root = JsonReader::Parse(R"({"id":"demo-7","type":1,"n":2.5,"flag":true,"list":[3,"x"],"obj":{}})");
    ASSERT_TRUE(root);
    EXPECT_EQ((*root)["id"].Text(), "demo-7");
    EXPECT_EQ((*root)["type"].Int(), 1);
    EXPECT_EQ((*root)["type"].Text(), "1");
    EXPECT_EQ((*root)["n"].Text(), "2.5");
    EXPECT_TRUE((*root)["flag"].Bool());
    EXPECT_EQ((*root)["missing"].Text(), "");
    EXPECT_EQ((*root)["missing"].Int(), 0);
    EXPECT_FALSE((*root)["missing"].Bool());
    EXPECT_EQ((*root)["missing"].Array().size(), 0u);
    EXPECT_EQ((*root)["id"]["deeper"].Text(), "");
    std::vector<std::string> items;
    for (JsonNode n : (*root)["list"].Array()) items.push_back(n.Text());
    EXPECT_EQ(items, (std::vector<std::string>{"3", "x"}));
    std::string error;
    EXPECT_FALSE(JsonReader::Parse("{\"a\":", &error));
    EXPECT_FALSE(error.empty());
}

TEST(Record, WritesCompactJsonExactly) {
    Record r = Record::MakeDictionary();
    r.Add("a", 1);
    Record& b = r.Add("b", Record::MakeList());
    b.Push(true);
    b.Push("x");
    EXPECT_EQ(WriteJson(r), R"({"a":1,"b":[true,"x"]})");
    EXPECT_EQ(WriteJson(r).size(), 22u);
    EXPECT_EQ(WriteJson(r, true), R"({\"a\":1,\"b\":[true,\"x\"]})");
    EXPECT_EQ(WriteJson(Record::MakeDictionary()), "{}");
    EXPECT_EQ(WriteJson(Record::MakeList()), "[]");
    Record numbers = Record::MakeList();
    numbers.Push(int64_t(-2));
    numbers.Push(536);
    EXPECT_EQ(WriteJson(numbers), "[-2,536]");
}

TEST(Record, AnyTextSurvivesARoundTrip) {
    const std::string tricky[] = {"say \"hi\"", "back\\slash", "line\nbreak\ttab", "ȘARPE", std::string("nul\0x", 5), "\x01"};
    Record r = Record::MakeDictionary();
    for (const std::string& t : tricky) r.Add(t, t);
    std::string text = WriteJson(r);
    EXPECT_NE(text.find("ȘARPE"), std::string::npos);  // letters are not \u-escaped
    auto root = JsonReader::Parse(text);
    ASSERT_TRUE(root);
    for (const std::string& t : tricky) EXPECT_EQ((*root)[t].Text(), t);
}
