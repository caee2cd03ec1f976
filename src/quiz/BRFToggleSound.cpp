#include "quiz/BRFToggleSound.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/SoundService.h"

namespace Brainfair::Types {

void BRFToggleSound::FindSoundObject() {
    if (!soundObject && !soundObjectTag.empty()) soundObject = Owner().GetWorld().FindWithTag(soundObjectTag);
}

void BRFToggleSound::Awake() {
    FindSoundObject();
    if (Platform::SoundService* sound = Platform::SoundService::Instance()) {
        // The app's sound effects switch is the one truth, whichever screen changed it.
        currentState = sound->IsSoundEffectsOn() ? volumeOn : volumeOff;
    } else {
        // Without a stored choice, the source's present volume is the state.
        float fallback = currentState;
        if (soundObject)
            if (auto* source = soundObject->GetComponent<Engine::AudioSource>()) fallback = source->volume;
        currentState = Engine::SettingsStore::Instance().GetFloat(playerPref, fallback);
    }
    SetSound();
}

void BRFToggleSound::SetSound() {
    FindSoundObject();
    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    // Saved when it changes, so the choice outlives the app.
    if (!store.HasKey(playerPref) || store.GetFloat(playerPref, currentState + 1) != currentState) {
        store.SetFloat(playerPref, currentState);
        store.SaveAtSavePoint();
    }
    if (auto* image = Owner().GetComponent<Engine::Image>())
        image->SetColor(image->MaterialColor().WithAlpha(currentState == volumeOn ? 1.0f : 0.5f));
    // The bar across the icon shows "off" plainly, and the icon (the label and its parts) dims under it.
    const bool on = currentState == volumeOn;
    if (Engine::SceneObject* off = Owner().Find("Off")) off->SetActive(!on);
    if (Engine::SceneObject* icon = Owner().Find("Text")) {
        const Engine::Color shade = Engine::Color::White().WithAlpha(on ? 1.0f : 0.45f);
        if (auto* text = icon->GetComponent<Engine::Text>()) text->SetColor(shade);
        for (int i = 0; i < icon->ChildCount(); ++i)
            if (auto* part = icon->Child(i).GetComponent<Engine::Graphic>()) part->SetColor(shade);
    }
    if (soundObject)
        if (auto* source = soundObject->GetComponent<Engine::AudioSource>()) source->SetVolume(currentState);
}

void BRFToggleSound::ToggleSound() {
    currentState = currentState == volumeOn ? volumeOff : volumeOn;
    if (Platform::SoundService* sound = Platform::SoundService::Instance())
        sound->SetSoundTypeOn(Platform::SoundType::SoundEffect, currentState == volumeOn);
    SetSound();
}

void BRFToggleSound::StartSound() {
    if (soundObject)
        if (auto* source = soundObject->GetComponent<Engine::AudioSource>()) source->Play();
}

}  // namespace Brainfair::Types
