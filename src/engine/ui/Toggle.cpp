/*
 * Keeps the logical state apart from the look. A change through SetIsOn takes effect and notifies
 * at once, while Update moves the look towards it over later frames. ShowAt places handle and
 * background together for one position, so they cannot drift apart.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    RemapHandle(handle, map);
    RemapHandle(background, map);
}

void Toggle::SetIsOn(bool on) {
    // Setting the current state again neither notifies nor restarts a slide.
    if (isOn_ == on) return;
    isOn_ = on;
    if (IsActiveAndEnabled() && switchDuration > 0) {
        switching_ = true;
        // Starts from the position on show, so a flip made mid-slide turns back without a jump.
        from_ = shown_;
        elapsed_ = 0;
    } else {
        switching_ = false;
        ShowAt(on ? 1 : 0);
    }
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    switching_ = false;
    ShowAt(on ? 1 : 0);
}

void Toggle::Flip() {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) { Flip(); }

void Toggle::OnSubmit() { Flip(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // A slide cut off by disabling is not resumed; the look goes straight to its end.
    switching_ = false;
    ShowAt(isOn_ ? 1 : 0);
}

void Toggle::Update() {
    Selectable::Update();
    if (!switching_) return;
    elapsed_ += Owner().GetWorld().Time().unscaledDeltaTime;
    float to = isOn_ ? 1.f : 0.f;
    float p = Clamp01(elapsed_ / switchDuration);
    // For example, a quarter of the way through, p = 0.25 becomes 0.0625 * 2.5 = 0.156.
    p = p * p * (3 - 2 * p);  // eases in and out
    ShowAt(Lerp(from_, to, p));
    if (elapsed_ >= switchDuration) switching_ = false;
}

void Toggle::ShowAt(float t) {
    shown_ = t;
    if (SceneObject* h = handle.Get()) h->Transform().SetAnchoredPosition(Lerp(handleOffPosition, handleOnPosition, t));
    if (Graphic* g = background.Get()) g->SetColor(Color::Lerp(offColor, onColor, t));
}

}  // namespace Engine
