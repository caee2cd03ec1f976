// File names handed to the data folder: whatever the name, every operation
// stays inside the folder. A name the folder accepts resolves below it, and
// writing, moving aside and deleting it leaves nothing outside the folder.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/io/DataFolder.h"
#include "support/FuzzCheck.h"
#include "support/FuzzDataFolder.h"
#include "support/QuietLog.h"

namespace {

bool Below(const std::filesystem::path& path, const std::filesystem::path& root) {
    std::filesystem::path relative = path.lexically_normal().lexically_relative(root.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    auto& folder = Fuzz::FuzzDataFolder::Instance();
    folder.Reset();
    std::string name(reinterpret_cast<const char*>(data), size);

    std::string full = Engine::DataFolder::FullPath(name);
    if (!full.empty()) LX_FUZZ_CHECK(Below(full, folder.Root()));

    bool wrote = Engine::DataFolder::WriteAllText(name, "x");
    if (wrote) {
        LX_FUZZ_CHECK(!full.empty());
        LX_FUZZ_CHECK(Engine::DataFolder::ReadAllText(name) == std::optional<std::string>("x"));
    }
    Engine::DataFolder::Exists(name);
    Engine::DataFolder::MoveAside(name);
    Engine::DataFolder::Delete(name);
    Engine::DataFolder::Delete(name + ".corrupt");

    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(folder.Parent(), ec))
        LX_FUZZ_CHECK(entry.path().filename() == folder.Root().filename());
    LX_FUZZ_CHECK(std::filesystem::is_directory(folder.Root()));
    return 0;
}
