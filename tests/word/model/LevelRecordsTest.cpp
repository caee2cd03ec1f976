// Level records read as text must be what reading the list as a tree and
// making every record gave (ids, completion, the records themselves, which
// record wins a repeated id), and a list read and written untouched must
// come back byte for byte.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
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

namespace {

// A list long enough to be read in parts: `count` entries in the writer's layout.
std::string LongList(int count, const std::function<std::string(int)>& recordOf) {
    std::string list = "[";
    for (int i = 0; i < count; ++i) {
        if (i) list += ',';
        list += "{\"id\":\"lvl-" + std::to_string(i) + "\",\"data\":" + recordOf(i) + "}";
    }
    return list + "]";
}

}  // namespace

// Lists of megabytes are read in parts on threads: the parts must give what
// one pass gives, also where the cuts between parts fall inside a record
// (an object with an "id" first nested in it), where an id repeats across
// parts, and where the list is broken far into it.
TEST(LevelRecords, LongListsReadInPartsAreReadAsOne) {
    const int count = 60000;  // 10 MB and more: several parts
    auto plain = [](int i) { return Record(i % 3 ? "true" : "false"); };
    // Every record holds objects that look like entries, so that cuts land inside records.
    auto nested = [](int i) {
        std::string inner;
        for (int k = 0; k < 6; ++k) inner += std::string(k ? "," : "") + "{\"id\":\"in\",\"data\":{\"completed\":true}}";
        return "{\"found_words\":[" + inner + "],\"completed\":" + std::string(i % 2 ? "true" : "false") + "}";
    };
    for (const auto& recordOf : {std::function<std::string(int)>(plain), std::function<std::string(int)>(nested)}) {
        const std::string list = LongList(count, recordOf);
        ASSERT_GT(list.size(), size_t(8) << 20);
        LevelRecords records = Read(list);
        ASSERT_EQ(records.Size(), size_t(count));
        std::string written;
        records.AppendJson(written);
        EXPECT_EQ(written, list);
        for (int i : {0, 1, 2, count / 2, count / 2 + 1, count - 1}) {
            const bool completed = Platform::JsonReader::Parse(recordOf(i))->operator[]("completed").Bool();
            EXPECT_EQ(records.IsCompleted("lvl-" + std::to_string(i)), completed) << i;
        }
    }

    // An id from the first part again near the end: its last record, in its first place.
    std::string repeated = LongList(count, plain);
    repeated.insert(repeated.size() - 1, ",{\"id\":\"lvl-1\",\"data\":" + Record("false", ",\"x\":1") + "}");
    LevelRecords again = Read(repeated);
    EXPECT_EQ(again.Size(), size_t(count));
    EXPECT_FALSE(again.IsCompleted("lvl-1"));

    // Broken late in the list: the scanner fails as one pass would, at the same place.
    std::string broken = LongList(count, plain);
    broken.replace(broken.size() - 40, 1, "#");
    auto text = std::make_shared<const std::string>(broken);
    Platform::JsonScanner scan(*text);
    LevelRecords none;
    none.Read(scan, text);
    EXPECT_TRUE(scan.Failed());
    Platform::JsonScanner whole(broken);
    whole.SkipValue();
    EXPECT_EQ(scan.Error(), whole.Error());
}

// With no thread to be had past the first, the list is read in one pass.
TEST(LevelRecords, AThreadThatCannotStartLeavesTheListToOnePass) {
    if (std::thread::hardware_concurrency() < 3) GTEST_SKIP() << "the list is read in two parts at most here";
    const std::string list = LongList(60000, [](int i) { return Record(i % 3 ? "true" : "false"); });
    auto text = std::make_shared<const std::string>(list);
    Platform::JsonScanner scan(*text);
    LevelRecords records;
    int started = 0;
    records.SetThreadStart([&started](std::function<void()> job) {
        if (started++ > 0) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::thread(std::move(job));
    });
    records.Read(scan, text);
    EXPECT_GE(started, 2);
    EXPECT_FALSE(scan.Failed()) << scan.Error();
    ASSERT_TRUE(scan.Finish());
    EXPECT_EQ(records.Size(), size_t(60000));
    std::string written;
    records.AppendJson(written);
    EXPECT_EQ(written, list);
}
