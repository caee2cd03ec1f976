#include "engine/ui/SafeArea.h"

#include <algorithm>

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
    const float left = units(insets.left, screen.x), right = units(insets.right, screen.x);
    const float top = units(insets.top, screen.y), bottom = units(insets.bottom, screen.y);
    Transform().StretchToParent(left, bottom, right, top);
}

}  // namespace Engine
