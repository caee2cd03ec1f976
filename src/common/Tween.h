#pragma once
// A self-contained tween on wall-clock time: one component per tween type
// per object, blending a property from a start to an end value over a
// duration in milliseconds, with an optional curve, looping by reset or
// reverse, and a callback at the end of every cycle. The game's screens use
// UIAnimation; Tween is for code that makes tweens itself.

#include <cstdint>
#include <functional>

#include "engine/core/AnimationCurve.h"
#include "engine/core/SceneObject.h"

namespace Engine {
class Graphic;
}

namespace Lexiweave {

class Tween : public Engine::Component {
public:
    enum class TweenType : int32_t {
        PositionX = 0, PositionY = 1, PositionZ = 2, ScaleX = 3, ScaleY = 4, ScaleZ = 5, RotateX = 6, RotateY = 7,
        RotateZ = 8, Rotation = 9, RotationPoint = 10, ColourGraphic = 11, ColourMaterial = 12, PivotX = 13,
        PivotY = 14, RectTransformWidth = 15, RectTransformHeight = 16, CanvaGroup = 17
    };
    enum class TweenStyle : int32_t { Linear = 0, EaseIn = 1, EaseOut = 2 };
    enum class LoopType : int32_t { None = 0, Reset = 1, Reverse = 2 };
    using OnTweenFinished = std::function<void(Engine::SceneObject&)>;

    std::string_view TypeName() const override { return "Lexiweave.Tween"; }

    TweenType tweenType = TweenType::PositionX;
    TweenStyle tweenStyle = TweenStyle::Linear;
    float duration = 1000;  // milliseconds
    double startTime = 0;
    double endTime = 0;
    LoopType loopType = LoopType::None;
    bool useLocal = false;
    bool useRectTransform = false;
    OnTweenFinished finishCallback;
    bool isDestroyed = false;
    Engine::AnimationCurve animationCurve;
    float fromValue = 0;
    float toValue = 0;
    Engine::Vec2 point{};                       // Rotation: the point turned around (world)
    Engine::Handle<Engine::SceneObject> pointT;  // Rotation: its world position wins when set
    Engine::Vec3 axis{0, 0, 1};                 // Rotation: only the z axis turns a 2-D object
    float angleSoFar = 0;
    Engine::Vec2 fromPoint{}, toPoint{};        // RotationPoint
    Engine::Color fromColour = Engine::Color::White(), toColour = Engine::Color::White();

    void SetFinishCallback(OnTweenFinished callback) { finishCallback = std::move(callback); }
    void SetUseRectTransform(bool on) { useRectTransform = on; }
    void SetAnimationCurve(Engine::AnimationCurve curve) { animationCurve = std::move(curve); }
    // Moves the pivot point of this object's running Rotation tween from `from` to `to`.
    static Tween* TweenRotationPoint(Engine::SceneObject& object, TweenStyle style, Engine::Vec2 from, Engine::Vec2 to, float durationMs);
    void DestroyTween();

    static Tween& PositionX(Engine::SceneObject& o, TweenStyle s, float from, float to, float durationMs, bool useLocal = false, LoopType loop = LoopType::None);
    static Tween& PositionY(Engine::SceneObject& o, TweenStyle s, float from, float to, float durationMs, bool useLocal = false, LoopType loop = LoopType::None);
    static Tween& PositionZ(Engine::SceneObject& o, TweenStyle s, float from, float to, float durationMs, bool useLocal = false, LoopType loop = LoopType::None);
    static Tween& ScaleX(Engine::SceneObject& o, TweenStyle s, float from, float to, float durationMs, LoopType loop = LoopType::None);
    static Tween& ScaleY(Engine::SceneObject& o, TweenStyle s, float from, float to, float durationMs, LoopType loop = LoopType::None);
    static Tween& ScaleZ(Engine::SceneObject& o, TweenStyle s, float from, float to, float durationMs, LoopType loop = LoopType::None);
    static Tween& RotateX(Engine::SceneObject& o, TweenStyle s, float from, float to, float durationMs, LoopType loop = LoopType::None);
    static Tween& RotateY(Engine::SceneObject& o, TweenStyle s, float from, float to, float durationMs, LoopType loop = LoopType::None);
    static Tween& RotateZ(Engine::SceneObject& o, TweenStyle s, float from, float to, float durationMs, LoopType loop = LoopType::None);
    static Tween& RotateAround(Engine::SceneObject& o, TweenStyle s, Engine::Vec2 point, Engine::Vec3 axis, float angle, float durationMs, LoopType loop = LoopType::None);
    static Tween& RotateAround(Engine::SceneObject& o, TweenStyle s, Engine::SceneObject& pointT, Engine::Vec3 axis, float angle, float durationMs, LoopType loop = LoopType::None);
    static Tween& Colour(Engine::Graphic& g, TweenStyle s, Engine::Color from, Engine::Color to, float durationMs, LoopType loop = LoopType::None);
    static Tween& ColourMaterial(Engine::Graphic& g, TweenStyle s, Engine::Color from, Engine::Color to, float durationMs, LoopType loop = LoopType::None);
    static Tween& PivotX(Engine::SceneObject& o, TweenStyle s, float from, float to, float durationMs);
    static Tween& PivotY(Engine::SceneObject& o, TweenStyle s, float from, float to, float durationMs);
    static Tween& RectTransformWidth(Engine::SceneObject& o, TweenStyle s, float from, float to, float durationMs);
    static Tween& RectTransformHeight(Engine::SceneObject& o, TweenStyle s, float from, float to, float durationMs);
    static Tween& CanvasGroupAlpha(Engine::SceneObject& o, TweenStyle s, float from, float to, float durationMs);

    static Tween* GetTween(Engine::SceneObject& o, TweenType type);
    static void RemoveTween(Engine::SceneObject& o, TweenType type);
    static void RemoveAllTweens(Engine::SceneObject& o);

protected:
    void Start() override;
    void Update() override;

private:
    static Tween& Create(Engine::SceneObject& o, TweenType type, TweenStyle s, float durationMs, LoopType loop);
    void RestartClock();
    float Ease(float t) const;
    void ApplyBlend(float e);
    void SetPosition(int axisIndex, float v);
    void RotateAboutPoint(float v);
    float z_ = 0;  // the third coordinate of position and angle tweens that 2-D objects do not use
};

}  // namespace Lexiweave
