#pragma once
// Root of a UI tree. Sizes its rectangle to the portrait reference
// resolution (1080 × 1920 by default) and scales it uniformly to fit the
// screen, centred (letterboxed). Canvases draw in ascending sort order;
// within one canvas the tree draws in hierarchy order (later on top).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace Engine {

// A screen-space camera: maps world points to screen pixels. The UI keeps
// world space equal to screen space, so a camera only offsets and scales.
struct Camera {
    Vec2 offset{};  // screen position of world (0, 0)
    float scale = 1;
    Vec2 WorldToScreen(Vec2 w) const { return offset + w * scale; }
    Vec2 ScreenToWorld(Vec2 s) const { return (s - offset) / scale; }
};

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
    std::string_view TypeName() const override { return "Canvas"; }

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Camera* worldCamera = nullptr;  // ScreenSpaceCamera only
    Vec2 referenceResolution{1080, 1920};
    int sortingOrder = 0;

    float ScaleFactor() const;
    // Places the canvas rectangle for the current screen size (run by the layout pass).
    void UpdatePlacement();
    // The camera used for this canvas's points: null for an overlay canvas.
    Camera* EventCamera() const { return renderMode == RenderMode::ScreenSpaceCamera ? worldCamera : nullptr; }

protected:
    void Awake() override { UpdatePlacement(); }
};

// Screen point → local point of a rectangle, through `camera` (null for an
// overlay canvas). False when the rectangle's transform cannot be inverted.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* camera,
                                        Vec2& localPoint);
// Local point of a rectangle → screen point.
Vec2 LocalPointToScreenPoint(const RectTransform& rect, Vec2 localPoint, const Camera* camera);
// World position → screen point (null camera: world space is screen space).
Vec2 WorldToScreenPoint(const Camera* camera, Vec2 worldPoint);

}  // namespace Engine
