#pragma once
// A component's place in its world's list of enabled components of kind T
// (World::ComponentList<T>). Join when enabled, Leave when disabled; leaving
// also happens when the entry goes with its component. A copy (a cloned
// component) starts outside the list, as a new component does.

#include <vector>

#include "engine/core/World.h"

namespace Engine {

template <class T>
class ComponentListEntry {
public:
    ComponentListEntry() = default;
    ComponentListEntry(const ComponentListEntry&) {}
    ComponentListEntry& operator=(const ComponentListEntry&) = delete;
    ~ComponentListEntry() { Leave(); }

    void Join(T& component, World& world) {
        if (world_) return;
        world_ = &world;
        self_ = &component;
        world.ComponentList<T>().push_back(&component);
    }
    void Leave() {
        if (!world_) return;
        std::erase(world_->ComponentList<T>(), self_);
        world_ = nullptr;
    }
    bool Joined() const { return world_ != nullptr; }

private:
    World* world_ = nullptr;
    T* self_ = nullptr;
};

}  // namespace Engine
