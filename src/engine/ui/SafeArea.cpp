#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void SafeArea::OnEnable() {
    listed_.Join(*this, Owner().GetWorld());
    UpdatePlacement();
}

void SafeArea::UpdatePlacement() {
    const Canvas* canvas = Owner().Parent() ? Owner().Parent()->GetComponent<Canvas>() : nullptr;
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const World& world = Owner().GetWorld();
    const EdgeInsets insets = world.SafeAreaInsets();
    const Vec2 screen = world.ScreenSize();
    // Insets that are negative or not numbers are no insets, and none takes
    // more than half the screen, so the area never turns inside out.
    auto units = [scale](float pixels, float side) {
        return scale > 0 && pixels > 0 ? std::min(pixels, side / 2) / scale : 0.f;
    };
    const Vec2 low{units(insets.left, screen.x), units(insets.bottom, screen.y)};
    const Vec2 high{units(insets.right, screen.x), units(insets.top, screen.y)};

    // A point at fraction a of the canvas moves to fraction a of the safe
    // area: by low·(1 − a) − high·a along each axis.
    RectTransform& t = Transform();
    auto shift = [&](Vec2 anchor) {
        return Vec2{low.x * (1 - anchor.x) - high.x * anchor.x, low.y * (1 - anchor.y) - high.y * anchor.y};
    };
    MoveEdges(shift(t.AnchorMin()), shift(t.AnchorMax()));
}

void SafeArea::Lift() { MoveEdges({}, {}); }

void SafeArea::MoveEdges(Vec2 newMin, Vec2 newMax) {
    const Vec2 dMin = newMin - appliedMin_, dMax = newMax - appliedMax_;
    if (dMin == Vec2{} && dMax == Vec2{}) return;
    RectTransform& t = Transform();
    const Vec2 pivot = t.Pivot();
    t.SetSizeDelta(t.SizeDelta() + (dMax - dMin));
    t.SetAnchoredPosition(t.AnchoredPosition() + Vec2{dMin.x + (dMax.x - dMin.x) * pivot.x,
                                                      dMin.y + (dMax.y - dMin.y) * pivot.y});
    appliedMin_ = newMin;
    appliedMax_ = newMax;
}

}  // namespace Engine
