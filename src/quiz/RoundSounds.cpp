/*
 * Keeps the audio source of a tagged object and plays clips on it as one-shots.
 */
#include "quiz/RoundSounds.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Brainfair {

void RoundSounds::FindSource(Engine::World& world, const std::string& tag) {
    // When no object carries the tag, the source found earlier stays.
    if (Engine::SceneObject* source = world.FindWithTag(tag)) source_ = source->GetComponent<Engine::AudioSource>();
}

void RoundSounds::PlayOnce(const std::shared_ptr<Engine::AudioClip>& clip) const {
    if (clip && source_) source_->PlayOneShot(*clip);
}

}  // namespace Brainfair
