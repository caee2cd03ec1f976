#pragma once
// The layout pass (run by UIRuntime after the frame's updates and
// animations): places root canvases, turns screens that have a layout for
// each orientation (OrientedLayout) and places safe areas for the screen when
// its size or safe-area insets change,
// then, only when the world was marked layout-dirty, runs every enabled
// layout controller of the world once per axis. Changes the pass makes
// itself do not ask for another pass, so a steady scene does no layout work.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace Engine {

class World;
class LayoutController;
class SceneObject;
class OrientedLayout;

class LayoutSystem {
public:
    explicit LayoutSystem(World& world) : world_(world) {}

    void Run();
    // Lays out now, dirty or not (for code that needs sizes before the frame ends).
    void ForceRebuild() { LayOut(); }
    // Passes that did layout work so far (for tests of steady scenes).
    uint64_t PassCount() const { return passCount_; }

private:
    void PlaceRootCanvases();
    void LayOut();

    struct Entry {
        LayoutController* controller;
        int depth;
    };
    World& world_;
    Vec2 placedForScreen_{-1, -1};
    EdgeInsets placedForInsets_;
    std::vector<Entry> entries_;
    std::vector<SceneObject*> roots_;
    std::vector<OrientedLayout*> turning_;
    uint64_t passCount_ = 0;
};

}  // namespace Engine
