#pragma once
// Scenes registered by name with a build index. A scene is built in code by
// its builder under a fresh scene root. Loads take effect at the end of the
// frame: the old scene's objects are destroyed (kept objects survive) and the
// new scene is built.

#include <functional>
#include <map>
#include <vector>
#include <string>
#include <string_view>

namespace Engine {

class World;
class SceneObject;

class SceneManager {
public:
    using Builder = std::function<void(World&)>;
    explicit SceneManager(World& world) : world_(world) {}

    void Register(std::string name, int buildIndex, Builder builder);
    bool HasScene(std::string_view name) const;
    bool HasBuildIndex(int buildIndex) const;
    int BuildIndexOf(std::string_view name) const;  // -1 when unknown

    // Requests a load at the end of this frame. An unknown name logs a warning
    // and does nothing; an unknown build index logs a warning and loads index 0.
    void Load(std::string_view name);
    void Load(int buildIndex);
    void Reload();
    // A requested load waits, frame after frame, while the gate says the
    // scene cannot be built yet (its content has not arrived). No gate: none waits.
    using Gate = std::function<bool(const std::string& name)>;
    void SetLoadGate(Gate gate) { gate_ = std::move(gate); }
    // Builds the scene at once (start-up, tests); the old scene is destroyed first.
    void LoadImmediate(std::string_view name);

    const std::string& ActiveName() const { return activeName_; }
    int ActiveBuildIndex() const { return activeIndex_; }
    bool LoadPending() const { return !pending_.empty(); }

    // Called when a scene has been built (services re-bind to it).
    using Listener = std::function<void(const std::string& name)>;
    void AddLoadedListener(Listener listener) { loadedListeners_.push_back(std::move(listener)); }

private:
    friend class World;
    struct Entry {
        int buildIndex;
        Builder builder;
    };
    void RunPendingLoad();

    World& world_;
    std::map<std::string, Entry, std::less<>> scenes_;
    std::string activeName_;
    int activeIndex_ = -1;
    std::string pending_;
    std::vector<Listener> loadedListeners_;
    Gate gate_;
};

}  // namespace Engine
