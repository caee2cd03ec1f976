#pragma once
// What one frame of the UI draws: batches of screen-space triangles, in
// drawing order, each with at most one texture. Built from the scene by
// DrawListBuilder (canvases in sort order, each tree in hierarchy order,
// inactive objects and fully transparent groups skipped, colours multiplied
// by canvas-group alpha) and consumed by a renderer. Reused between frames
// without reallocating.

#include <memory>
#include <vector>

#include "engine/ui/Texture.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

class World;

struct DrawVertex {
    Vec2 position;  // screen pixels, origin top-left, y down (what renderers want)
    Color32 color;
    Vec2 uv;
};

struct DrawBatch {
    Texture* texture = nullptr;  // null: plain colour
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class DrawList {
public:
    void Clear();
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;  // into `vertices` (not per batch); SDL_RenderGeometry takes int indices
    std::vector<DrawBatch> batches;
    Vec2 screenSize{};
    Color clearColor{0.1f, 0.1f, 0.12f, 1};
};

class DrawListBuilder {
public:
    // Fills `out` from every canvas of the world.
    static void Build(World& world, DrawList& out);
};

}  // namespace Engine
