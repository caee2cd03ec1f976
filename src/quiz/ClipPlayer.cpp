/*
 * Starts animation clips on scene elements. Play and PlayQueued go through Knowing, which returns
 * the element's animation component with the clip registered, or null when something is missing,
 * while PlayDefault takes the clip from the component itself.
 */
#include "quiz/ClipPlayer.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Animation.h"

namespace Brainfair::ClipPlayer {
namespace {

Engine::Animation* Knowing(Engine::SceneObject* element, const std::shared_ptr<Engine::AnimationClip>& clip) {
    if (!element || !clip) return nullptr;
    auto* animation = element->GetComponent<Engine::Animation>();
    if (!animation) return nullptr;
    // Clips are matched by name alone, so different clips used on one element need different
    // names.
    if (!animation->GetClip(clip->name)) animation->AddClip(clip, clip->name);
    return animation;
}

}  // namespace

void Play(Engine::SceneObject* element, const std::shared_ptr<Engine::AnimationClip>& clip) {
    if (Engine::Animation* animation = Knowing(element, clip)) animation->Play(clip->name);
}

void PlayQueued(Engine::SceneObject* element, const std::shared_ptr<Engine::AnimationClip>& clip) {
    if (Engine::Animation* animation = Knowing(element, clip)) animation->PlayQueued(clip->name);
}

void PlayDefault(Engine::SceneObject* element, float speed) {
    auto* animation = element ? element->GetComponent<Engine::Animation>() : nullptr;
    if (!animation || !animation->clip) return;
    // Registered first, because the state that carries the speed is looked up by the clip's name.
    Knowing(element, animation->clip);
    // The speed is set before playing: a negative one starts from the clip's end.
    if (Engine::AnimationState* state = animation->GetState(animation->clip->name)) state->speed = speed;
    animation->Play(animation->clip->name);
}

// Gives the clip's own length, whatever speed PlayDefault was given.
float DefaultLength(Engine::SceneObject* element) {
    auto* animation = element ? element->GetComponent<Engine::Animation>() : nullptr;
    return animation && animation->clip ? animation->clip->length : 0;
}

}  // namespace Brainfair::ClipPlayer
