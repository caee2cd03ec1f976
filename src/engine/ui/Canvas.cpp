/*
 * Derives a canvas's scale and size from the screen, and converts points between screen, world and
 * rectangle space. ScaleFactor and CanvasSize both start from Reference, and UpdatePlacement
 * writes the two into the RectTransform. They must agree: in Expand mode, size times scale gives
 * back the screen.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

Vec2 Canvas::Reference() const {
    const bool turned = turnInLandscape && OrientationOf(Owner().GetWorld().ScreenSize()) == Orientation::Landscape &&
                        referenceResolution.x < referenceResolution.y;
    return turned ? Vec2{referenceResolution.y, referenceResolution.x} : referenceResolution;
}

float Canvas::ScaleFactor() const {
    Vec2 screen = Owner().GetWorld().ScreenSize();
    const Vec2 reference = Reference();
    // A reference side of zero would mean dividing by zero, so the scale falls back to 1.
    if (reference.x <= 0 || reference.y <= 0) return 1;
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

Vec2 Canvas::CanvasSize() const {
    const Vec2 screen = Owner().GetWorld().ScreenSize();
    const Vec2 reference = Reference();
    if (screenMatch == ScreenMatch::Fit || screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0)
        return reference;
    // The axis the reference fills keeps its length exactly, and the other is
    // worked out from whole numbers, so a screen of the reference's shape gives
    // the reference itself, with no rounding.
    if (screen.x * reference.y <= screen.y * reference.x)
        return {reference.x, std::max(reference.y, screen.y * reference.x / screen.x)};
    // On a 1600 × 720 window the turned reference is 1920 × 1080: the height fills, and the width
    // becomes 1600 * 1080 / 720 = 2400 units.
    return {std::max(reference.x, screen.x * reference.y / screen.y), reference.y};
}

void Canvas::UpdatePlacement() {
    // Only a root canvas places itself; nested canvases follow their parent.
    if (Owner().Parent()) return;
    Vec2 screen = Owner().GetWorld().ScreenSize();
    float s = ScaleFactor();
    RectTransform& t = Transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta(CanvasSize());
    t.SetLocalScale({s, s, 1});
    t.SetLocalRotationZ(0);
    // Without a parent the local position is in screen pixels, so with a middle pivot half the
    // screen centres the canvas.
    t.SetLocalPosition(screen / 2);
}

Vec2 WorldToScreenPoint(const Camera* camera, Vec2 worldPoint) {
    return camera ? camera->WorldToScreen(worldPoint) : worldPoint;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* camera,
                                        Vec2& localPoint) {
    Vec2 world = camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
    Matrix2D inv;
    // A rectangle scaled to zero has no inverse; localPoint is then left as it was.
    if (!rect.LocalToWorld().Invert(inv)) return false;
    localPoint = inv.Apply(world);
    return true;
}

Vec2 LocalPointToScreenPoint(const RectTransform& rect, Vec2 localPoint, const Camera* camera) {
    return WorldToScreenPoint(camera, rect.LocalToWorld().Apply(localPoint));
}

}  // namespace Engine
