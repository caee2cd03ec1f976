/*
 * Keeps a graphic's mesh and rebuilds it lazily: setters and layout changes only mark it dirty,
 * and the next Mesh call runs PopulateMesh once for all of them.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void Graphic::SetColor(Color c) {
    if (color_ == c) return;
    color_ = c;
    SetVerticesDirty();
}

void Graphic::SetMaterialColor(Color c) {
    if (materialColor_ == c) return;
    materialColor_ = c;
    SetVerticesDirty();
}

Color Graphic::DrawnMaterialColor() const {
    return {materialColor_.r * tint_.r, materialColor_.g * tint_.g, materialColor_.b * tint_.b, materialColor_.a * tint_.a};
}

void Graphic::SetVerticesDirty() { dirty_ = true; }

const VertexHelper& Graphic::Mesh() {
    if (dirty_) {
        // Cleared before PopulateMesh, so a change marked while building is kept for the next
        // read.
        dirty_ = false;
        mesh_.Clear();
        PopulateMesh(mesh_);
    }
    return mesh_;
}

void Graphic::PopulateMesh(VertexHelper& vh) {
    Rect r = Transform().GetRect();
    Color32 c = Color32::From(color_);
    // v is 1 at the bottom corners because texture rows run downwards while local y runs up.
    UIVertex quad[4] = {{{r.x, r.y, 0}, c, {0, 1}},
                        {{r.x, r.YMax(), 0}, c, {0, 0}},
                        {{r.XMax(), r.YMax(), 0}, c, {1, 0}},
                        {{r.XMax(), r.y, 0}, c, {1, 1}}};
    vh.AddQuad(quad);
}

void Graphic::OnEnable() { SetVerticesDirty(); }

bool Graphic::HitTest(Vec2 localPoint) const { return Transform().GetRect().Contains(localPoint); }

Canvas* Graphic::GetCanvas() const { return Owner().GetComponentInParent<Canvas>(); }

}  // namespace Engine
