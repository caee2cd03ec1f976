// The quiz level map as it finds its file in the data folder, then one change
// with a text from the input. A file it refuses is moved aside whole; after
// the change the file on disk reads back to the same map (texts that are
// not UTF-8 are only required not to break the file).

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/LevelMapProgress.h"
#include "support/FuzzCheck.h"
#include "support/FuzzDataFolder.h"
#include "support/QuietLog.h"
#include "support/RecordMatch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    auto& folder = Fuzz::FuzzDataFolder::Instance();
    folder.Reset();
    FuzzedDataProvider in(data, size);
    std::string key = in.ConsumeRandomLengthString(16);
    std::string value = in.ConsumeRandomLengthString(32);
    std::string text = in.ConsumeRemainingBytesAsString();
    folder.Write(Platform::LevelMapProgress::FileName, text);

    const std::vector<std::string> levels{"Level1", "Level2", "Level3"};
    std::string before;
    {
        Platform::LevelMapProgress map(levels);
        if (folder.Exists(std::string(Platform::LevelMapProgress::FileName) + ".corrupt"))
            LX_FUZZ_CHECK(folder.Read(std::string(Platform::LevelMapProgress::FileName) + ".corrupt") == text);
        map.LastUnlockedLevelName();
        map.IsLevelUnlocked("Level3");
        map.SetLevelText("Level2", key, value);
        map.SetLevelBool("Level2", key, true);
        before = map.GetLevelText("Level2", key);
    }
    Platform::LevelMapProgress again(levels);
    LX_FUZZ_CHECK(!folder.Exists(std::string(Platform::LevelMapProgress::FileName) + ".corrupt") ||
                  folder.Read(std::string(Platform::LevelMapProgress::FileName) + ".corrupt") == text);
    if (Fuzz::IsUtf8(key) && Fuzz::IsUtf8(value)) {
        LX_FUZZ_CHECK(again.GetLevelText("Level2", key) == before);
        LX_FUZZ_CHECK(again.GetLevelBool("Level2", key));
    }
    return 0;
}
