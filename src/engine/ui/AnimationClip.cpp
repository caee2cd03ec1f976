/*
 * Turns a playing time into property values: WrapTime maps the time into the clip by its wrap
 * mode, and Sample evaluates the curves at a clip time and writes the results to the object.
 * SetCurve keeps at most one curve for each property. The key-list overload sorts the keys,
 * derives tangents and hands the result to the other overload, which also extends length.
 */
#include "engine/ui/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void AnimationClip::SetCurve(Property property, AnimationCurve curve) {
    // Read before the curve is moved away. Length only grows here: a last key at 2.5 lifts 1 to
    // 2.5, but a shorter replacement leaves 2.5.
    if (!curve.Empty()) length = std::max(length, curve.Keys().back().time);
    for (Curve& c : curves_)
        if (c.property == property) {
            c.curve = std::move(curve);
            return;
        }
    curves_.push_back({property, std::move(curve)});
}

void AnimationClip::SetCurve(Property property, const std::vector<Key>& keys, Interpolation interpolation) {
    std::vector<Key> sorted = keys;
    // Slopes need time order; keys with equal times keep the order given.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    std::vector<Keyframe> frames;
    frames.reserve(sorted.size());
    for (size_t i = 0; i < sorted.size(); ++i) {
        Keyframe k{sorted[i].time, sorted[i].value, 0, 0};
        if (interpolation == Interpolation::Linear) {
            // A Hermite segment whose end tangents both equal its slope is a straight line.
            auto slope = [&](size_t a, size_t b) {
                float dt = sorted[b].time - sorted[a].time;
                // Two keys at the same time give slope 0 in place of a division by zero. Keys (0,
                // 0), (2, 10), (3, 10) give the middle one an in-tangent of 5 and an out-tangent
                // of 0.
                return dt > 0 ? (sorted[b].value - sorted[a].value) / dt : 0.f;
            };
            if (i > 0) k.inTangent = slope(i - 1, i);
            if (i + 1 < sorted.size()) k.outTangent = slope(i, i + 1);
        }
        frames.push_back(k);
    }
    SetCurve(property, AnimationCurve(std::move(frames)));
}

float AnimationClip::WrapTime(float time) const {
    if (length <= 0) return 0;
    switch (wrapMode) {
        case WrapMode::Once: return std::clamp(time, 0.f, length);
        case WrapMode::Loop: {
            float t = std::fmod(time, length);
            // fmod keeps the sign of the time: with length 2, -0.5 becomes 1.5, and 5 becomes 1.
            return t < 0 ? t + length : t;
        }
        case WrapMode::PingPong: {
            float t = std::fmod(time, 2 * length);
            if (t < 0) t += 2 * length;
            // With length 2 the full cycle is 4, so time 3 is on the way back and gives 1.
            return t > length ? 2 * length - t : t;
        }
    }
    return 0;
}

bool AnimationClip::AnimatesGraphic() const {
    return std::any_of(curves_.begin(), curves_.end(), [](const Curve& c) {
        return c.property == Property::ColorR || c.property == Property::ColorG || c.property == Property::ColorB ||
               c.property == Property::ColorA;
    });
}

bool AnimationClip::AnimatesCanvasGroup() const {
    return std::any_of(curves_.begin(), curves_.end(),
                       [](const Curve& c) { return c.property == Property::CanvasGroupAlpha; });
}

void AnimationClip::Sample(SceneObject& object, Graphic* graphic, CanvasGroup* group, float time) const {
    RectTransform& t = object.Transform();
    // Starting from the current values lets a clip that drives one axis or channel keep the
    // others.
    Vec2 position = t.AnchoredPosition();
    Vec3 scale = t.LocalScale();
    float rotation = t.LocalRotationZ();
    Color color = graphic ? graphic->GetColor() : Color{};
    for (const Curve& c : curves_) {
        float v = c.curve.Evaluate(time);
        switch (c.property) {
            case Property::AnchoredPositionX: position.x = v; break;
            case Property::AnchoredPositionY: position.y = v; break;
            case Property::LocalScaleX: scale.x = v; break;
            case Property::LocalScaleY: scale.y = v; break;
            case Property::RotationZ: rotation = v; break;
            case Property::ColorR: color.r = v; break;
            case Property::ColorG: color.g = v; break;
            case Property::ColorB: color.b = v; break;
            case Property::ColorA: color.a = v; break;
            case Property::CanvasGroupAlpha:
                if (group) group->alpha = v;
                break;
        }
    }
    // The setters ignore unchanged values, so properties the clip leaves alone cost nothing.
    t.SetAnchoredPosition(position);
    t.SetLocalScale(scale);
    t.SetLocalRotationZ(rotation);
    if (graphic) graphic->SetColor(color);
}

}  // namespace Engine
