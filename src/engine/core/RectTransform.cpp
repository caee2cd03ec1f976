/*
 * Works out where an object sits from its anchors, pivot, offset, size delta, scale and rotation.
 * No result is cached: rectangles and matrices are computed anew on request, climbing through the
 * parents to the root, unless the caller passes the parent's rectangle in. Setters store their
 * values and report through Changed, which marks the world's layout dirty.
 */
#include "engine/core/RectTransform.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

RectTransform* RectTransform::Parent() const {
    SceneObject* p = owner_.Parent();
    return p ? &p->Transform() : nullptr;
}

// Pass true when anchors or sizeDelta change, since GetRectIn takes the size from those alone.
// Pivot, position, scale and rotation leave it as it was.
void RectTransform::Changed(bool sizeMayChange) {
    owner_.GetWorld().MarkLayoutDirty();
    if (sizeMayChange) owner_.NotifyDimensionsChanged();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    if (anchorMin_ == v) return;
    anchorMin_ = v;
    Changed(true);
}
void RectTransform::SetAnchorMax(Vec2 v) {
    if (anchorMax_ == v) return;
    anchorMax_ = v;
    Changed(true);
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Changed(true);
}
void RectTransform::SetPivot(Vec2 v) {
    if (pivot_ == v) return;
    pivot_ = v;
    Changed(false);
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    if (anchoredPosition_ == v) return;
    anchoredPosition_ = v;
    Changed(false);
}
void RectTransform::SetSizeDelta(Vec2 v) {
    if (sizeDelta_ == v) return;
    sizeDelta_ = v;
    Changed(true);
}
void RectTransform::SetLocalScale(Vec3 v) {
    if (localScale_ == v) return;
    localScale_ = v;
    Changed(false);
}
void RectTransform::SetLocalRotationZ(float degrees) {
    if (rotationZ_ == degrees) return;
    rotationZ_ = degrees;
    Changed(false);
}

void RectTransform::SetCentered(Vec2 size, Vec2 position) {
    anchorMin_ = anchorMax_ = pivot_ = {0.5f, 0.5f};
    anchoredPosition_ = position;
    sizeDelta_ = size;
    Changed(true);
}

void RectTransform::SetPlacement(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta) {
    if (anchorMin_ == anchorMin && anchorMax_ == anchorMax && pivot_ == pivot && anchoredPosition_ == anchoredPosition &&
        sizeDelta_ == sizeDelta)
        return;
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    Changed(true);
}

// With left 10 and right 30 in a parent 200 wide, sizeDelta.x is -40 and the offset -10, so the
// width is 160 and the edges lie 10 and 30 inside the parent's.
void RectTransform::StretchToParent(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    pivot_ = {0.5f, 0.5f};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    anchoredPosition_ = {(left - right) / 2, (bottom - top) / 2};
    Changed(true);
}

namespace {
Rect ParentRect(const RectTransform& t) {
    RectTransform* p = t.Parent();
    // A root gets an empty rectangle, so its anchors add nothing and its size is sizeDelta alone.
    // This also ends the climb.
    return p ? p->GetRect() : Rect{};
}
}  // namespace

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect pr = ParentRect(*this);
    if (axis == 0) {
        // Anchors 0 to 1 in a parent 200 wide already span 200, so a size of 150 stores a delta of
        // -50.
        float anchorSpan = (anchorMax_.x - anchorMin_.x) * pr.width;
        SetSizeDelta({size - anchorSpan, sizeDelta_.y});
    } else {
        float anchorSpan = (anchorMax_.y - anchorMin_.y) * pr.height;
        SetSizeDelta({sizeDelta_.x, size - anchorSpan});
    }
}

Rect RectTransform::GetRect() const { return GetRectIn(ParentRect(*this)); }

Rect RectTransform::GetRectIn(const Rect& pr) const {
    float w = (anchorMax_.x - anchorMin_.x) * pr.width + sizeDelta_.x;
    float h = (anchorMax_.y - anchorMin_.y) * pr.height + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vec2 RectTransform::LocalPosition() const { return LocalPositionIn(ParentRect(*this)); }

Vec2 RectTransform::LocalPositionIn(const Rect& pr) const {
    float ax0 = pr.x + anchorMin_.x * pr.width;
    float ax1 = pr.x + anchorMax_.x * pr.width;
    float ay0 = pr.y + anchorMin_.y * pr.height;
    float ay1 = pr.y + anchorMax_.y * pr.height;
    return {ax0 + (ax1 - ax0) * pivot_.x + anchoredPosition_.x, ay0 + (ay1 - ay0) * pivot_.y + anchoredPosition_.y};
}

void RectTransform::SetLocalPosition(Vec2 p) {
    Vec2 current = LocalPosition();
    // The anchor part of the position doesn't depend on the offset, so the missing distance can be
    // added to it directly.
    SetAnchoredPosition(anchoredPosition_ + (p - current));
}

Matrix2D RectTransform::LocalMatrix() const { return LocalMatrixIn(ParentRect(*this)); }

Matrix2D RectTransform::LocalMatrixIn(const Rect& parentRect) const {
    return Matrix2D::TRS(LocalPositionIn(parentRect), rotationZ_, {localScale_.x, localScale_.y});
}

Matrix2D RectTransform::LocalToWorld() const {
    Matrix2D m = LocalMatrix();
    // Each parent's matrix goes on the left, so the child's own transform is applied first and the
    // root's last.
    for (RectTransform* p = Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
    return m;
}

void RectTransform::SetWorldPosition(Vec2 p) {
    RectTransform* parent = Parent();
    SetLocalPosition(parent ? parent->WorldToLocal(p) : p);
}

Vec2 RectTransform::WorldToLocal(Vec2 worldPoint) const {
    Matrix2D inv;
    // A zero scale here or in a parent leaves no inverse; the answer is then (0, 0).
    if (!LocalToWorld().Invert(inv)) return {};
    return inv.Apply(worldPoint);
}

Vec2 RectTransform::LossyScale() const {
    Matrix2D m = LocalToWorld();
    // Column lengths drop the sign: a scale of -2 reads as 2.
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

}  // namespace Engine
