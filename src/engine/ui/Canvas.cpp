#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

float Canvas::ScaleFactor() const {
    Vec2 screen = Owner().GetWorld().ScreenSize();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

Vec2 Canvas::CanvasSize() const {
    const Vec2 screen = Owner().GetWorld().ScreenSize();
    if (screenMatch == ScreenMatch::Fit || screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0)
        return referenceResolution;
    // The axis the reference fills keeps its length exactly, and the other is
    // worked out from whole numbers, so a screen of the reference's shape gives
    // the reference itself, with no rounding.
    if (screen.x * referenceResolution.y <= screen.y * referenceResolution.x)
        return {referenceResolution.x, std::max(referenceResolution.y, screen.y * referenceResolution.x / screen.x)};
    return {std::max(referenceResolution.x, screen.x * referenceResolution.y / screen.y), referenceResolution.y};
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
    t.SetLocalPosition(screen / 2);
}

Vec2 WorldToScreenPoint(const Camera* camera, Vec2 worldPoint) {
    return camera ? camera->WorldToScreen(worldPoint) : worldPoint;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* camera,
                                        Vec2& localPoint) {
    Vec2 world = camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
    Matrix2D inv;
    if (!rect.LocalToWorld().Invert(inv)) return false;
    localPoint = inv.Apply(world);
    return true;
}

Vec2 LocalPointToScreenPoint(const RectTransform& rect, Vec2 localPoint, const Camera* camera) {
    return WorldToScreenPoint(camera, rect.LocalToWorld().Apply(localPoint));
}

}  // namespace Engine
