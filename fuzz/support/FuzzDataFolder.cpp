/*
 * Keeps one temporary data folder per process, made on first use and removed at exit, with
 * Engine::DataFolder pointed at its data subfolder.
 */
#include "support/FuzzDataFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/io/DataFolder.h"

namespace Fuzz {

FuzzDataFolder& FuzzDataFolder::Instance() {
    static FuzzDataFolder folder;
    return folder;
}

FuzzDataFolder::FuzzDataFolder() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    std::string pattern = (base / "lx-fuzz-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    parent_ = pattern;
    // One level down, so a name such as "../x" still lands inside parent_, which the destructor
    // removes.
    root_ = parent_ / "data";
    std::filesystem::create_directory(root_);
    Engine::DataFolder::SetRoot(root_);
}

FuzzDataFolder::~FuzzDataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(parent_, ec);
}

// Empties root_ but keeps the folder itself, then sets the engine's root again in case it was
// changed since.
void FuzzDataFolder::Reset() {
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(root_, ec)) std::filesystem::remove_all(entry.path(), ec);
    Engine::DataFolder::SetRoot(root_);
}

void FuzzDataFolder::Write(const std::string& name, std::string_view contents) const {
    // The temporary stream closes at the end of this statement, so the contents are flushed before
    // returning.
    std::ofstream(root_ / name, std::ios::binary).write(contents.data(), std::streamsize(contents.size()));
}

std::string FuzzDataFolder::Read(const std::string& name) const {
    std::ifstream in(root_ / name, std::ios::binary);
    // A missing file reads as "", just like an empty one; Exists tells them apart.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FuzzDataFolder::Exists(const std::string& name) const {
    std::error_code ec;
    return std::filesystem::exists(root_ / name, ec);
}

}  // namespace Fuzz
