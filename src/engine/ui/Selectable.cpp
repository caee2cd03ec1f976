/*
 * Turns pointer, selection and interactable changes into a single visual state, and finds the next
 * control in a given direction. The event methods set or clear a flag and call RefreshState, which
 * derives the state from those flags and calls DoStateTransition only when it differs from the one
 * last applied. The control is listed in its world from OnEnable to OnDisable, and FindSelectable
 * searches that list.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Copies the settings only. The pointer, press and selection flags start cleared and the copy is
// in no list until its own OnEnable. targetGraphic still refers to the source's graphic until
// RemapReferences runs.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      transition(other.transition),
      navigation(other.navigation),
      colors(other.colors),
      targetGraphic(other.targetGraphic),
      interactable_(other.interactable_) {}

Selectable::~Selectable() = default;

void Selectable::RemapReferences(const CloneMap& map) { RemapHandle(targetGraphic, map); }

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // Clears the selection only while the event system still names this object, so another
    // control's selection is left alone.
    if (!on && selected_)
        if (EventSystem* events = EventSystem::Current(); events && events->CurrentSelectedGameObject() == &Owner())
            events->SetSelectedGameObject(nullptr);
    RefreshState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::Interactable(Owner()); }

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(&Owner());
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Owner().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    listed_.Join(*this, Owner().GetWorld());
    // state_ starts as Normal, so without this a control enabled in the Normal state would count
    // as unchanged and never get its tint.
    stateApplied_ = false;
    RefreshState();
}

void Selectable::OnDisable() {
    listed_.Leave();
    // Drops the press and hover, so the control doesn't come back pressed if the release happened
    // while it was disabled.
    pointerInside_ = pointerDown_ = false;
    RefreshState();
}

void Selectable::RefreshState() {
    // The order is the priority: disabled beats pressed, and pressed beats highlighted. Releasing
    // with the pointer still inside goes from Pressed to Highlighted.
    SelectionState s = !IsInteractable() ? SelectionState::Disabled
                       : pointerDown_    ? SelectionState::Pressed
                       : (selected_ || pointerInside_) ? SelectionState::Highlighted
                                                       : SelectionState::Normal;
    // Update comes through here too, so this return keeps an unchanged state from setting the tint
    // again.
    if (s == state_ && stateApplied_) return;
    state_ = s;
    stateApplied_ = true;
    DoStateTransition(s);
}

void Selectable::DoStateTransition(SelectionState state) {
    if (transition != Transition::ColorTint) return;
    Graphic* graphic = targetGraphic.Get();
    // The graphic may have been added after the control.
    if (!graphic && (graphic = Owner().GetComponent<Graphic>())) targetGraphic = graphic;
    if (!graphic) return;
    switch (state) {
        case SelectionState::Normal: graphic->SetTintColor(colors.normalColor); break;
        case SelectionState::Highlighted: graphic->SetTintColor(colors.highlightedColor); break;
        case SelectionState::Pressed: graphic->SetTintColor(colors.pressedColor); break;
        case SelectionState::Disabled: graphic->SetTintColor(colors.disabledColor); break;
    }
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (navigation != Navigation::None) Select();
    pointerDown_ = true;
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // Not guarded by IsInteractable: a control switched off during a press must still forget it.
    pointerDown_ = false;
    RefreshState();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    RefreshState();
}

void Selectable::OnSelect() {
    selected_ = true;
    RefreshState();
}

void Selectable::OnDeselect() {
    selected_ = false;
    RefreshState();
}

namespace {
// The point on a rectangle's edge that faces `direction`.
Vec2 PointOnRectEdge(Rect r, Vec2 direction) {
    // Dividing by the larger component stretches the direction to the edge of a square, which is
    // then scaled to the rectangle. For 100 x 40 and direction (0.6, 0.8), d is (0.75, 1) and the
    // offset from the centre (37.5, 20), on the top edge.
    float m = std::max(std::fabs(direction.x), std::fabs(direction.y));
    if (m <= 0) return r.Center();
    Vec2 d = direction / m;
    return r.Center() + Vec2{r.width * d.x * 0.5f, r.height * d.y * 0.5f};
}
}  // namespace

Selectable* Selectable::FindSelectable(Vec2 direction) const {
    if (direction == Vec2{}) return nullptr;
    Vec2 dir = direction.Normalized();
    const RectTransform& t = Transform();
    Vec2 from = t.LocalToWorld().Apply(PointOnRectEdge(t.GetRect(), dir));
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : Owner().GetWorld().ComponentList<Selectable>()) {
        if (s == this || s->navigation == Navigation::None) continue;
        if (!s->IsActiveAndEnabled() || !s->IsInteractable()) continue;
        const RectTransform& st = s->Transform();
        Vec2 v = st.LocalToWorld().Apply(st.GetRect().Center()) - from;
        float along = Vec2::Dot(dir, v);
        // Drops what lies behind or exactly sideways. It also rules out a zero v, so the division
        // below is never by zero.
        if (along <= 0) continue;
        // Favours what lies straight ahead and near: along / distance².
        float score = along / Vec2::Dot(v, v);
        // A centre 100 straight ahead scores 100 / 10000 = 0.01, and one 50 ahead and 100 aside 50
        // / 12500 = 0.004. On a tie the earlier one in the list stays.
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

}  // namespace Engine
