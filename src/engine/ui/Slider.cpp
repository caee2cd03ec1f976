/*
 * Keeps a number within a range and places a fill and a handle to show it. A press or drag goes to
 * UpdateDrag, which turns the screen point into a fraction of the track and hands it through
 * SetNormalizedValue to Set, where the value is clamped, stored, shown and announced. offset_ is
 * set by the press and read by the drags that follow it.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine {

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    RemapHandle(fillRect, map);
    RemapHandle(handleRect, map);
}

float Slider::ClampValue(float v) const {
    // The bounds are sorted because minValue may be the larger one, and std::clamp requires lo <=
    // hi.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would pass through std::clamp and never compare equal to value_.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::NormalizedValue() const {
    if (minValue == maxValue) return 0;
    // Also works for a descending range: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) { SetValue(Lerp(minValue, maxValue, Clamp01(t))); }

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    // Compared after clamping, so dragging on past the end of the track raises no further events.
    if (v == value_) return;
    value_ = v;
    // Placed before the event, so listeners find the fill and handle already at the new value.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The range fields are public and can change without passing through Set. The value is brought
    // back into range here without raising onValueChanged.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float t = NormalizedValue();
    // Replaces the coordinate along the slider's axis and keeps the other, so the anchors across
    // the track stay as they were set.
    auto withAxis = [axis](Vec2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (SceneObject* fill = fillRect.Get()) {
        auto* image = fill->GetComponent<Image>();
        if (image && image->GetType() == Image::Type::Filled) {
            image->SetFillAmount(t);
        } else {
            RectTransform& r = fill->Transform();
            // At t = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
            Vec2 anchorMin = withAxis(r.AnchorMin(), Reversed() ? 1 - t : 0);
            Vec2 anchorMax = withAxis(r.AnchorMax(), Reversed() ? 1 : t);
            r.SetAnchors(anchorMin, anchorMax);
        }
    }
    if (SceneObject* handle = handleRect.Get()) {
        RectTransform& r = handle->Transform();
        float at = Reversed() ? 1 - t : t;
        r.SetAnchors(withAxis(r.AnchorMin(), at), withAxis(r.AnchorMax(), at));
    }
}

SceneObject* Slider::Track() const {
    if (SceneObject* handle = handleRect.Get(); handle && handle->Parent()) return handle->Parent();
    if (SceneObject* fill = fillRect.Get(); fill && fill->Parent()) return fill->Parent();
    return nullptr;
}

void Slider::OnPointerDown(const PointerEventData& e) {
    if (!IsInteractable()) return;
    Selectable::OnPointerDown(e);
    // Cleared first, so a press on the bare track doesn't reuse the offset of an earlier grab.
    offset_ = {};
    // Grabbing the handle keeps it under the finger where it was taken;
    // pressing elsewhere on the track jumps the value there.
    if (SceneObject* handle = handleRect.Get()) {
        const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
        Vec2 local;
        if (ScreenPointToLocalPointInRectangle(handle->Transform(), e.position, canvas ? canvas->EventCamera() : nullptr,
                                               local) &&
            handle->Transform().GetRect().Contains(local)) {
            offset_ = local - handle->Transform().GetRect().Center();
            // Returns before UpdateDrag, so taking the handle off-centre doesn't change the value.
            return;
        }
    }
    UpdateDrag(e);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (!IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::UpdateDrag(const PointerEventData& e) {
    SceneObject* track = Track();
    if (!track) return;
    const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(track->Transform(), e.position, canvas ? canvas->EventCamera() : nullptr, local))
        return;
    Rect r = track->Transform().GetRect();
    local -= offset_;
    // Measured from the rectangle's own edge: with r.x = -100, width 200 and local.x = 50, t is
    // 150 / 200 = 0.75, or 0.25 once reversed. A track without extent gives 0 instead of dividing
    // by zero.
    float t = Axis() == 0 ? (r.width > 0 ? (local.x - r.x) / r.width : 0) : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

}  // namespace Engine
