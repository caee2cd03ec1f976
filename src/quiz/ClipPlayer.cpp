#include "quiz/ClipPlayer.h"

namespace Brainfair::ClipPlayer {

void Play(Engine::SceneObject*, const std::shared_ptr<Engine::AnimationClip>&) {}
void PlayQueued(Engine::SceneObject*, const std::shared_ptr<Engine::AnimationClip>&) {}
void PlayDefault(Engine::SceneObject*, float) {}
float DefaultLength(Engine::SceneObject*) { return 0; }

}  // namespace Brainfair::ClipPlayer
