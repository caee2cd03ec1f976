/*
 * Turns a frame's pointer events and navigation keys into calls on the UI components that handle
 * them. Process takes the queued events in order through Press, Move and Release, then looks up
 * what lies under moved pointers, then handles the keys and places the focus ring. Each pointer
 * keeps its own PointerState, holding the targets chosen at the press until the release. Handlers
 * may destroy objects, so stored targets are fetched again through their handles before later
 * calls.
 */
#include "engine/ui/EventSystem.h"

#include <utility>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIRuntime.h"

namespace Engine {
namespace {

// The first active and enabled component implementing I on `object` or its
// nearest ancestor; `at` gets the object it sits on.
template <class I>
I* FindHandler(SceneObject* object, SceneObject** at = nullptr) {
    for (SceneObject* o = object; o; o = o->Parent())
        for (int i = 0; i < o->ComponentCount(); ++i) {
            Component& c = o->ComponentAt(i);
            // The event interfaces are not derived from Component, hence the dynamic_cast. A
            // disabled handler is passed over, so the event can still reach another one on the
            // object or further up.
            if (auto* handler = dynamic_cast<I*>(&c); handler && c.IsActiveAndEnabled() && !c.IsPendingDestroy()) {
                if (at) *at = o;
                return handler;
            }
        }
    return nullptr;
}

template <class I>
SceneObject* HandlerObject(SceneObject* object) {
    SceneObject* at = nullptr;
    FindHandler<I>(object, &at);
    return at;
}

// Calls fn(handler) on the handler for I from `object` up, catching exceptions.
template <class I, class F>
void Execute(World& world, SceneObject* object, F&& fn) {
    if (!object) return;
    // The search starts afresh on each call: if the object's handler was disabled since the press,
    // an ancestor's may receive the event instead.
    if (I* handler = FindHandler<I>(object)) {
        auto& component = dynamic_cast<Component&>(*handler);
        world.SafeCall(component, "UI event", [&] { fn(*handler); });
    }
}

// Only the object's own components (select, deselect, submit).
template <class I, class F>
void ExecuteOn(World& world, SceneObject* object, F&& fn) {
    if (!object) return;
    // Unlike Execute, this tells every enabled component that implements the interface, not just
    // the first. The count is read again each round because a handler may change the component
    // list.
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component& c = object->ComponentAt(i);
        if (auto* handler = dynamic_cast<I*>(&c); handler && c.IsActiveAndEnabled())
            world.SafeCall(c, "UI event", [&] { fn(*handler); });
    }
}

}  // namespace

// Room for eleven pointers up front, so adding that many does not move the entries that
// ProcessPointer and running handlers hold by reference.
EventSystem::EventSystem(World& world) : world_(world) { pointers_.reserve(11); }

EventSystem* EventSystem::Current() {
    World* world = World::CurrentOrNull();
    UIRuntime* runtime = world ? UIRuntime::For(*world) : nullptr;
    return runtime ? &runtime->Events() : nullptr;
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    // A handler that selects something else while being told of a change
    // would recurse; the outer change wins.
    if (selecting_ || selected_.Get() == object) return;
    selecting_ = true;
    SceneObject* old = selected_.Get();
    // Stored before the handlers run, so both OnDeselect and OnSelect already see the new
    // selection.
    selected_ = object;
    ExecuteOn<IDeselectHandler>(world_, old, [](IDeselectHandler& h) { h.OnDeselect(); });
    ExecuteOn<ISelectHandler>(world_, object, [](ISelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

SceneObject* EventSystem::Raycast(Vec2 screenPosition) const {
    SceneObject* top = nullptr;
    DrawOrderOptions options;
    options.skipTransparent = false;  // an invisible group may still catch touches
    ForEachGraphicInDrawOrder(
        world_,
        [&](const GraphicInDrawOrder& item) {
            Graphic& graphic = item.graphic;
            if (!graphic.RaycastTarget()) return;
            const Camera* camera = item.canvas.EventCamera();
            Vec2 world = camera ? camera->ScreenToWorld(screenPosition) : screenPosition;
            Matrix2D toLocal;
            // A graphic scaled to zero has no inverse transform and cannot be hit.
            if (!item.localToWorld.Invert(toLocal)) return;
            if (!graphic.HitTest(toLocal.Apply(world))) return;
            if (!CanvasGroup::BlocksRaycasts(graphic.Owner())) return;
            top = &graphic.Owner();  // later graphics draw on top
        },
        options);
    return top;
}

// A negative id asks about any pointer. The answer comes from the last stored lookup, not a new
// raycast, so an element that slides under a resting mouse counts only after the pointer's next
// event.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const PointerState& s : pointers_)
        // A lifted finger is over nothing; the mouse is always somewhere.
        if ((pointerId < 0 || s.id == pointerId) && (s.pressed || s.id == 0) && s.data.pointerCurrentRaycast)
            return true;
    return false;
}

EventSystem::PointerState& EventSystem::State(int pointerId) {
    for (PointerState& s : pointers_)
        if (s.id == pointerId) return s;
    PointerState& s = pointers_.emplace_back();
    s.id = pointerId;
    s.data.pointerId = pointerId;
    return s;
}

void EventSystem::Process() {
    if (firstFrame_) {
        firstFrame_ = false;
        // A selection made by code before the first frame takes precedence over the default one.
        if (!selected_ && firstSelectedGameObject) SetSelectedGameObject(firstSelectedGameObject.Get());
    }
    for (const PointerEvent& e : world_.GetInput().PointerEvents()) ProcessPointer(e);
    // A fast mouse sends many moves a frame; what lies under it is looked up once.
    for (PointerState& s : pointers_)
        if (std::exchange(s.hoverPending, false)) {
            SceneObject* hit = Raycast(s.data.position);
            s.data.pointerCurrentRaycast = hit;
            UpdateHover(s, hit);
        }
    if (sendNavigationEvents) ProcessNavigation();
    // The ring shows only while the keys steer: ProcessNavigation turns focusVisible_ on, and
    // Press turns it off.
    SceneObject* shown = focusVisible_ ? selected_.Get() : nullptr;
    focusRing_.Follow(shown && shown->ActiveInHierarchy() ? shown : nullptr);
}

void EventSystem::ProcessPointer(const PointerEvent& e) {
    // With multi-touch off, the first finger down is the only one followed until it lifts. If
    // finger 2 lands while finger 1 is down, its events are dropped, and they stay dropped after
    // finger 1 lifts, until a new press claims the role.
    if (e.isTouch && !world_.GetInput().MultiTouchEnabled()) {
        if (e.kind == PointerEvent::Kind::Down && primaryTouch_ < 0) primaryTouch_ = e.pointerId;
        if (e.pointerId != primaryTouch_) return;
        if (e.kind == PointerEvent::Kind::Up) primaryTouch_ = -1;
    }
    PointerState& s = State(e.pointerId);
    // A finger can land far from where this pointer was last seen, so a press has no delta;
    // otherwise the jump would look like movement.
    s.data.delta = e.kind == PointerEvent::Kind::Down ? Vec2{} : e.position - s.data.position;
    s.data.position = e.position;
    switch (e.kind) {
        case PointerEvent::Kind::Down:
            if (s.pressed) Release(s);  // a lost release: finish the old press first
            Press(s);
            break;
        case PointerEvent::Kind::Move: Move(s); break;
        case PointerEvent::Kind::Up:
            if (s.pressed) Release(s);
            // A move earlier in the frame may have left hoverPending set. Clearing it keeps
            // Process from entering whatever lies under the lifted finger.
            if (e.isTouch) {
                s.hoverPending = false;
                UpdateHover(s, nullptr);  // a lifted finger hovers over nothing
            }
            break;
    }
}

void EventSystem::Press(PointerState& s) {
    PointerEventData& d = s.data;
    SceneObject* hit = Raycast(d.position);
    d.pointerCurrentRaycast = hit;
    UpdateHover(s, hit);
    s.pressed = true;
    focusVisible_ = false;  // a finger or the mouse steers now
    d.pressPosition = d.position;
    d.dragging = false;

    // Pressing anything other than the selected element takes the selection away.
    SceneObject* selectable = HandlerObject<ISelectHandler>(hit);
    if (selectable != selected_.Get()) SetSelectedGameObject(nullptr);

    SceneObject* downTarget = nullptr;
    IPointerDownHandler* down = FindHandler<IPointerDownHandler>(hit, &downTarget);
    // Click, press and drag targets are looked up separately and can be different objects, such as
    // a button inside a draggable area. They are stored before OnPointerDown runs, so the handler
    // sees them in the event data.
    s.clickTarget = HandlerObject<IPointerClickHandler>(hit);
    d.pointerPress = downTarget ? downTarget : s.clickTarget.Get();
    d.pointerDrag = HandlerObject<IDragHandler>(hit);
    if (down) {
        auto& component = dynamic_cast<Component&>(*down);
        world_.SafeCall(component, "OnPointerDown", [&] { down->OnPointerDown(d); });
    }
}

void EventSystem::Move(PointerState& s) {
    PointerEventData& d = s.data;
    s.hoverPending = true;
    if (!s.pressed) return;
    SceneObject* dragTarget = d.pointerDrag.Get();
    if (!dragTarget) return;
    if (!d.dragging) {
        // With a threshold of 10, a press at (100, 100) starts dragging at (106, 108), exactly 10
        // away. When the threshold is zero or less the distance test never holds, so the delta
        // test keeps a move without movement from starting a drag.
        if (Vec2::Distance(d.position, d.pressPosition) < dragThreshold || (d.delta == Vec2{} && dragThreshold <= 0))
            return;
        d.dragging = true;
        Execute<IBeginDragHandler>(world_, dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    }
    // The begin-drag handler may have destroyed or switched off the target.
    if ((dragTarget = d.pointerDrag.Get()))
        Execute<IDragHandler>(world_, dragTarget, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& s) {
    PointerEventData& d = s.data;
    SceneObject* hit = Raycast(d.position);
    d.pointerCurrentRaycast = hit;
    // Cleared before the handlers run, so to them IsPointerOverGameObject already treats a finger
    // as lifted.
    s.pressed = false;
    Execute<IPointerUpHandler>(world_, d.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Read after OnPointerUp, which may have destroyed the target. A drag does not cancel the
    // click: releasing over the same click handler still counts.
    SceneObject* clickTarget = s.clickTarget.Get();
    if (clickTarget && HandlerObject<IPointerClickHandler>(hit) == clickTarget)
        Execute<IPointerClickHandler>(world_, clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging)
        Execute<IEndDragHandler>(world_, d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // Reset only now, so the up, click and end-drag handlers can still tell that this was a drag.
    d.dragging = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    s.clickTarget = nullptr;
}

void EventSystem::UpdateHover(PointerState& s, SceneObject* hit) {
    // Hover is tracked by the object that handles enter, so moving between children of one such
    // object sends nothing. On a change the old object's exit comes before the new one's enter.
    SceneObject* enterTarget = HandlerObject<IPointerEnterHandler>(hit);
    SceneObject* old = s.hover.Get();
    if (enterTarget == old) return;
    s.hover = enterTarget;
    Execute<IPointerExitHandler>(world_, old, [&](IPointerExitHandler& h) { h.OnPointerExit(s.data); });
    Execute<IPointerEnterHandler>(world_, enterTarget, [&](IPointerEnterHandler& h) { h.OnPointerEnter(s.data); });
}

void EventSystem::ProcessNavigation() {
    const Input& input = world_.GetInput();
    // Unscaled time keeps key repeat at the same pace whatever the game's time scale.
    const double now = world_.Time().unscaledTime;
    // Gives one direction at a time, with Left first, then Right, Up and Down; there are no
    // diagonals, and up is positive y.
    auto held = [&](bool (Input::*state)(Key) const) -> Vec2 {
        if ((input.*state)(Key::Left)) return {-1, 0};
        if ((input.*state)(Key::Right)) return {1, 0};
        if ((input.*state)(Key::Up)) return {0, 1};
        if ((input.*state)(Key::Down)) return {0, -1};
        return {};
    };
    // A key that went down moves at once (even if already released this
    // frame); one held down repeats.
    Vec2 direction = held(&Input::GetKeyDown);
    Vec2 holding = held(&Input::GetKey);
    if (direction != Vec2{}) {
        repeatDirection_ = direction;
        nextRepeat_ = now + repeatDelay;
    } else if (holding == Vec2{} || holding != repeatDirection_) {
        // The held direction changed without a new key press, for instance when one of two keys
        // was released. The delay starts again and nothing moves yet.
        repeatDirection_ = holding;
        nextRepeat_ = now + repeatDelay;
    } else if (now + 1e-6 >= nextRepeat_) {
        direction = holding;
        // Counted from now, so a long frame gives one step rather than a burst. With a delay of
        // 0.5 and an interval of 0.1, a key pressed at 2.0 moves at 2.0, 2.5 and 2.6.
        nextRepeat_ = now + repeatInterval;
    }

    SceneObject* selected = selected_.Get();
    // A hidden selection counts as none here, so an arrow key goes to the first object instead;
    // selected_ itself is unchanged.
    if (selected && !selected->ActiveInHierarchy()) selected = nullptr;
    if (direction != Vec2{} || input.GetKeyDown(Key::Submit)) focusVisible_ = true;
    if (direction != Vec2{}) {
        if (!selected) {
            SceneObject* first = firstSelectedGameObject.Get();
            if (first && first->ActiveInHierarchy()) SetSelectedGameObject(first);
        } else if (auto* from = selected->GetComponent<Selectable>()) {
            // With no neighbour in that direction the selection stays where it is.
            if (Selectable* next = from->FindSelectable(direction)) SetSelectedGameObject(&next->Owner());
        }
    }
    // Uses the selection read before the arrows were handled: with both keys in one frame, Submit
    // goes to the element selected before the move.
    if (input.GetKeyDown(Key::Submit) && selected)
        ExecuteOn<ISubmitHandler>(world_, selected, [](ISubmitHandler& h) { h.OnSubmit(); });
}

}  // namespace Engine
