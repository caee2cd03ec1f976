#pragma once
// A component's place in its world's list of enabled components of kind T
// (World::ComponentList<T>). Join when enabled, Leave when disabled; leaving
// also happens when the entry goes with its component. A copy (a cloned
// component) starts outside the list, as a new component does.

#include <algorithm>
#include <iterator>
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
        // Searched from the end: components most often leave in the reverse
        // of their joining (a pool taking its members back, last first), and
        // each of those leaves in O(1), however long the list.
        std::vector<T*>& list = world_->ComponentList<T>();
        auto it = std::find(list.rbegin(), list.rend(), self_);
        if (it != list.rend()) list.erase(std::next(it).base());
        world_ = nullptr;
    }
    bool Joined() const { return world_ != nullptr; }

private:
    World* world_ = nullptr;
    T* self_ = nullptr;
};

}  // namespace Engine
