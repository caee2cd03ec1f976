/*
 * Runs a single-property animation as a small state machine around isPlaying_ and elapsedTime_.
 * Play() finds the target through Init(), optionally samples the start value, and arms the clock
 * at once or through DelayedStart(). Update() then advances the clock, has ApplyAt() write the
 * blended value, and passes control to Finish() at the end, which either stops with a callback or
 * calls Play() again for the next cycle. The static creation functions only configure a component,
 * so nothing moves until Play() is called.
 */
#include "common/UIAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Lexiweave {

// Supplies the type name for Init()'s error messages; a number outside the enumeration gives "?"
// instead of running off the end.
const char* ToString(UIAnimation::Type type) {
    switch (type) {
        case UIAnimation::Type::PositionX: return "PositionX";
        case UIAnimation::Type::PositionY: return "PositionY";
        case UIAnimation::Type::ScaleX: return "ScaleX";
        case UIAnimation::Type::ScaleY: return "ScaleY";
        case UIAnimation::Type::RotationZ: return "RotationZ";
        case UIAnimation::Type::Width: return "Width";
        case UIAnimation::Type::Height: return "Height";
        case UIAnimation::Type::Color: return "Color";
        case UIAnimation::Type::Alpha: return "Alpha";
    }
    return "?";
}

// Both handles point at components outside this one, so a clone has them translated through the
// map to keep it from driving the source object's graphic or canvas group.
void UIAnimation::RemapReferences(const Engine::CloneMap& map) {
    Engine::RemapHandle(graphic_, map);
    Engine::RemapHandle(canvasGroup_, map);
}

void UIAnimation::Start() {
    if (playOnStart) Play();
}

// Runs on each Play(), but searches only while a handle is empty, so a graphic given by Color() is
// kept. False means there is nothing to drive, and Play() then leaves the state untouched.
bool UIAnimation::Init() {
    Engine::SceneObject& object = Owner();
    if (type == Type::Color) {
        if (!graphic_) graphic_ = object.GetComponent<Engine::Graphic>();
        if (!graphic_) {
            Engine::Log::Error(std::string("[UIAnimation] Cannot play ") + ToString(type) + " animation on " +
                               object.Name() + " because it has no Graphic component");
            return false;
        }
    } else if (type == Type::Alpha) {
        if (!canvasGroup_) canvasGroup_ = object.GetComponent<Engine::CanvasGroup>();
        if (!canvasGroup_) {
            Engine::CanvasGroup& group = object.AddComponent<Engine::CanvasGroup>();
            // A group added only for fading starts with raycast blocking off.
            group.blocksRaycasts = false;
            canvasGroup_ = &group;
            // Remembers ownership, so DestroyAnimation() removes this group but leaves one that
            // was already on the object.
            canvasGroupAdded_ = true;
        }
        if (!canvasGroup_) {
            Engine::Log::Error(std::string("[UIAnimation] Cannot play ") + ToString(type) + " animation on " +
                               object.Name() + " because it has no CanvasGroup component");
            return false;
        }
    }
    // Every scene object carries a rectangle transform, so the other types always have their target.
    return true;
}

float UIAnimation::CurrentValue() const {
    const Engine::RectTransform& t = Transform();
    switch (type) {
        case Type::PositionX: return t.AnchoredPosition().x;
        case Type::PositionY: return t.AnchoredPosition().y;
        case Type::ScaleX: return t.LocalScale().x;
        case Type::ScaleY: return t.LocalScale().y;
        case Type::RotationZ: return t.LocalRotationZ();
        case Type::Width: return t.SizeDelta().x;
        case Type::Height: return t.SizeDelta().y;
        case Type::Alpha: return canvasGroup_ ? canvasGroup_->alpha : 1;
        // Colours do not fit in a float; Play() reads the start colour from the graphic itself.
        case Type::Color: return 0;
    }
    return 0;
}

void UIAnimation::Play() {
    if (!Init()) return;
    // Sampling happens here, not at creation: an animation made at x = 40 with target 100, whose
    // object is moved to 60 before Play(), runs from 60 to 100. It must also precede ApplyAt(0),
    // which uses the sampled value.
    if (useCurrentFrom) {
        if (type == Type::Color)
            fromColor = graphic_->GetColor();
        else
            fromValue = CurrentValue();
    }
    // Writes the start value immediately, so the element already shows it during a start delay
    // instead of jumping when the delay ends.
    if (startOnFirstFrame) ApplyAt(0);
    if (startDelay > 0) {
        StartRoutine(DelayedStart(startDelay));
    } else {
        isPlaying_ = true;
        elapsedTime_ = 0;
    }
}

// Update() ignores the component until isPlaying_ is set, so the clock starts from zero after the
// wait and the delay does not count towards the duration.
Engine::Routine UIAnimation::DelayedStart(float delay) {
    co_await Engine::WaitSeconds(delay);
    isPlaying_ = true;
    elapsedTime_ = 0;
}

void UIAnimation::ApplyAt(float elapsed) {
    // The last frame usually overshoots; with duration 0.5 and elapsed 0.52 this gives 0.5, so t
    // is exactly 1 and the blend stops at its end.
    float c = std::min(elapsed, duration);
    // A zero duration would divide zero by zero; t = 1 jumps straight to the end value instead.
    float t = duration == 0 ? 1.f : c / duration;
    float e = t;
    switch (style) {
        case Style::Linear: e = t; break;
        // Cubic easing: halfway through, EaseIn gives 0.125 and EaseOut 0.875, so a move from 0 to
        // 200 stands at 25 or 175. A custom curve may return values outside 0 to 1, which carry v
        // past either end.
        case Style::EaseIn: e = t * t * t; break;
        case Style::EaseOut: e = 1 - (1 - t) * (1 - t) * (1 - t); break;
        case Style::Custom: e = animationCurve.Evaluate(t); break;
    }
    Engine::RectTransform& tr = Transform();
    float v = fromValue + (toValue - fromValue) * e;
    switch (type) {
        case Type::PositionX: tr.SetAnchoredX(v); break;
        case Type::PositionY: tr.SetAnchoredY(v); break;
        case Type::ScaleX: {
            // Only one axis is animated; the others are read back each time, so ScaleX and ScaleY
            // animations can run together on one object.
            Engine::Vec3 s = tr.LocalScale();
            tr.SetLocalScale({v, s.y, s.z});
            break;
        }
        case Type::ScaleY: {
            Engine::Vec3 s = tr.LocalScale();
            tr.SetLocalScale({s.x, v, s.z});
            break;
        }
        case Type::RotationZ: tr.SetLocalRotationZ(v); break;
        case Type::Width: tr.SetSizeDelta({v, tr.SizeDelta().y}); break;
        case Type::Height: tr.SetSizeDelta({tr.SizeDelta().x, v}); break;
        case Type::Color:
            if (graphic_) graphic_->SetColor(Engine::Color::Lerp(fromColor, toColor, e));
            break;
        case Type::Alpha:
            if (canvasGroup_) canvasGroup_->alpha = v;
            break;
    }
}

void UIAnimation::Update() {
    if (!isPlaying_) return;
    elapsedTime_ += Engine::Time::DeltaTime();
    // The value is written before the end test, so the end value is in place by the time Finish()
    // runs the callback or starts another cycle.
    ApplyAt(elapsedTime_);
    if (elapsedTime_ < duration) return;
    Finish();
}

void UIAnimation::Finish() {
    // Cleared first, so that a Play() made below or inside the callback is not undone afterwards.
    isPlaying_ = false;
    switch (loopType) {
        case LoopType::None:
            // Destruction is only marked here and the component lasts until the end of the frame,
            // so Owner() still works below. Marking before the callback also lets the callback
            // create an animation of the same type and get a fresh component. Looping animations
            // never reach this branch.
            if (destroyOnFinish) DestroyAnimation();
            if (OnAnimationFinished) {
                auto callback = OnAnimationFinished;  // the callback may replace itself
                callback(Owner());
            }
            break;
        case LoopType::Reverse:
            // Sampling again would overwrite the swapped start value. A run from 0 to 100 becomes
            // 100 to 0, then swaps back on the next cycle; Play() also repeats any start delay
            // each time.
            useCurrentFrom = false;
            std::swap(fromValue, toValue);
            std::swap(fromColor, toColor);
            Play();
            break;
        case LoopType::Repeat:
            Play();
            break;
    }
}

void UIAnimation::DestroyAnimation() {
    if (isDestroyed_) return;
    isDestroyed_ = true;
    // The component lives until the end of the frame: it must neither write
    // its property nor report finishing in that time, or an object reused at
    // once (a pooled coin or cell) would be moved or returned by its old run.
    isPlaying_ = false;
    // Cancels a pending DelayedStart(), which would otherwise set isPlaying_ again.
    StopAllRoutines();
    Engine::World& world = Owner().GetWorld();
    world.Destroy(*this);
    if (canvasGroupAdded_)
        if (Engine::CanvasGroup* group = canvasGroup_.Get()) world.Destroy(*group);
}

void UIAnimation::PlayAllById(Engine::SceneObject& object, const std::string& id) {
    // Iterates over a separate list because Play() on an Alpha animation can add a canvas group
    // and so change the object's components.
    for (UIAnimation* a : GetAnimationsById(object, id)) a->Play();
}

void UIAnimation::StopAllById(Engine::SceneObject& object, const std::string& id) {
    for (UIAnimation* a : GetAnimationsById(object, id)) a->Stop();
}

// Returns the first match or null. Unlike Create(), it does not skip a component already marked
// destroyed; IsDestroyed() tells them apart.
UIAnimation* UIAnimation::GetAnimation(Engine::SceneObject& object, Type type) {
    for (int i = 0; i < object.ComponentCount(); ++i)
        if (auto* a = dynamic_cast<UIAnimation*>(&object.ComponentAt(i)); a && a->type == type) return a;
    return nullptr;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(Engine::SceneObject& object, const std::string& id) {
    std::vector<UIAnimation*> out;
    for (int i = 0; i < object.ComponentCount(); ++i)
        if (auto* a = dynamic_cast<UIAnimation*>(&object.ComponentAt(i)); a && a->id == id) out.push_back(a);
    return out;
}

void UIAnimation::DestroyAllAnimations(Engine::SceneObject& object) {
    // Indices stay valid during the loop because removal waits until the end of the frame.
    for (int i = 0; i < object.ComponentCount(); ++i)
        if (auto* a = dynamic_cast<UIAnimation*>(&object.ComponentAt(i))) a->DestroyAnimation();
}

// Skips components marked destroyed, since those vanish at the end of the frame. A reused one
// keeps its other settings, such as style, loop type, delay and callback, so callers needing
// particular values must set them.
UIAnimation& UIAnimation::Create(Engine::SceneObject& object, Type type, float duration, bool useCurrentFrom) {
    UIAnimation* found = nullptr;
    for (int i = 0; i < object.ComponentCount() && !found; ++i)
        if (auto* a = dynamic_cast<UIAnimation*>(&object.ComponentAt(i)); a && a->type == type && !a->isDestroyed_)
            found = a;
    if (!found) {
        found = &object.AddComponent<UIAnimation>();
        found->type = type;
    }
    found->duration = duration;
    found->useCurrentFrom = useCurrentFrom;
    found->destroyOnFinish = true;
    return *found;
}

// Name serves as both function and Type enumerator, so the two must be spelled alike. The shorter
// overload leaves fromValue to be filled by Play().
#define LX_UIANIMATION_RECT_FACTORIES(Name)                                                         \
    UIAnimation& UIAnimation::Name(Engine::RectTransform& t, float to, float duration) {            \
        UIAnimation& a = Create(t.Owner(), Type::Name, duration, true);                              \
        a.toValue = to;                                                                              \
        return a;                                                                                    \
    }                                                                                                \
    UIAnimation& UIAnimation::Name(Engine::RectTransform& t, float from, float to, float duration) { \
        UIAnimation& a = Create(t.Owner(), Type::Name, duration, false);                             \
        a.fromValue = from;                                                                          \
        a.toValue = to;                                                                              \
        return a;                                                                                    \
    }

LX_UIANIMATION_RECT_FACTORIES(PositionX)
LX_UIANIMATION_RECT_FACTORIES(PositionY)
LX_UIANIMATION_RECT_FACTORIES(ScaleX)
LX_UIANIMATION_RECT_FACTORIES(ScaleY)
LX_UIANIMATION_RECT_FACTORIES(RotationZ)
LX_UIANIMATION_RECT_FACTORIES(Width)
LX_UIANIMATION_RECT_FACTORIES(Height)
#undef LX_UIANIMATION_RECT_FACTORIES

UIAnimation& UIAnimation::Alpha(Engine::SceneObject& object, float to, float duration) {
    // The canvas group is not needed yet; Init() finds or adds it on Play().
    UIAnimation& a = Create(object, Type::Alpha, duration, true);
    a.toValue = to;
    return a;
}

UIAnimation& UIAnimation::Alpha(Engine::SceneObject& object, float from, float to, float duration) {
    UIAnimation& a = Create(object, Type::Alpha, duration, false);
    a.fromValue = from;
    a.toValue = to;
    return a;
}

UIAnimation& UIAnimation::Color(Engine::Graphic& graphic, Engine::Color to, float duration) {
    UIAnimation& a = Create(graphic.Owner(), Type::Color, duration, true);
    // Set explicitly because a reused component may still hold another graphic.
    a.graphic_ = &graphic;
    a.toColor = to;
    return a;
}

UIAnimation& UIAnimation::Color(Engine::Graphic& graphic, Engine::Color from, Engine::Color to, float duration) {
    UIAnimation& a = Create(graphic.Owner(), Type::Color, duration, false);
    a.graphic_ = &graphic;
    a.fromColor = from;
    a.toColor = to;
    return a;
}

}  // namespace Lexiweave
