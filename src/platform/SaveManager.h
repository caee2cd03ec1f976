#pragma once
// The save registry of a scene. The file ("save.json" in the scene
// "Main_Grid", "<scene>.json" elsewhere, in the data folder) is read on the
// first request for a member and kept in memory; it is written, atomically,
// whenever the app pauses and when the manager goes away. A file that cannot
// be parsed is moved aside as "<name>.corrupt" with an error in the log,
// and the run starts afresh. A saveable that leaves before the manager has
// its last record kept, and members of the file that no saveable of this
// run claims are written back unchanged, so nothing saved is dropped.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/SaveRegistry.h"

namespace Platform {

class SaveManager : public Engine::Component, public SaveRegistry {
public:
    std::string_view TypeName() const override { return "Platform.SaveManager"; }

    void Register(Saveable& saveable) override;
    void Unregister(Saveable& saveable) override;
    void Release(Saveable& saveable) override;
    std::optional<JsonNode> GetSaveData(const std::string& saveId) override;
    bool Write() override;

    // The file this registry reads and writes.
    const std::string& FileName() const { return fileName_; }
    static std::string FileNameForScene(const std::string& sceneName);

protected:
    void Awake() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    void EnsureLoaded();
    struct Entry {
        std::string id;
        Saveable* saveable = nullptr;  // null once it has left; `kept` then holds its last record
        std::string kept;              // JSON text of that record
    };
    std::vector<Entry> entries_;
    std::string fileName_ = "save.json";
    bool loaded_ = false;
    std::optional<JsonNode> root_;
};

}  // namespace Platform
