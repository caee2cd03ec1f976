// The settings file as the store finds it in the data folder. A file the
// store refuses is moved aside whole; a file it accepts saves, and the saved
// file reads back to the same settings (saving again gives the same bytes).

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/SettingsStore.h"
#include "support/FuzzCheck.h"
#include "support/FuzzDataFolder.h"
#include "support/QuietLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    auto& folder = Fuzz::FuzzDataFolder::Instance();
    folder.Reset();
    std::string text(reinterpret_cast<const char*>(data), size);
    folder.Write("settings.json", text);

    std::string saved;
    {
        Engine::SettingsStore store;
        store.HasKey("lastlevel");
        if (folder.Exists("settings.json.corrupt")) {
            LX_FUZZ_CHECK(folder.Read("settings.json.corrupt") == text);
            LX_FUZZ_CHECK(!folder.Exists("settings.json"));
            return 0;
        }
        LX_FUZZ_CHECK(store.Save());
        saved = folder.Read("settings.json");
    }
    Engine::SettingsStore again;
    again.HasKey("lastlevel");
    LX_FUZZ_CHECK(!folder.Exists("settings.json.corrupt"));
    LX_FUZZ_CHECK(again.Save());
    LX_FUZZ_CHECK(folder.Read("settings.json") == saved);
    return 0;
}
