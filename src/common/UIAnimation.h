#pragma once
// The word game's one mechanism for moving, scaling, rotating, resizing,
// tinting and fading UI elements. An animation is a component on the
// animated object that drives one property from a start to an end value
// over a duration, advanced by scaled frame time. Scenes place them (played
// on start or by id); code makes them with the static creation functions,
// which reuse a live component of the same type on the object, and then
// calls Play().

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/SceneObject.h"

namespace Engine {
class CanvasGroup;
class Graphic;
}  // namespace Engine

namespace Lexiweave {

class UIAnimation : public Engine::Component {
public:
    enum class Type : int32_t { PositionX = 0, PositionY = 1, ScaleX = 2, ScaleY = 3, RotationZ = 4, Width = 5, Height = 6, Color = 7, Alpha = 8 };
    enum class LoopType : int32_t { None = 0, Repeat = 1, Reverse = 2 };
    enum class Style : int32_t { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };

    std::string_view TypeName() const override { return "Lexiweave.UIAnimation"; }
    LX_CLONEABLE(UIAnimation)
    void RemapReferences(const Engine::CloneMap& map) override;

    std::string id;
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    float duration = 1;
    float startDelay = 0;
    bool startOnFirstFrame = false;
    bool useCurrentFrom = false;
    bool playOnStart = false;
    Engine::AnimationCurve animationCurve;
    float fromValue = 0;
    float toValue = 0;
    Engine::Color fromColor = Engine::Color::White();
    Engine::Color toColor = Engine::Color::White();
    bool destroyOnFinish = false;
    std::function<void(Engine::SceneObject&)> OnAnimationFinished;

    void Play();
    void Stop() { isPlaying_ = false; }
    bool IsPlaying() const { return isPlaying_; }
    float ElapsedTime() const { return elapsedTime_; }
    bool IsDestroyed() const { return isDestroyed_; }
    // Marks the component destroyed and removes it (and a canvas group it added) at the end of the frame.
    void DestroyAnimation();

    static void PlayAllById(Engine::SceneObject& object, const std::string& id);
    static void StopAllById(Engine::SceneObject& object, const std::string& id);
    static UIAnimation* GetAnimation(Engine::SceneObject& object, Type type);
    static std::vector<UIAnimation*> GetAnimationsById(Engine::SceneObject& object, const std::string& id);
    static void DestroyAllAnimations(Engine::SceneObject& object);

    // Creation: from the current value (to, duration) or from a given value.
    static UIAnimation& PositionX(Engine::RectTransform& t, float to, float duration);
    static UIAnimation& PositionX(Engine::RectTransform& t, float from, float to, float duration);
    static UIAnimation& PositionY(Engine::RectTransform& t, float to, float duration);
    static UIAnimation& PositionY(Engine::RectTransform& t, float from, float to, float duration);
    static UIAnimation& ScaleX(Engine::RectTransform& t, float to, float duration);
    static UIAnimation& ScaleX(Engine::RectTransform& t, float from, float to, float duration);
    static UIAnimation& ScaleY(Engine::RectTransform& t, float to, float duration);
    static UIAnimation& ScaleY(Engine::RectTransform& t, float from, float to, float duration);
    static UIAnimation& RotationZ(Engine::RectTransform& t, float to, float duration);
    static UIAnimation& RotationZ(Engine::RectTransform& t, float from, float to, float duration);
    static UIAnimation& Width(Engine::RectTransform& t, float to, float duration);
    static UIAnimation& Width(Engine::RectTransform& t, float from, float to, float duration);
    static UIAnimation& Height(Engine::RectTransform& t, float to, float duration);
    static UIAnimation& Height(Engine::RectTransform& t, float from, float to, float duration);
    static UIAnimation& Alpha(Engine::SceneObject& object, float to, float duration);
    static UIAnimation& Alpha(Engine::SceneObject& object, float from, float to, float duration);
    static UIAnimation& Color(Engine::Graphic& graphic, Engine::Color to, float duration);
    static UIAnimation& Color(Engine::Graphic& graphic, Engine::Color from, Engine::Color to, float duration);

protected:
    void Start() override;
    void Update() override;

private:
    static UIAnimation& Create(Engine::SceneObject& object, Type type, float duration, bool useCurrentFrom);
    bool Init();
    float CurrentValue() const;
    void ApplyAt(float elapsed);
    void Finish();
    Engine::Routine DelayedStart(float delay);

    bool isPlaying_ = false;
    float elapsedTime_ = 0;
    bool isDestroyed_ = false;
    bool canvasGroupAdded_ = false;
    Engine::Handle<Engine::Graphic> graphic_;
    Engine::Handle<Engine::CanvasGroup> canvasGroup_;
};

const char* ToString(UIAnimation::Type type);

}  // namespace Lexiweave
