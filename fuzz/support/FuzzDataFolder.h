#pragma once
// The data folder a fuzz target works in: one fresh folder per process
// (under /dev/shm when there is one, so the flushes of atomic writes cost
// nothing), set as the engine's data folder and emptied before each input.
// The folder sits alone inside a parent folder, so a target can tell when a
// write landed outside it.

#include <filesystem>
#include <string>
#include <string_view>

namespace Fuzz {

class FuzzDataFolder {
public:
    static FuzzDataFolder& Instance();

    // Empties the folder and points the engine's data folder at it again.
    void Reset();
    const std::filesystem::path& Root() const { return root_; }
    const std::filesystem::path& Parent() const { return parent_; }

    void Write(const std::string& name, std::string_view contents) const;
    // The file's bytes; empty when missing.
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;

private:
    FuzzDataFolder();
    ~FuzzDataFolder();
    std::filesystem::path parent_;
    std::filesystem::path root_;
};

}  // namespace Fuzz
