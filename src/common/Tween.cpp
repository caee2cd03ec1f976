/*
 * Animates one property of a scene object over time, as a component on that object. The static
 * makers go through Create, which keeps one live tween per type on an object, and then fill in the
 * two ends. Start stamps the clock; from then on Update turns elapsed time into a fraction, Ease
 * bends it and ApplyBlend writes the blended value. When the time is up, the loop type decides
 * whether the tween ends, jumps back or runs the other way.
 */
#include "common/Tween.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Lexiweave {

// Reusing the live tween of this type keeps two of them from writing the same property in one
// frame. Only the style, duration and loop are set here; the makers set the ends, and the clock,
// curve and callback are left alone.
Tween& Tween::Create(Engine::SceneObject& o, TweenType type, TweenStyle s, float durationMs, LoopType loop) {
    Tween* t = GetTween(o, type);
    if (!t) {
        t = &o.AddComponent<Tween>();
        t->tweenType = type;
    }
    t->tweenStyle = s;
    t->duration = durationMs;
    t->loopType = loop;
    return *t;
}

// A destroyed tween can still be listed on its object for a while, so it is skipped: removing a
// tween and making a new one straight after gives a fresh component.
Tween* Tween::GetTween(Engine::SceneObject& o, TweenType type) {
    for (int i = 0; i < o.ComponentCount(); ++i)
        if (auto* t = dynamic_cast<Tween*>(&o.ComponentAt(i)); t && t->tweenType == type && !t->isDestroyed) return t;
    return nullptr;
}

void Tween::RemoveTween(Engine::SceneObject& o, TweenType type) {
    if (Tween* t = GetTween(o, type)) t->DestroyTween();
}

void Tween::RemoveAllTweens(Engine::SceneObject& o) {
    for (int i = 0; i < o.ComponentCount(); ++i)
        if (auto* t = dynamic_cast<Tween*>(&o.ComponentAt(i))) t->DestroyTween();
}

// The flag makes a second call harmless and stops Update at once, without waiting for the world to
// remove the component.
void Tween::DestroyTween() {
    if (isDestroyed) return;
    isDestroyed = true;
    Owner().GetWorld().Destroy(*this);
}

// A cycle counts from the current time, not from the previous end, so a late frame lengthens a
// loop slightly and skips none of its motion.
void Tween::RestartClock() {
    startTime = Engine::Clock::NowMilliseconds();
    endTime = startTime + duration;
}

void Tween::Start() { RestartClock(); }

// A curve, when set, takes the place of the style. Halfway through, at 0.5, EaseIn gives 0.125 and
// EaseOut 0.875.
float Tween::Ease(float t) const {
    if (!animationCurve.Empty()) return animationCurve.Evaluate(t);
    switch (tweenStyle) {
        case TweenStyle::EaseIn: return t * t * t;
        case TweenStyle::EaseOut: return 1 - (1 - t) * (1 - t) * (1 - t);
        case TweenStyle::Linear: break;
    }
    return t;
}

// One position axis (0 x, 1 y, 2 the depth 2-D objects keep aside), in the
// space the tween works in.
void Tween::SetPosition(int axisIndex, float v) {
    Engine::RectTransform& tr = Transform();
    if (axisIndex == 2) {
        z_ = v;
        return;
    }
    // Local space wins over the anchored position, and world space is the fallback. The current
    // position is read first and one axis replaced, so an X and a Y tween can run together.
    if (useLocal) {
        Engine::Vec2 p = tr.LocalPosition();
        (axisIndex == 0 ? p.x : p.y) = v;
        tr.SetLocalPosition(p);
    } else if (useRectTransform) {
        if (axisIndex == 0) tr.SetAnchoredX(v); else tr.SetAnchoredY(v);
    } else {
        Engine::Vec2 p = tr.WorldPosition();
        (axisIndex == 0 ? p.x : p.y) = v;
        tr.SetWorldPosition(p);
    }
}

// Turns the object about the pivot point by what the angle grew since the last step.
void Tween::RotateAboutPoint(float v) {
    // Working in steps lets the pivot move during the turn. With 30 already turned and v at 45,
    // the step is -15, or +15 when axis.z is negative. When a Reset loop brings v back to 0, the
    // step undoes the whole turn.
    Engine::RectTransform& tr = Transform();
    Engine::Vec2 pivot = pointT ? pointT->Transform().WorldPosition() : point;
    float turn = (angleSoFar - v) * (axis.z < 0 ? -1.f : 1.f);
    Engine::Vec2 offset = tr.WorldPosition() - pivot;
    tr.SetWorldPosition(pivot + offset.Rotated(turn));
    tr.SetLocalRotationZ(tr.LocalRotationZ() + turn);
    angleSoFar = v;
}

void Tween::ApplyBlend(float e) {
    // A curve may overshoot; the clamp holds the value between the two ends. From 100 to 200, a
    // blend of 0.125 gives 112.5.
    e = Engine::Clamp01(e);
    float v = Engine::Lerp(fromValue, toValue, e);
    Engine::RectTransform& tr = Transform();
    Engine::Vec3 s = tr.LocalScale();
    switch (tweenType) {
        case TweenType::PositionX: SetPosition(0, v); break;
        case TweenType::PositionY: SetPosition(1, v); break;
        case TweenType::PositionZ: SetPosition(2, v); break;
        case TweenType::ScaleX: tr.SetLocalScale({v, s.y, s.z}); break;
        case TweenType::ScaleY: tr.SetLocalScale({s.x, v, s.z}); break;
        case TweenType::ScaleZ: tr.SetLocalScale({s.x, s.y, v}); break;
        case TweenType::RotateX:
        case TweenType::RotateY: z_ = v; break;  // 2-D objects do not tilt
        case TweenType::RotateZ: tr.SetLocalRotationZ(v); break;
        case TweenType::Rotation: RotateAboutPoint(v); break;
        // This type moves no object itself: it shifts the pivot of the Rotation tween on the same
        // object, and ends when there is none. The shift shows only while that tween follows no
        // pivot object.
        case TweenType::RotationPoint: {
            Tween* rotation = GetTween(Owner(), TweenType::Rotation);
            if (!rotation) {
                DestroyTween();
                return;
            }
            rotation->point = Engine::Lerp(fromPoint, toPoint, e);
            break;
        }
        case TweenType::ColourGraphic:
            if (auto* g = Owner().GetComponent<Engine::Graphic>()) g->SetColor(Engine::Color::Lerp(fromColour, toColour, e));
            break;
        case TweenType::ColourMaterial:
            if (auto* g = Owner().GetComponent<Engine::Graphic>()) g->SetMaterialColor(Engine::Color::Lerp(fromColour, toColour, e));
            break;
        case TweenType::PivotX: tr.SetPivot({v, tr.Pivot().y}); break;
        case TweenType::PivotY: tr.SetPivot({tr.Pivot().x, v}); break;
        case TweenType::RectTransformWidth: tr.SetSizeWithCurrentAnchors(0, v); break;
        case TweenType::RectTransformHeight: tr.SetSizeWithCurrentAnchors(1, v); break;
        case TweenType::CanvaGroup:
            if (auto* g = Owner().GetComponent<Engine::CanvasGroup>()) g->alpha = v;
            break;
    }
}

void Tween::Update() {
    if (isDestroyed) return;
    double now = Engine::Clock::NowMilliseconds();
    // With a duration of 0 the end time equals the start, so the first update goes straight to the
    // end handling below.
    if (now < endTime) {
        float t = duration > 0 ? float((now - startTime) / duration) : 1.f;
        ApplyBlend(Ease(t));
        return;
    }
    switch (loopType) {
        case LoopType::None:
            // The final blend bypasses Ease, so the property lands exactly on its target whatever
            // the curve ends at.
            ApplyBlend(1);
            DestroyTween();
            break;
        case LoopType::Reset:
            RestartClock();
            ApplyBlend(0);
            break;
        case LoopType::Reverse:
            RestartClock();
            // The target must be written before the ends are swapped. A scale going from 1 to 1.08
            // reaches 1.08 here, and the next cycle runs from 1.08 back to 1.
            ApplyBlend(1);
            std::swap(fromValue, toValue);
            std::swap(fromColour, toColour);
            std::swap(fromPoint, toPoint);
            break;
    }
    // Looping tweens call this at the end of every cycle. It comes last, when a finished tween is
    // already marked destroyed, so the callback can start a new tween of the same type.
    if (finishCallback) finishCallback(Owner());
}

Tween& Tween::PositionX(Engine::SceneObject& o, TweenStyle s, float from, float to, float d, bool local, LoopType loop) {
    Tween& t = Create(o, TweenType::PositionX, s, d, loop);
    t.fromValue = from, t.toValue = to, t.useLocal = local;
    return t;
}
Tween& Tween::PositionY(Engine::SceneObject& o, TweenStyle s, float from, float to, float d, bool local, LoopType loop) {
    Tween& t = Create(o, TweenType::PositionY, s, d, loop);
    t.fromValue = from, t.toValue = to, t.useLocal = local;
    return t;
}
Tween& Tween::PositionZ(Engine::SceneObject& o, TweenStyle s, float from, float to, float d, bool local, LoopType loop) {
    Tween& t = Create(o, TweenType::PositionZ, s, d, loop);
    t.fromValue = from, t.toValue = to, t.useLocal = local;
    return t;
}

// Name serves as both the method and the TweenType value, so the two must match. The second macro
// below takes the type separately, as CanvasGroupAlpha uses CanvaGroup, and its tweens never loop.
#define LX_TWEEN_SIMPLE(Name)                                                                                   \
    Tween& Tween::Name(Engine::SceneObject& o, TweenStyle s, float from, float to, float d, LoopType loop) { \
        Tween& t = Create(o, TweenType::Name, s, d, loop);                                                    \
        t.fromValue = from, t.toValue = to;                                                                   \
        return t;                                                                                             \
    }
LX_TWEEN_SIMPLE(ScaleX)
LX_TWEEN_SIMPLE(ScaleY)
LX_TWEEN_SIMPLE(ScaleZ)
LX_TWEEN_SIMPLE(RotateX)
LX_TWEEN_SIMPLE(RotateY)
LX_TWEEN_SIMPLE(RotateZ)
#undef LX_TWEEN_SIMPLE

#define LX_TWEEN_ONCE(Name, Type)                                                           \
    Tween& Tween::Name(Engine::SceneObject& o, TweenStyle s, float from, float to, float d) { \
        Tween& t = Create(o, TweenType::Type, s, d, LoopType::None);                         \
        t.fromValue = from, t.toValue = to;                                                  \
        return t;                                                                            \
    }
LX_TWEEN_ONCE(PivotX, PivotX)
LX_TWEEN_ONCE(PivotY, PivotY)
LX_TWEEN_ONCE(RectTransformWidth, RectTransformWidth)
LX_TWEEN_ONCE(RectTransformHeight, RectTransformHeight)
LX_TWEEN_ONCE(CanvasGroupAlpha, CanvaGroup)
#undef LX_TWEEN_ONCE

Tween& Tween::RotateAround(Engine::SceneObject& o, TweenStyle s, Engine::Vec2 p, Engine::Vec3 ax, float angle, float d,
                           LoopType loop) {
    // The angle is relative to where the object stands now, so the count starts at 0. Clearing
    // pointT keeps a reused tween from following an earlier pivot object.
    Tween& t = Create(o, TweenType::Rotation, s, d, loop);
    t.point = p, t.pointT.Reset(), t.axis = ax, t.fromValue = 0, t.toValue = angle, t.angleSoFar = 0;
    return t;
}

Tween& Tween::RotateAround(Engine::SceneObject& o, TweenStyle s, Engine::SceneObject& pt, Engine::Vec3 ax, float angle,
                           float d, LoopType loop) {
    Tween& t = RotateAround(o, s, pt.Transform().WorldPosition(), ax, angle, d, loop);
    // This has to follow the call above, which clears the handle. The position passed there
    // remains as the pivot if the object goes away.
    t.pointT = &pt;
    return t;
}

// Start RotateAround on the same object first, since this tween only feeds that one.
Tween* Tween::TweenRotationPoint(Engine::SceneObject& o, TweenStyle s, Engine::Vec2 from, Engine::Vec2 to, float d) {
    Tween& t = Create(o, TweenType::RotationPoint, s, d, LoopType::None);
    t.fromPoint = from, t.toPoint = to;
    return &t;
}

// Only the owner is kept, and each step looks up its Graphic again, so `g` should be the one that
// lookup finds.
Tween& Tween::Colour(Engine::Graphic& g, TweenStyle s, Engine::Color from, Engine::Color to, float d, LoopType loop) {
    Tween& t = Create(g.Owner(), TweenType::ColourGraphic, s, d, loop);
    t.fromColour = from, t.toColour = to;
    return t;
}

// Being a separate type from Colour, this can run on the same graphic at the same time.
Tween& Tween::ColourMaterial(Engine::Graphic& g, TweenStyle s, Engine::Color from, Engine::Color to, float d,
                             LoopType loop) {
    Tween& t = Create(g.Owner(), TweenType::ColourMaterial, s, d, loop);
    t.fromColour = from, t.toColour = to;
    return t;
}

}  // namespace Lexiweave
