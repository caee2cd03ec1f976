#pragma once
// A fresh, empty data folder for the length of a run, removed afterwards.
// Screenshot and replay runs use one unless a data folder was named
// (--data-dir or LEXIWEAVE_DATA_DIR), so the same command gives the same
// picture every time and never reads or writes the player's own progress.

#include <filesystem>

#include "app/Options.h"

namespace Lexiweave::App {

class ScratchDataFolder {
public:
    // Points the data folder at a new temporary one when `options` call for it.
    explicit ScratchDataFolder(const Options& options);
    ~ScratchDataFolder();
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

private:
    std::filesystem::path path_;
};

}  // namespace Lexiweave::App
