// The list of levels the save's writer thread is handed (SharedText) must be
// byte for byte what the whole-list writer (AppendJson) writes, over saves
// as the game writes them and as people and older versions left them, and
// stay so as records are opened, changed in play, added and replaced.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/JsonScanner.h"
#include "platform/SaveText.h"
#include "word/model/LevelRecords.h"
#include "word/model/LevelSaveData.h"

namespace {

using Lexiweave::LevelRecords;
using Lexiweave::LevelSaveData;

std::string GameRecord(int i) {
    return R"({"found_words":[],"hint_indices":[{"key":"POT","value":[false,false,false]}],"character_grid":[[32,32,)" +
           std::to_string(32 + i % 500) + R"(]],"completed":true,"extra_words":0})";
}

// `count` entries as the game writes them.
std::string GameList(int count) {
    std::string list = "[";
    for (int i = 0; i < count; ++i)
        list += std::string(i ? "," : "") + R"({"id":"lvl-)" + std::to_string(i) + R"(","data":)" + GameRecord(i) + "}";
    return list + "]";
}

struct Case {
    const char* name;
    std::string list;
    std::vector<std::string> played;  // ids opened and changed in turn, as levels played
};

std::vector<Case> Cases() {
    return {
        {"fresh", "[]", {"new-1"}},
        {"300 levels as written", GameList(300), {"lvl-7", "lvl-299", "new-1"}},
        {"100,000 levels as written", GameList(100000), {"lvl-0", "lvl-54321", "lvl-99999", "new-1"}},
        {"hand-edited",
         "[ {\"id\" : \"a\", \"data\" : {\"completed\" : true} } ,"
         R"({"data":{"completed":false},"id":"b"},)"
         R"({"id":"lev\u0065l-c","data":{"found_words":["X"],"completed":true,"extra_words":1}},)"
         R"({"id":"q\"uote","data":{"completed":true}},)"
         R"({"id":"nivel-ș","data":{"completed":true}},)"
         R"({"id":"nodata"},)"
         R"({"id":"a","data":{"completed":false,"extra_words":3}},)"
         R"({"id":"d","id":"e","data":{"completed":true}})"
         "]",
         {"b", "level-c", "a", "new-1"}},
        {"older layout",
         R"([{"id":"old-1","data":{"found_words":["AC"],"completed":true}},)"
         R"({"id":"old-2","data":{"found_words":[],"hint_indices":[],"completed":false}}])",
         {"old-2", "old-1"}},
        {"unknown members",
         R"([{"id":"u-1","data":{"found_words":[],"hint_indices":[],"character_grid":[],"completed":true,"extra_words":0,"stars":3}},)"
         R"({"id":"u-2","data":{"completed":true},"note":"kept"},)"
         R"({"id":"u-3","data":{"found_words":[],"hint_indices":[],"character_grid":[],"completed":false,"extra_words":0}}])",
         {"u-3", "u-1"}},
    };
}

std::string Whole(const LevelRecords& records) {
    std::string text;
    records.AppendJson(text);
    return text;
}

TEST(LevelRecordsText, TheSharedListIsTheWholeListWritersBytesAsRecordsOpenChangeAndAreAdded) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        auto text = std::make_shared<const std::string>(c.list);
        Platform::JsonScanner scan(*text);
        LevelRecords records;
        records.Read(scan, text);
        ASSERT_FALSE(scan.Failed()) << scan.Error();
        // Each comparison is made without printing the texts, which can be megabytes long.
        EXPECT_TRUE(records.SharedText(nullptr)->Text() == Whole(records)) << "as read";

        auto kept = records.SharedText(nullptr);  // a snapshot the writer still holds
        const std::string keptText = kept->Text();
        for (const std::string& id : c.played) {
            LevelSaveData* record = records.Find(id);
            if (!record) {
                auto fresh = std::make_unique<LevelSaveData>(Platform::JsonNode());
                record = fresh.get();
                records.Store(id, std::move(fresh));
            }
            record->foundWords.push_back("FIRST");
            EXPECT_TRUE(records.SharedText(&id)->Text() == Whole(records)) << "after " << id << " is opened";
            // Changed again in play, without being asked for.
            record->foundWords.push_back("SECOND");
            record->completed = !record->completed;
            EXPECT_TRUE(records.SharedText(&id)->Text() == Whole(records)) << "after " << id << " changes in play";
        }
        records.Store("a", std::make_unique<LevelSaveData>(Platform::JsonNode()));
        EXPECT_TRUE(records.SharedText(nullptr)->Text() == Whole(records)) << "after a record is replaced";
        EXPECT_TRUE(kept->Text() == keptText) << "a snapshot changed under the writer";
    }
}

TEST(LevelRecordsText, AnUntouchedListIsSharedAsTheTextItWasReadFromAndComparesSame) {
    auto text = std::make_shared<const std::string>(GameList(5000));
    Platform::JsonScanner scan(*text);
    LevelRecords records;
    records.Read(scan, text);
    auto first = records.SharedText(nullptr);
    std::vector<std::string_view> parts;
    first->AppendParts(parts);
    // "[", the entries as one run of the file's own bytes, "]".
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[1].data(), text->data() + 1);
    EXPECT_TRUE(records.SharedText(nullptr)->SameAs(*first));

    const std::string id = "lvl-2500";
    records.Find(id);  // opened, not changed: the same bytes
    EXPECT_TRUE(records.SharedText(&id)->SameAs(*first));
    records.Find(id)->extraWords = 4;
    EXPECT_FALSE(records.SharedText(&id)->SameAs(*first));
}

}  // namespace
