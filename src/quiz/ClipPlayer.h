#pragma once
// How the quiz plays its authored clips on scene elements: an element's
// animation component learns a clip under the clip's own name the first time
// it is played there. An element without an animation component, or a clip
// that is not set, plays nothing.

#include <memory>

namespace Engine {
class AnimationClip;
class SceneObject;
}  // namespace Engine

namespace Brainfair::ClipPlayer {

void Play(Engine::SceneObject* element, const std::shared_ptr<Engine::AnimationClip>& clip);
// After the clip now playing on the element ends.
void PlayQueued(Engine::SceneObject* element, const std::shared_ptr<Engine::AnimationClip>& clip);
// The element's default clip, forward (speed 1) or backward (-1).
void PlayDefault(Engine::SceneObject* element, float speed);
// Seconds of the element's default clip; 0 without one.
float DefaultLength(Engine::SceneObject* element);

}  // namespace Brainfair::ClipPlayer
