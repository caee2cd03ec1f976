// One level's saved progress as the game finds it in the save file: any
// member reads without a crash, and what it reads saves to a record that
// reads back to the same record, in the saved layout.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/JsonReader.h"
#include "platform/Record.h"
#include "support/FuzzCheck.h"
#include "support/QuietLog.h"
#include "word/model/LevelSaveData.h"

using Lexiweave::LevelSaveData;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<Platform::JsonNode> node = Platform::JsonReader::Parse(text);
    if (!node) return 0;
    LevelSaveData loaded(*node);
    Platform::Record record = loaded.Save();
    const auto& members = record.Members();
    LX_FUZZ_CHECK(members.size() == 5);
    LX_FUZZ_CHECK(members[0].first == "found_words" && members[1].first == "hint_indices" &&
                  members[2].first == "character_grid" && members[3].first == "completed" &&
                  members[4].first == "extra_words");

    std::string saved = Platform::WriteJson(record);
    std::optional<Platform::JsonNode> back = Platform::JsonReader::Parse(saved);
    LX_FUZZ_CHECK(back.has_value());
    LX_FUZZ_CHECK(Platform::WriteJson(LevelSaveData(*back).Save()) == saved);
    return 0;
}
