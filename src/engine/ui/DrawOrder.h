#pragma once
// The order in which the UI is drawn, shared by drawing and hit testing so
// both agree on what lies on top: top-level canvases in ascending sort order
// (scene order among equals), each canvas's tree in hierarchy order (parent
// before children, siblings in order), skipping inactive objects, disabled
// canvases and disabled graphics. A canvas nested in another canvas draws as
// part of its parent's tree. Later graphics are drawn over earlier ones, so a
// hit test walks the same order and keeps the last hit.

#include <type_traits>

#include "engine/core/Math.h"

namespace Engine {

class World;
class Canvas;
class Graphic;

struct GraphicInDrawOrder {
    Graphic& graphic;
    const Canvas& canvas;       // the top-level canvas drawing it
    const Matrix2D& localToWorld;
    float groupAlpha;           // product of the canvas-group alphas above it
};

struct DrawOrderOptions {
    // Leave out subtrees whose canvas-group alpha is 0 (drawing does; hit
    // testing does not, since an invisible group may still block touches).
    bool skipTransparent = true;
};

using DrawOrderVisitor = void (*)(void* context, const GraphicInDrawOrder& graphic);
void VisitGraphicsInDrawOrder(World& world, DrawOrderOptions options, DrawOrderVisitor visit, void* context);

// Calls fn(const GraphicInDrawOrder&) for every graphic, bottom first. The
// walk reads the tree as it goes: fn must not add, remove or move objects
// (collect them and act afterwards).
template <class F>
void ForEachGraphicInDrawOrder(World& world, F&& fn, DrawOrderOptions options = {}) {
    using Fn = std::remove_reference_t<F>;
    VisitGraphicsInDrawOrder(
        world, options, [](void* ctx, const GraphicInDrawOrder& g) { (*static_cast<Fn*>(ctx))(g); },
        const_cast<void*>(static_cast<const void*>(&fn)));
}

}  // namespace Engine
