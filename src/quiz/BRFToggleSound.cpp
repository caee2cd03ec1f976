#include "quiz/BRFToggleSound.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"

namespace Brainfair::Types {

void BRFToggleSound::FindSoundObject() {
    if (!soundObject && !soundObjectTag.empty()) soundObject = Owner().GetWorld().FindWithTag(soundObjectTag);
}

void BRFToggleSound::Awake() {
    FindSoundObject();
    // Without a stored choice, the source's present volume is the state.
    float fallback = currentState;
    if (soundObject)
        if (auto* source = soundObject->GetComponent<Engine::AudioSource>()) fallback = source->volume;
    currentState = Engine::SettingsStore::Instance().GetFloat(playerPref, fallback);
    SetSound();
}

void BRFToggleSound::SetSound() {
    FindSoundObject();
    // Reaches the file with the next save of the store.
    Engine::SettingsStore::Instance().SetFloat(playerPref, currentState);
    if (auto* image = Owner().GetComponent<Engine::Image>())
        image->SetColor(image->MaterialColor().WithAlpha(currentState == volumeOn ? 1.0f : 0.5f));
    if (soundObject)
        if (auto* source = soundObject->GetComponent<Engine::AudioSource>()) source->SetVolume(currentState);
}

void BRFToggleSound::ToggleSound() {
    currentState = currentState == volumeOn ? volumeOff : volumeOn;
    SetSound();
}

void BRFToggleSound::StartSound() {
    if (soundObject)
        if (auto* source = soundObject->GetComponent<Engine::AudioSource>()) source->Play();
}

}  // namespace Brainfair::Types
