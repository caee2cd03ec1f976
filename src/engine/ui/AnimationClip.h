#pragma once
// A named, keyframed animation of one object's properties: its anchored
// position, local scale, z rotation, the colour of its Graphic and the alpha
// of its CanvasGroup. Each property follows its own curve over the clip's
// length; keys are joined linearly or smoothly (flat tangents: slow in and
// out at every key). Wrap says what happens past the end: stop (Once), start
// over (Loop) or run back and forth (PingPong).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"

namespace Engine {

class SceneObject;
class Graphic;
class CanvasGroup;

class AnimationClip {
public:
    enum class Property {
        AnchoredPositionX,
        AnchoredPositionY,
        LocalScaleX,
        LocalScaleY,
        RotationZ,
        ColorR,
        ColorG,
        ColorB,
        ColorA,
        CanvasGroupAlpha
    };
    enum class Interpolation { Linear, Smooth };
    enum class WrapMode { Once, Loop, PingPong };
    struct Key {
        float time;
        float value;
    };
    struct Curve {
        Property property;
        AnimationCurve curve;
    };

    AnimationClip() = default;
    explicit AnimationClip(std::string name, float length = 0) : name(std::move(name)), length(length) {}

    std::string name;
    float length = 0;  // seconds; grows to the last key a curve sets
    WrapMode wrapMode = WrapMode::Once;

    // Replaces the property's curve.
    void SetCurve(Property property, AnimationCurve curve);
    void SetCurve(Property property, const std::vector<Key>& keys, Interpolation interpolation = Interpolation::Linear);
    const std::vector<Curve>& Curves() const { return curves_; }

    // Clip time after `time` seconds of playing, by the wrap mode.
    float WrapTime(float time) const;
    // Sets the object's animated properties to their values at clip time `time`.
    // The graphic and group may be null (their curves are then skipped).
    void Sample(SceneObject& object, Graphic* graphic, CanvasGroup* group, float time) const;
    bool AnimatesGraphic() const;
    bool AnimatesCanvasGroup() const;

private:
    std::vector<Curve> curves_;
};

}  // namespace Engine
