// Level records read as text must be what reading the list as a tree and
// making every record gave (ids, completion, the records themselves, which
// record wins a repeated id), and a list read and written untouched must
// come back byte for byte.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/JsonReader.h"
#include "platform/JsonScanner.h"
#include "word/model/LevelRecords.h"
#include "word/model/LevelSaveData.h"

namespace {

using Lexiweave::LevelRecords;
using Lexiweave::LevelSaveData;

// The records as the tree path makes them: entry["id"].Text() and
// LevelSaveData(entry["data"]), a repeated id replacing the record in its
// first place.
std::vector<std::pair<std::string, std::string>> FromTree(const std::string& list) {
    std::vector<std::pair<std::string, std::string>> records;
    auto root = Platform::JsonReader::Parse(list);
    if (!root) return records;
    for (Platform::JsonNode entry : root->Array()) {
        std::string written;
        LevelSaveData(entry["data"]).AppendJson(written);
        const std::string id = entry["id"].Text();
        bool replaced = false;
        for (auto& [have, text] : records)
            if (have == id) text = written, replaced = true;
        if (!replaced) records.emplace_back(id, written);
    }
    return records;
}

LevelRecords Read(const std::string& list) {
    auto text = std::make_shared<const std::string>(list);
    Platform::JsonScanner scan(*text);
    LevelRecords records;
    records.Read(scan, text);
    EXPECT_FALSE(scan.Failed()) << list << ": " << scan.Error();
    return records;
}

std::string Record(const std::string& completed, const std::string& extra = "") {
    return R"({"found_words":["POT"],"hint_indices":[{"key":"POT","value":[false,true,false]}],)"
           R"("character_grid":[[32,536,0],[0,0,0]],"completed":)" +
           completed + R"(,"extra_words":2)" + extra + "}";
}

TEST(LevelRecords, ReadAsTextTheyAreWhatTheTreeGave) {
    const std::vector<std::string> lists = {
        "[]",
        "[{\"id\":\"a\",\"data\":" + Record("true") + "},{\"id\":\"b\",\"data\":" + Record("false") + "}]",
        // a repeated id: the last record, in the first one's place
        "[{\"id\":\"a\",\"data\":" + Record("false") + "},{\"id\":\"b\",\"data\":{}},{\"id\":\"a\",\"data\":" +
            Record("true") + "}]",
        // completion that is not a plain flag, or given twice (the last counts)
        R"([{"id":"a","data":{"completed":1}},{"id":"b","data":{"completed":null}},)"
        R"({"id":"c","data":{"completed":true,"completed":false}},{"id":"d","data":{"completed":false,"completed":true}}])",
        // keys in another order, unknown keys, whitespace, a data that is not a record, no data, no id
        R"([ {"data": {"extra_words": 3, "completed": true, "x": [1]}, "id": "a", "note": "?"} ,)"
        R"({"id":"b","data":7},{"id":"c"},{"data":{"completed":true}},5,"e"])",
        // ids that are not texts, and texts with escapes
        R"([{"id":12,"data":{"completed":true}},{"id":true,"data":{}},{"id":[1],"data":{}},)"
        R"({"id":"\u0218ah \"q\"","data":{"found_words":["\u0218AH","a\\b"],"completed":true}}])",
        // keys spelt with escapes still name the members
        R"([{"\u0069d":"a","data":{"completed":false}},{"id":"b","\u0064ata":{"completed":true}},)"
        R"({"id":"c","data":{"complet\u0065d":true}}])",
        // the id repeated inside an entry: the last one counts
        R"([{"id":"a","id":"b","data":{"completed":true}}])",
        // not a list at all
        R"({"id":"a"})",
    };
    for (const std::string& list : lists) {
        SCOPED_TRACE(list);
        const auto expected = FromTree(list);
        LevelRecords records = Read(list);
        ASSERT_EQ(records.Size(), expected.size());
        for (const auto& [id, written] : expected) {
            // Completion is known before the record is made, and is the record's own once it is.
            const bool completed = written.find("\"completed\":true") != std::string::npos;
            EXPECT_EQ(records.IsCompleted(id), completed) << id;
            LevelSaveData* record = records.Find(id);
            ASSERT_NE(record, nullptr) << id;
            std::string made;
            record->AppendJson(made);
            EXPECT_EQ(made, written) << id;
            EXPECT_EQ(records.IsCompleted(id), completed) << id;
        }
    }
}

TEST(LevelRecords, ListsReadAndLeftAloneAreWrittenBackByteForByte) {
    // As the game writes it: every record in the writer's own layout.
    std::string list = "[";
    for (int i = 0; i < 50; ++i) {
        if (i) list += ',';
        list += "{\"id\":\"lvl-" + std::to_string(i) + "\",\"data\":" + Record(i % 3 ? "true" : "false") + "}";
    }
    list += "]";
    LevelRecords records = Read(list);
    std::string written;
    records.AppendJson(written);
    EXPECT_EQ(written, list);
    // Made and changed, one record is written from its fields; the others are as they were.
    records.Find("lvl-7")->extraWords = 9;
    written.clear();
    records.AppendJson(written);
    std::string expected = list;
    const std::string before = "\"lvl-7\",\"data\":" + Record("true");
    std::string after = before;
    after.replace(after.find("\"extra_words\":2"), 15, "\"extra_words\":9");
    expected.replace(expected.find(before), before.size(), after);
    EXPECT_EQ(written, expected);
    // A stored record replaces the text one in its place.
    records.Store("lvl-0", std::make_unique<LevelSaveData>(Platform::JsonNode()));
    EXPECT_NE(records.Find("lvl-0"), nullptr);
    EXPECT_FALSE(records.IsCompleted("lvl-0"));
    EXPECT_EQ(records.Size(), 50u);
    EXPECT_FALSE(records.IsCompleted("nobody"));
    EXPECT_EQ(records.Find("nobody"), nullptr);
}

}  // namespace
