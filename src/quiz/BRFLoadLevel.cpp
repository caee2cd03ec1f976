/*
 * Each delayed action hands BeginDelayedLoad a pointer to its Execute counterpart, which a routine
 * on this component calls once loadDelay has passed. LoadStartMenu bypasses that path, and so does
 * calling an Execute method directly. Start looks up the sound source that the delayed path plays
 * through.
 */
#include "quiz/BRFLoadLevel.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Device.h"
#include "engine/io/SettingsStore.h"
#include "platform/LevelMap.h"
#include "platform/RatePrompt.h"
#include "quiz/QuizLanguage.h"

namespace Brainfair {

void BRFLoadLevel::Start() {
    if (Platform::RatePrompt* prompt = Platform::RatePrompt::Instance()) prompt->RequestPrompt(QuizLanguage());

    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    // A missing key and a stored 0 both read as 0, so either becomes 1, while a stored 5 is kept.
    if (store.GetInt("lastlevel", 0) == 0) {
        store.SetInt("lastlevel", 1);
        store.SaveAtSavePoint();
    }

    if (!soundSource) soundSource = Owner().GetWorld().FindWithTag(soundSourceTag);
}

void BRFLoadLevel::LoadLevel() { BeginDelayedLoad(&BRFLoadLevel::ExecuteLoadLevel); }
void BRFLoadLevel::RestartLevel() { BeginDelayedLoad(&BRFLoadLevel::ExecuteRestartLevel); }
void BRFLoadLevel::LoadURL() { BeginDelayedLoad(&BRFLoadLevel::ExecuteLoadURL); }

void BRFLoadLevel::BeginDelayedLoad(void (BRFLoadLevel::*action)()) {
    // This comes before the routine starts because its wait runs on scaled time: at a scale of 0
    // it would not end.
    Engine::Time::SetTimeScale(1);
    // Without a clip or a source the sound is skipped, but the load still goes ahead.
    if (soundLoad && soundSource)
        if (auto* source = soundSource->GetComponent<Engine::AudioSource>()) source->PlayOneShot(*soundLoad);
    StartRoutine(AfterDelay(action));
}

Engine::Routine BRFLoadLevel::AfterDelay(void (BRFLoadLevel::*action)()) {
    co_await Engine::WaitSeconds(loadDelay);
    (this->*action)();
}

void BRFLoadLevel::ExecuteLoadLevel() {
    Platform::LevelMap* map = Platform::LevelMap::Instance();
    if (!map) {
        Engine::Log::Warning("[BRFLoadLevel] No level map to continue from");
        return;
    }
    map->OpenLevel(map->LastUnlockedLevelName());
}

void BRFLoadLevel::ExecuteRestartLevel() {
    Engine::SceneManager& scenes = Owner().GetWorld().Scenes();
    scenes.Load(scenes.ActiveName());
}

void BRFLoadLevel::ExecuteLoadURL() { Engine::Device::OpenURL(urlName); }

void BRFLoadLevel::LoadStartMenu() { Owner().GetWorld().Scenes().Load(levelName); }

}  // namespace Brainfair
