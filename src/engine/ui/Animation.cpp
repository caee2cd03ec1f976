/*
 * Steps one clip state at a time and writes its sampled values to the owning object. Starting a
 * state goes through Begin, which sets the start time and samples at once; Advance then moves the
 * time, samples again and, when the clip has ended, begins the next queued state. current_ and
 * queue_ hold raw pointers to the states, which are allocated one by one, so the pointers stay
 * valid as clips are added.
 */
#include "engine/ui/Animation.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

Animation::Animation(const Animation& other)
    : Component(other), clip(other.clip), playAutomatically(other.playAutomatically) {
    // The copy shares the clips but has its own states at time 0, with nothing playing or queued.
    for (auto& s : other.states_) states_.push_back(std::make_unique<AnimationState>(AnimationState{s->name, s->clip, s->speed, 0}));
}

Animation::~Animation() = default;

void Animation::AddClip(std::shared_ptr<AnimationClip> newClip, const std::string& name) {
    if (!newClip) return;
    if (AnimationState* existing = GetState(name)) {
        // Replaced in place, keeping speed and time, so a state that is playing carries on with
        // the new clip.
        existing->clip = std::move(newClip);
        return;
    }
    states_.push_back(std::make_unique<AnimationState>(AnimationState{name, std::move(newClip)}));
}

AnimationState* Animation::GetState(std::string_view name) const {
    for (auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    AnimationState* s = GetState(name);
    return s ? s->clip.get() : nullptr;
}

AnimationState* Animation::DefaultState() {
    if (!clip) return nullptr;
    for (auto& s : states_)
        if (s->clip == clip) return s.get();
    AddClip(clip, clip->name);
    return GetState(clip->name);
}

bool Animation::Play() {
    AnimationState* s = DefaultState();
    if (!s) return false;
    queue_.clear();
    Begin(*s);
    return true;
}

bool Animation::Play(std::string_view name) {
    AnimationState* s = GetState(name);
    if (!s) return false;
    queue_.clear();
    Begin(*s);
    return true;
}

bool Animation::PlayQueued(std::string_view name) {
    AnimationState* s = GetState(name);
    if (!s) return false;
    if (current_) queue_.push_back(s);
    else Begin(*s);
    return true;
}

void Animation::Stop() {
    current_ = nullptr;
    queue_.clear();
}

bool Animation::IsPlaying(std::string_view name) const { return current_ && current_->name == name; }

void Animation::Begin(AnimationState& state) {
    graphic_ = Owner().GetComponent<Graphic>();
    group_ = Owner().GetComponent<CanvasGroup>();
    current_ = &state;
    state.time = state.speed < 0 ? state.Length() : 0;
    SampleCurrent();
}

void Animation::SampleCurrent() {
    if (current_ && current_->clip) current_->clip->Sample(Owner(), graphic_.Get(), group_.Get(), current_->clip->WrapTime(current_->time));
}

void Animation::Advance(float deltaTime) {
    AnimationState* s = current_;
    if (!s) return;
    s->time += deltaTime * s->speed;
    const AnimationClip* c = s->clip.get();
    // Loop and PingPong clips do not end by themselves, so states queued behind them wait. At
    // speed -1 a 2 second Once clip starts at 2 and ends on reaching 0.
    bool ended = !c || (c->wrapMode == AnimationClip::WrapMode::Once && (s->speed >= 0 ? s->time >= c->length : s->time <= 0));
    // Sampled before ending so the last pose is applied: at 1.05 a 1 second Once clip shows its
    // value at 1.
    SampleCurrent();
    if (!ended || current_ != s) return;
    current_ = nullptr;
    if (!queue_.empty()) {
        AnimationState* next = queue_.front();
        queue_.erase(queue_.begin());
        Begin(*next);
    }
}

void Animation::Start() {
    if (playAutomatically && !current_) Play();
}

void Animation::OnEnable() { listed_.Join(*this, Owner().GetWorld()); }

void Animation::OnDisable() { listed_.Leave(); }

}  // namespace Engine
