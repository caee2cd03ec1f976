#pragma once
// A curve over time from keyframes (time, value, in and out tangents),
// evaluated with cubic Hermite segments. Used for easing (a custom curve over
// [0, 1]) and for keyframed animation clips. Outside its keys it holds the
// first or last value.

#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    bool Empty() const { return keys_.empty(); }
    const std::vector<Keyframe>& Keys() const { return keys_; }
    void AddKey(Keyframe key);  // kept sorted by time
    float Duration() const { return keys_.empty() ? 0 : keys_.back().time - keys_.front().time; }

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace Engine
