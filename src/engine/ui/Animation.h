#pragma once
// Plays named animation clips on its object. Each clip added gets a state
// (its speed and play time); one state plays at a time: Play restarts a clip
// from its start (from its end when its speed is negative, so it plays
// backwards), PlayQueued plays a clip once the current one has ended.
// Advanced by scaled frame time after the frame's updates (UIRuntime).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/ui/AnimationClip.h"

namespace Engine {

class Graphic;
class CanvasGroup;

struct AnimationState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    float time = 0;  // seconds played, before wrapping
    float Length() const { return clip ? clip->length : 0; }
};

class Animation : public Component {
public:
    Animation() = default;
    Animation(const Animation& other);
    ~Animation() override;
    std::string_view TypeName() const override { return "Animation"; }
    LX_CLONEABLE(Animation)

    // The default clip, for Play() and playAutomatically.
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = false;

    // Adds (or replaces) the clip under `name`.
    void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name);
    AnimationClip* GetClip(std::string_view name) const;
    AnimationState* GetState(std::string_view name) const;
    // The default clip's state (added under the clip's name if needed), or null without a default clip.
    AnimationState* DefaultState();
    int ClipCount() const { return int(states_.size()); }

    // Plays the default clip; false when there is none.
    bool Play();
    // Restarts the named clip, stopping the one playing; false when unknown.
    bool Play(std::string_view name);
    // Plays the clip after the current one ends (at once when nothing plays).
    bool PlayQueued(std::string_view name);
    void Stop();
    bool IsPlaying() const { return current_ != nullptr; }
    bool IsPlaying(std::string_view name) const;

    // Advances the playing clip (called by the animation system).
    void Advance(float deltaTime);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin(AnimationState& state);
    void SampleCurrent();

    std::vector<std::unique_ptr<AnimationState>> states_;
    AnimationState* current_ = nullptr;
    std::vector<AnimationState*> queue_;
    // The object's graphic and group, looked up when a clip starts.
    Handle<Graphic> graphic_;
    Handle<CanvasGroup> group_;
    ComponentListEntry<Animation> listed_;
};

}  // namespace Engine
