#pragma once
// Base of everything the UI draws: a colour, whether it catches touches, and
// a mesh built by PopulateMesh, re-run only when marked dirty. Subclasses
// (Image, Text, UILine …) override PopulateMesh; the mesh is in the object's
// local coordinates.

#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Texture.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

class Canvas;

class Graphic : public Component {
public:
    std::string_view TypeName() const override { return "Graphic"; }

    Color GetColor() const { return color_; }
    void SetColor(Color c);
    // Colour of the graphic's material (white unless set); multiplied into the drawn colour.
    Color MaterialColor() const { return materialColor_; }
    void SetMaterialColor(Color c);
    // A second multiplier on the drawn colour, owned by the selectable that uses
    // this graphic for its state colours (normal, highlighted, pressed,
    // disabled), so those tints never overwrite the colour the game sets.
    Color TintColor() const { return tint_; }
    void SetTintColor(Color c) { tint_ = c; }
    // Material colour × tint: what the draw-list builder multiplies into the mesh's colours.
    Color DrawnMaterialColor() const;
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // Requests PopulateMesh before the next draw (or mesh read).
    void SetVerticesDirty();
    bool VerticesDirty() const { return dirty_; }
    // The mesh, rebuilt first when dirty.
    const VertexHelper& Mesh();
    // The texture the mesh samples (none: plain colour).
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }
    // Called by the draw-list builder just before it reads the mesh, with the
    // graphic's current world scale; a graphic whose mesh depends on something
    // that does not mark it dirty by itself (soft edges one screen pixel wide,
    // a font atlas that was re-packed) marks itself dirty here.
    virtual void PrepareForDraw(Vec2 /*worldScale*/) {}

    // True when `localPoint` (in this object's local space) lies on the graphic.
    virtual bool HitTest(Vec2 localPoint) const;
    Canvas* GetCanvas() const;

protected:
    // Fills `vh` in local coordinates. The default is the rectangle in the colour.
    virtual void PopulateMesh(VertexHelper& vh);
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

private:
    Color color_ = Color::White();
    Color materialColor_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    bool dirty_ = true;
    VertexHelper mesh_;
};

}  // namespace Engine
