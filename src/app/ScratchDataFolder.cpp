/*
 * Redirects the data folder in the constructor and undoes it in the destructor; an empty path_
 * means nothing was redirected and nothing is removed. The object must outlive all reading and
 * writing of the run's data.
 */
#include "app/ScratchDataFolder.h"

#include <stdlib.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"

namespace Lexiweave::App {

ScratchDataFolder::ScratchDataFolder(const Options& options) {
    if (!options.dataDir.empty() || (options.screenshot.empty() && options.replay.empty())) return;
    if (const char* env = std::getenv(Engine::DataFolder::EnvironmentVariable); env && *env) return;
    std::error_code ec;
    // mkdtemp fills in the X's in place, so the string must be writable and afterwards holds the
    // real path.
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "lexiweave-run-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) {
        Engine::Log::Warning("[App] No temporary data folder for this run; using the usual one");
        return;
    }
    path_ = pattern;
    Engine::DataFolder::SetRoot(path_);
}

ScratchDataFolder::~ScratchDataFolder() {
    if (path_.empty()) return;
    Engine::DataFolder::SetRoot({});
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace Lexiweave::App
