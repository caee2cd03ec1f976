#pragma once
// A value between minValue and maxValue set by dragging its handle or
// pressing its track. fillRect (stretched from the start of the track to the
// value) and handleRect (anchored at the value) are placed from the value;
// a filled Image on fillRect shows the value as its fill amount instead.
// The track is the handle's parent (or the fill's, when there is no handle).
// onValueChanged is raised when the value changes, except through
// SetValueWithoutNotify.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class SceneObject;

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    std::string_view TypeName() const override { return "Slider"; }
    LX_CLONEABLE(Slider)
    void RemapReferences(const CloneMap& map) override;

    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Handle<SceneObject> fillRect;
    Handle<SceneObject> handleRect;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as a fraction of the range, 0 … 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    SceneObject* Track() const;
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float value_ = 0;
    Vec2 offset_{};  // where on the handle it was grabbed
};

}  // namespace Engine
