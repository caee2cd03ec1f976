#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/ui/MeshClip.h"

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A point of a shape's outline and the offset, in local units, from it to
// the outer edge of its soft fringe (the solid part ends as far inside).
struct EdgePoint {
    Vec2 p;
    Vec2 o;
};

// Segments for an arc so that no chord strays more than a tenth of a pixel
// from the true curve (at a quarter pixel the corners between chords still
// show on a large circle).
int ArcSegments(float radiusPixels, float arcRadians, int minimum, int maximum) {
    constexpr float kTolerance = 0.1f;
    if (radiusPixels <= kTolerance) return minimum;
    float step = 2 * std::acos(1 - kTolerance / radiusPixels);
    int n = int(std::ceil(arcRadians / step));
    return std::clamp(n, minimum, maximum);
}

class ShapeBuilder {
public:
    ShapeBuilder(VertexHelper& vh, Rect rect, Rect uvRect, Color32 color)
        : vh_(vh), rect_(rect), uvRect_(uvRect), solid_(color), clear_(color) {
        clear_.a = 0;
    }

    // Texture coordinate of a local point: the rectangle maps onto the sprite's
    // uv rectangle (uv y runs down the picture while local y runs up).
    Vec2 Uv(Vec2 p) const {
        float u = rect_.width != 0 ? (p.x - rect_.x) / rect_.width : 0;
        float v = rect_.height != 0 ? (p.y - rect_.y) / rect_.height : 0;
        return {uvRect_.x + u * uvRect_.width, uvRect_.y + (1 - v) * uvRect_.height};
    }
    int Vert(Vec2 p, Color32 c) {
        int i = vh_.CurrentVertCount();
        vh_.AddVert({p.x, p.y, 0}, c, Uv(p));
        return i;
    }

    // A convex outline: a solid fan from the centre plus the soft fringe.
    void Convex(const std::vector<EdgePoint>& outline) {
        int n = int(outline.size());
        if (n < 3) return;
        int centre = Vert(rect_.Center(), solid_);
        int first = vh_.CurrentVertCount();
        for (const EdgePoint& e : outline) {
            Vert(e.p - e.o, solid_);
            Vert(e.p + e.o, clear_);
        }
        for (int i = 0; i < n; ++i) {
            int s0 = first + 2 * i, s1 = first + 2 * ((i + 1) % n);
            vh_.AddTriangle(centre, s0, s1);
            Fringe(s0, s0 + 1, s1, s1 + 1);
        }
    }

    // A band between an outer and an inner outline of the same length, each
    // with its own fringe (the inner one facing the centre).
    void Band(const std::vector<EdgePoint>& outer, const std::vector<EdgePoint>& inner) {
        int n = int(outer.size());
        if (n < 3 || inner.size() != outer.size()) return;
        int first = vh_.CurrentVertCount();
        for (int i = 0; i < n; ++i) {
            Vert(outer[size_t(i)].p - outer[size_t(i)].o, solid_);
            Vert(outer[size_t(i)].p + outer[size_t(i)].o, clear_);
            Vert(inner[size_t(i)].p + inner[size_t(i)].o, solid_);
            Vert(inner[size_t(i)].p - inner[size_t(i)].o, clear_);
        }
        for (int i = 0; i < n; ++i) {
            int a = first + 4 * i, b = first + 4 * ((i + 1) % n);
            vh_.AddTriangle(a, b, b + 2);
            vh_.AddTriangle(b + 2, a + 2, a);
            Fringe(a, a + 1, b, b + 1);
            Fringe(a + 2, a + 3, b + 2, b + 3);
        }
    }

    void Quad() {
        Rect r = rect_;
        int a = Vert({r.x, r.YMax()}, solid_);
        Vert({r.XMax(), r.YMax()}, solid_);
        Vert({r.XMax(), r.y}, solid_);
        Vert({r.x, r.y}, solid_);
        vh_.AddTriangle(a, a + 1, a + 2);
        vh_.AddTriangle(a + 2, a + 3, a);
    }

private:
    void Fringe(int solid0, int clear0, int solid1, int clear1) {
        vh_.AddTriangle(solid0, clear0, clear1);
        vh_.AddTriangle(clear1, solid1, solid0);
    }

    VertexHelper& vh_;
    Rect rect_;
    Rect uvRect_;
    Color32 solid_;
    Color32 clear_;
};

// Points of the ellipse inscribed in `r` shrunk by `inset`, clockwise from
// the top (so a radial fill and the outline agree on where they start).
void EllipseOutline(Rect r, float inset, int segments, Vec2 half, std::vector<EdgePoint>& out) {
    out.clear();
    Vec2 c = r.Center();
    float rx = std::max(r.width / 2 - inset, 0.f), ry = std::max(r.height / 2 - inset, 0.f);
    for (int i = 0; i < segments; ++i) {
        float t = 2 * kPi * float(i) / float(segments);
        float sn = std::sin(t), cs = std::cos(t);
        // Outward normal of the ellipse at this point.
        Vec2 n = Vec2{sn * ry, cs * rx}.Normalized();
        if (n == Vec2{}) n = {sn, cs};
        out.push_back({{c.x + rx * sn, c.y + ry * cs}, {n.x * half.x, n.y * half.y}});
    }
}

void RoundedRectOutline(Rect r, float radius, int perCorner, Vec2 half, std::vector<EdgePoint>& out) {
    out.clear();
    // Corner centres clockwise from the top right, each arc swept clockwise.
    const Vec2 centres[4] = {{r.XMax() - radius, r.YMax() - radius},
                             {r.XMax() - radius, r.y + radius},
                             {r.x + radius, r.y + radius},
                             {r.x + radius, r.YMax() - radius}};
    for (int corner = 0; corner < 4; ++corner) {
        float start = kPi / 2 - float(corner) * kPi / 2;
        for (int i = 0; i <= perCorner; ++i) {
            float a = start - (kPi / 2) * float(i) / float(perCorner);
            Vec2 n{std::cos(a), std::sin(a)};
            out.push_back({centres[corner] + n * radius, {n.x * half.x, n.y * half.y}});
        }
    }
}

void RectOutline(Rect r, Vec2 half, std::vector<EdgePoint>& out) {
    out.clear();
    out.push_back({{r.x, r.YMax()}, {-half.x, half.y}});
    out.push_back({{r.XMax(), r.YMax()}, {half.x, half.y}});
    out.push_back({{r.XMax(), r.y}, {half.x, -half.y}});
    out.push_back({{r.x, r.y}, {-half.x, -half.y}});
}

// The mesh of one shape over `r`: its outline with a fringe of `half` local
// units either side, at as many segments as `pixelScale` needs.
void BuildShape(ShapeBuilder& shape, Image::Shape kind, const Sprite& sprite, Rect r, Vec2 half, float pixelScale,
                float cornerRadius, float ringThickness) {
    thread_local std::vector<EdgePoint> outline, inner;
    switch (kind) {
        case Image::Shape::Rectangle:
            if (sprite) {
                shape.Quad();
            } else {
                RectOutline(r, half, outline);
                shape.Convex(outline);
            }
            break;
        case Image::Shape::RoundedRectangle: {
            float radius = std::clamp(cornerRadius, 0.f, std::min(r.width, r.height) / 2);
            if (radius * pixelScale < 0.5f) {
                RectOutline(r, half, outline);
            } else {
                RoundedRectOutline(r, radius, ArcSegments(radius * pixelScale, kPi / 2, 2, 64), half, outline);
            }
            shape.Convex(outline);
            break;
        }
        case Image::Shape::Circle: {
            int n = ArcSegments(std::max(r.width, r.height) / 2 * pixelScale, 2 * kPi, 16, 256);
            EllipseOutline(r, 0, n, half, outline);
            shape.Convex(outline);
            break;
        }
        case Image::Shape::RoundedRing: {
            const float most = std::min(r.width, r.height) / 2;
            const float thickness = std::clamp(ringThickness, 0.f, most);
            if (thickness <= 0) break;
            const float radius = std::clamp(cornerRadius, thickness, most);
            Vec2 ringHalf{std::min(half.x, thickness / 2), std::min(half.y, thickness / 2)};
            // Both outlines share their number of points: the inner one runs
            // round corners of the radius less the thickness.
            const int perCorner = ArcSegments(radius * pixelScale, kPi / 2, 2, 64);
            RoundedRectOutline(r, radius, perCorner, ringHalf, outline);
            const Rect in{r.x + thickness, r.y + thickness, r.width - 2 * thickness, r.height - 2 * thickness};
            RoundedRectOutline(in, radius - thickness, perCorner, ringHalf, inner);
            shape.Band(outline, inner);
            break;
        }
        case Image::Shape::Ring: {
            float radius = std::min(r.width, r.height) / 2;
            float thickness = std::clamp(ringThickness, 0.f, radius);
            if (thickness <= 0) break;
            // A ring thinner than its fringe is drawn as fringe only.
            Vec2 ringHalf{std::min(half.x, thickness / 2), std::min(half.y, thickness / 2)};
            int n = ArcSegments(std::max(r.width, r.height) / 2 * pixelScale, 2 * kPi, 16, 256);
            EllipseOutline(r, 0, n, ringHalf, outline);
            if (thickness >= radius) {
                shape.Convex(outline);
            } else {
                EllipseOutline(r, thickness, n, ringHalf, inner);
                shape.Band(outline, inner);
            }
            break;
        }
    }
}

}  // namespace

void Image::SetSprite(Sprite sprite) {
    if (sprite_ == sprite) return;
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetShape(Shape shape) {
    if (shape_ == shape) return;
    shape_ = shape;
    SetVerticesDirty();
}

void Image::SetCornerRadius(float radius) {
    if (cornerRadius_ == radius) return;
    cornerRadius_ = radius;
    SetVerticesDirty();
}

void Image::SetRingThickness(float thickness) {
    if (ringThickness_ == thickness) return;
    ringThickness_ = thickness;
    SetVerticesDirty();
}

void Image::SetType(Type type) {
    if (type_ == type) return;
    type_ = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (fillMethod_ == method) return;
    fillMethod_ = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    amount = std::isnan(amount) ? 0 : Clamp01(amount);
    if (fillAmount_ == amount) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool on) {
    if (preserveAspect_ == on) return;
    preserveAspect_ = on;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    Vec2 size = sprite_.Size();
    Transform().SetSizeWithCurrentAnchors(0, size.x);
    Transform().SetSizeWithCurrentAnchors(1, size.y);
}

void Image::PrepareForDraw(Vec2 worldScale) {
    if (shape_ == Shape::Rectangle && sprite_) return;  // a plain sprite quad has no soft edge
    // The fringe stays about one pixel wide; a few percent off is invisible,
    // so a scale animation rebuilds the mesh only now and then.
    auto moved = [](float now, float built) { return std::fabs(now - built) > 0.1f * std::max(built, 1e-4f); };
    if (moved(worldScale.x, builtScale_.x) || moved(worldScale.y, builtScale_.y)) SetVerticesDirty();
}

Rect Image::DrawRect() const {
    Rect r = Transform().GetRect();
    if (!preserveAspect_ || !sprite_) return r;
    Vec2 size = sprite_.Size();
    if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float aspect = size.x / size.y;
    Vec2 c = r.Center();
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {c.x - w / 2, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, c.y - h / 2, r.width, h};
}

void Image::PopulateMesh(VertexHelper& vh) {
    bool filled = type_ == Type::Filled && fillAmount_ < 1;
    if (type_ == Type::Filled && fillAmount_ <= 0) return;
    Rect r = DrawRect();
    if (r.width <= 0 || r.height <= 0) return;

    Vec2 scale = Transform().LossyScale();
    builtScale_ = scale;
    // Half the fringe, in local units: half a screen pixel either side of the edge,
    // never more than a quarter of the shape.
    auto halfFringe = [](float s, float extent) {
        float h = s > 1e-6f ? 0.5f / s : 0.5f;
        return std::min(h, extent / 4);
    };
    Vec2 half{halfFringe(scale.x, r.width), halfFringe(scale.y, r.height)};
    float pixelScale = std::max(scale.x, scale.y);

    VertexHelper& target = filled ? fullMesh_ : vh;
    target.Clear();
    ShapeBuilder shape(target, r, sprite_.uvRect, Color32::From(GetColor()));
    BuildShape(shape, shape_, sprite_, r, half, pixelScale, cornerRadius_, ringThickness_);
    if (filled) ApplyFill(fullMesh_, r, vh);
}

void Image::ApplyFill(const VertexHelper& full, Rect r, VertexHelper& out) {
    switch (fillMethod_) {
        case FillMethod::Horizontal:
            ClipMeshToHalfPlane(full, {r.x + fillAmount_ * r.width, 0}, {-1, 0}, out);
            break;
        case FillMethod::Vertical:
            ClipMeshToHalfPlane(full, {0, r.y + fillAmount_ * r.height}, {0, -1}, out);
            break;
        case FillMethod::Radial360: {
            // Clockwise from the top: the swept part is the right half (whole or
            // cut by the ray at the fill angle) plus, past half way, the part of
            // the left half already swept. Angles are taken in the rectangle's
            // own proportions, so an eighth reaches the top-right corner.
            Vec2 c = r.Center();
            float angle = fillAmount_ * 2 * kPi;
            Vec2 ray{std::sin(angle) * r.width, std::cos(angle) * r.height};
            Vec2 sweptSide{-ray.y, ray.x};
            halfMesh_.Clear();
            if (fillAmount_ <= 0.5f) {
                ClipMeshToHalfPlane(full, c, {1, 0}, halfMesh_);
                ClipMeshToHalfPlane(halfMesh_, c, sweptSide, out);
            } else {
                ClipMeshToHalfPlane(full, c, {1, 0}, out);
                ClipMeshToHalfPlane(full, c, {-1, 0}, halfMesh_);
                ClipMeshToHalfPlane(halfMesh_, c, sweptSide, out);
            }
            break;
        }
    }
}

}  // namespace Engine
