#pragma once
// A picture or one of our own shapes, tinted with the graphic's colour.
// Shapes are drawn as meshes with a one-pixel soft edge (anti-aliased):
// rectangle, rounded rectangle, circle (ellipse filling the rectangle),
// ring, and a rounded rectangle's outline (a rounded ring, ringThickness
// wide inside the rectangle, with cornerRadius at its outer edge). A filled image shows only `fillAmount` of itself (horizontal,
// vertical or radial from the top, clockwise, like a timer).

#include "engine/ui/Graphic.h"

namespace Engine {

class Image : public Graphic {
public:
    enum class Shape { Rectangle, RoundedRectangle, Circle, Ring, RoundedRing };
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string_view TypeName() const override { return "Image"; }
    LX_CLONEABLE(Image)

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    Shape GetShape() const { return shape_; }
    void SetShape(Shape shape);
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius);      // RoundedRectangle and RoundedRing, local units
    float RingThickness() const { return ringThickness_; }
    void SetRingThickness(float thickness);  // Ring and RoundedRing, local units
    Type GetType() const { return type_; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to [0, 1]
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);

    std::shared_ptr<Texture> MainTexture() const override { return sprite_.texture; }
    // The sprite's own size in pixels (for "set native size").
    void SetNativeSize();
    // Rebuilds the soft edge when the world scale has moved enough to change its width on screen.
    void PrepareForDraw(Vec2 worldScale) override;
    // The rectangle the picture fills: the object's, or the sprite's shape fitted inside it.
    Rect DrawRect() const;

protected:
    void PopulateMesh(VertexHelper& vh) override;

private:
    void ApplyFill(const VertexHelper& full, Rect r, VertexHelper& out);

    Sprite sprite_;
    Shape shape_ = Shape::Rectangle;
    float cornerRadius_ = 16;
    float ringThickness_ = 8;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
    Vec2 builtScale_{};      // world scale the soft edge was sized for
    VertexHelper fullMesh_;  // the unfilled mesh, kept to reuse its storage
    VertexHelper halfMesh_;  // scratch of the radial fill
};

}  // namespace Engine
