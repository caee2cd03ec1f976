/*
 * Looks up the tagged object afresh at each call and plays the clip through its audio source, or
 * does nothing when a piece is missing.
 */
#include "quiz/BRFPlaySound.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Brainfair {

void BRFPlaySound::Start() {
    if (playOnStart) PlaySound();
}

void BRFPlaySound::PlaySound() {
    if (soundSourceTag.empty() || !sound) return;
    Engine::SceneObject* object = Owner().GetWorld().FindWithTag(soundSourceTag);
    auto* source = object ? object->GetComponent<Engine::AudioSource>() : nullptr;
    if (!source) return;
    // Set first, so this sound gets the new pitch.
    source->pitch = Engine::Random::Range(pitchRange[0], pitchRange[1]);
    source->PlayOneShot(*sound);
}

}  // namespace Brainfair
