/*
 * Keeps a table of scene builders and turns load requests into one pending name. Both Load
 * overloads and Reload just write that name, so the last request before RunPendingLoad wins.
 * RunPendingLoad passes it to LoadImmediate, which replaces the scene root, runs the builder and
 * then tells the listeners.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

void SceneManager::Register(std::string name, int buildIndex, Builder builder) {
    scenes_[std::move(name)] = Entry{buildIndex, std::move(builder)};
}

bool SceneManager::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

bool SceneManager::HasBuildIndex(int buildIndex) const {
    for (auto& [name, entry] : scenes_)
        if (entry.buildIndex == buildIndex) return true;
    return false;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? -1 : it->second.buildIndex;
}

void SceneManager::Load(std::string_view name) {
    if (!HasScene(name)) {
        Log::Warning("[SceneManager] No scene is named '" + Log::Echo(name) + "'");
        return;
    }
    pending_ = std::string(name);
}

void SceneManager::Load(int buildIndex) {
    for (auto& [name, entry] : scenes_)
        if (entry.buildIndex == buildIndex) {
            // The map is ordered by name, so of two scenes sharing an index the alphabetically
            // first is taken.
            pending_ = name;
            return;
        }
    Log::Warning("[SceneManager] No scene has build index " + std::to_string(buildIndex) + "; loading build index 0");
    // If no scene has index 0 either, an earlier pending request stays in place.
    for (auto& [name, entry] : scenes_)
        if (entry.buildIndex == 0) {
            pending_ = name;
            return;
        }
}

void SceneManager::Reload() {
    if (!activeName_.empty()) pending_ = activeName_;
}

void SceneManager::RunPendingLoad() {
    // A request the gate refuses stays in pending_ and is asked about again on the next call.
    if (pending_.empty() || (gate_ && !gate_(pending_))) return;
    std::string name = std::move(pending_);
    // Emptied before the build, so a Load requested by the builder or a listener survives for the
    // next run.
    pending_.clear();
    LoadImmediate(name);
}

void SceneManager::LoadImmediate(std::string_view name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        Log::Warning("[SceneManager] No scene is named '" + Log::Echo(name) + "'");
        return;
    }
    world_.ReplaceSceneRoot();
    activeName_ = it->first;
    activeIndex_ = it->second.buildIndex;
    Builder builder = it->second.builder;  // the builder may register scenes
    if (builder) builder(world_);
    for (size_t i = 0; i < loadedListeners_.size(); ++i) loadedListeners_[i](activeName_);
}

}  // namespace Engine
