#pragma once
// An on/off switch. A click or Submit flips it: the handle slides between
// handleOffPosition and handleOnPosition (anchored positions) over
// switchDuration real seconds (so it also moves in a paused game) and the
// background graphic's colour blends between offColor and onColor. SetIsOn
// from code notifies and animates the same way; SetIsOnWithoutNotify sets
// the state and its look at once, with no notification.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class SceneObject;
class Graphic;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    std::string_view TypeName() const override { return "Toggle"; }
    LX_CLONEABLE(Toggle)
    void RemapReferences(const CloneMap& map) override;

    Handle<SceneObject> handle;
    Vec2 handleOffPosition{-40, 0};
    Vec2 handleOnPosition{40, 0};
    Handle<Graphic> background;
    Color offColor{0.6f, 0.6f, 0.6f, 1};
    Color onColor{0.3f, 0.75f, 0.4f, 1};
    float switchDuration = 0.15f;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    bool IsSwitching() const { return switching_; }

    void OnPointerClick(const PointerEventData& e) override;
    void OnSubmit() override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    // Handle and background for a point of the switch (0 off … 1 on).
    void ShowAt(float t);
    void Flip();

    bool isOn_ = false;
    bool switching_ = false;
    float from_ = 0;     // where the handle started this switch (0 … 1)
    float shown_ = 0;    // where it is now
    float elapsed_ = 0;
};

}  // namespace Engine
