#pragma once
// Placement of a scene object in the usual anchored-rectangle model, in a
// y-up frame. Every scene object has one.
//
// Within its parent's rectangle P, the anchors span the anchor rectangle
//   [P.x + anchorMin.x * P.width, P.x + anchorMax.x * P.width] (and the same for y);
// the object's size is the anchor rectangle's size plus sizeDelta, and its
// pivot sits at anchoredPosition from the point of the anchor rectangle at
// the pivot's fraction. Local coordinates have the pivot at (0, 0).

#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

class RectTransform {
public:
    explicit RectTransform(SceneObject& owner) : owner_(owner) {}

    SceneObject& Owner() const { return owner_; }
    RectTransform* Parent() const;

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec3 LocalScale() const { return localScale_; }
    float LocalRotationZ() const { return rotationZ_; }  // degrees, counter-clockwise

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition_.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition_.x, y}); }
    void SetSizeDelta(Vec2 v);
    void SetLocalScale(Vec3 v);
    void SetLocalRotationZ(float degrees);

    // Anchors, pivot and position for a fixed-size element centred at the parent's centre.
    void SetCentered(Vec2 size, Vec2 position = {0, 0});
    // All five placement values at once (one change, where setting them one
    // by one would tell the layout and the children five times).
    void SetPlacement(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);
    // Anchors spanning the whole parent, with the given insets.
    void StretchToParent(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Sets the size along one axis by adjusting sizeDelta (0 = width, 1 = height).
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The object's rectangle in its own local coordinates (pivot at 0, 0).
    Rect GetRect() const;
    // The same, and the local matrix, given the parent's rectangle: a walk
    // down the tree passes each rectangle on instead of climbing to the root
    // again for every object.
    Rect GetRectIn(const Rect& parentRect) const;
    Matrix2D LocalMatrixIn(const Rect& parentRect) const;
    Vec2 Size() const { Rect r = GetRect(); return {r.width, r.height}; }
    float Width() const { return GetRect().width; }
    float Height() const { return GetRect().height; }

    // Position of the pivot in the parent's local coordinates.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 p);
    Matrix2D LocalMatrix() const;
    // Local → world (the space of the scene roots, i.e. screen pixels for an overlay canvas).
    Matrix2D LocalToWorld() const;
    Vec2 WorldPosition() const { return LocalToWorld().Translation(); }
    void SetWorldPosition(Vec2 p);
    Vec2 WorldToLocal(Vec2 worldPoint) const;
    // Uniform world scale along x (for sizes of things drawn in world space).
    Vec2 LossyScale() const;

private:
    friend class SceneObject;
    void Changed(bool sizeMayChange);
    Vec2 LocalPositionIn(const Rect& parentRect) const;

    SceneObject& owner_;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Vec3 localScale_{1, 1, 1};
    float rotationZ_ = 0;
};

}  // namespace Engine
