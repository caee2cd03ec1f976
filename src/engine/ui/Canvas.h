#pragma once
// Root of a UI tree. Scales the reference resolution (1080 × 1920 by
// default; turned to 1920 × 1080 when the screen is wider than tall)
// uniformly to the largest size that fits the screen, centred, and by
// default grows its rectangle along the other axis to the screen's edges: a
// taller phone gets a taller canvas (1080 × 2400 at 9:20), a wider window a
// wider one, so backgrounds stretched over it reach every edge and whatever
// is centred stays centred. At the reference's own shape the canvas is
// exactly the reference; a phone held either way has 1080 units across its
// short side, so a control keeps its size in the hand when the phone turns.
// Canvases draw in ascending sort order; within one canvas the tree draws in
// hierarchy order (later on top).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace Engine {

// How the screen is held: landscape when it is wider than tall (a square is portrait).
enum class Orientation { Portrait, Landscape };
inline Orientation OrientationOf(Vec2 screen) {
    return screen.x > screen.y ? Orientation::Landscape : Orientation::Portrait;
}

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
    Vec2 referenceResolution{1080, 1920};  // the portrait reference
    // The reference turns (its sides swap) on a screen wider than tall.
    bool turnInLandscape = true;
    // Expand: the canvas takes the screen's shape, the reference area inside it.
    // Fit: the canvas is the reference area alone, with bars beside it.
    enum class ScreenMatch { Expand, Fit };
    ScreenMatch screenMatch = ScreenMatch::Expand;
    int sortingOrder = 0;

    // The reference for the current screen.
    Vec2 Reference() const;
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The root canvas's size in canvas units for the current screen.
    Vec2 CanvasSize() const;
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
