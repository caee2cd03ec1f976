/*
 * Builds the sound clips at start, plays effects on request and keeps the music in step with its
 * switch. Awake makes the short clips before it returns but leaves the music in a future; Start
 * and each Update poll it through TakeMusic, which hands the finished clip to the music source.
 * UpdateMusic alone starts or stops the music, so code that changes the switch or delivers the
 * clip calls it afterwards.
 */
#include "platform/SoundManager.h"
#include "engine/core/World.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/io/SettingsStore.h"
#include "engine/audio/AudioSource.h"
#include "platform/SoundSynth.h"

namespace Platform {

void SoundManager::Awake() {
    Owner().GetWorld().Services().Set<SoundService>(this);
    struct Made {
        const char* id;
        std::vector<int16_t> (*make)();
    };
    const Made made[] = {{"letter-selected", SoundSynth::LetterSelected}, {"word-correct", SoundSynth::WordCorrect},
                         {"word-already-found", SoundSynth::WordAlreadyFound}, {"word-invalid", SoundSynth::WordInvalid},
                         {"word-extra", SoundSynth::WordExtra},         {"hint-used", SoundSynth::HintUsed},
                         {"coins-awarded", SoundSynth::CoinsAwarded}};
    for (const Made& m : made) clips_[m.id] = Engine::AudioClip::FromSamples(m.id, m.make(), SoundSynth::SampleRate);
#if defined(__EMSCRIPTEN__)
    // The page's thread pool is sized for the game's long-lived threads; the music is made here.
    std::promise<std::vector<int16_t>> madeMusic;
    // The promise is fulfilled before its future is taken, so TakeMusic finds the samples ready at
    // its first poll and needs no separate path.
    madeMusic.set_value(SoundSynth::BackgroundMusic());
    musicSamples_ = madeMusic.get_future();
#else
    musicSamples_ = std::async(std::launch::async, SoundSynth::BackgroundMusic);
#endif
    effectsSource_ = &Owner().AddComponent<Engine::AudioSource>();
    Engine::AudioSource& music = Owner().AddComponent<Engine::AudioSource>();
    music.loop = true;
    music.volume = musicVolume;
    musicSource_ = &music;
    // No music clip exists yet, so the UpdateMusic call inside just returns; the switch takes
    // effect once TakeMusic delivers the clip.
    ReadSwitches();
}

void SoundManager::ReadSwitches() {
    Engine::SettingsStore& settings = Engine::SettingsStore::Instance();
    effectsOn_ = settings.GetInt(EffectsKey, 1) != 0;
    musicOn_ = settings.GetInt(MusicKey, 1) != 0;
    UpdateMusic();
}

void SoundManager::Start() {
    BindToSaveRegistry();
    TakeMusic(false);
}

void SoundManager::TakeMusic(bool wait) {
    // get() below empties the future, so valid() is false from then on and later frames stop here:
    // the music is taken once.
    if (!musicSamples_.valid()) return;
    // A zero timeout only asks whether the samples are ready, so polling does not hold up the
    // frame.
    if (!wait && musicSamples_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    music_ = Engine::AudioClip::FromSamples("music", musicSamples_.get(), SoundSynth::SampleRate);
    if (Engine::AudioSource* music = musicSource_.Get()) music->clip = music_;
    UpdateMusic();
}

void SoundManager::OnDestroy() {
    // Another scene's registry may be current by now; only the one this last registered with is
    // asked to drop it.
    if (SaveRegistry* registry = SaveRegistry::Instance(); registry && registry == boundRegistry_)
        registry->Unregister(*this);
    Owner().GetWorld().Services().Clear<SoundService>(this);
}

void SoundManager::BindToSaveRegistry() {
    // Registering again is harmless (the registry keys saveables by id), and a
    // new scene's registry may sit where the old one did, so no pointer check.
    SaveRegistry* registry = SaveRegistry::Instance();
    if (!registry) return;
    boundRegistry_ = registry;
    registry->Register(*this);
}

void SoundManager::SetClip(const std::string& soundId, std::shared_ptr<Engine::AudioClip> clip) {
    clips_[soundId] = std::move(clip);
}

void SoundManager::Play(const std::string& soundId) {
    // The lookup comes before the switch test, so an unknown id or a null clip is logged even with
    // effects off.
    auto it = clips_.find(soundId);
    if (it == clips_.end() || !it->second) {
        Engine::Log::Warning("[SoundManager] No sound with id \"" + soundId + "\"");
        return;
    }
    if (!effectsOn_) return;
    if (Engine::AudioSource* source = effectsSource_.Get()) source->PlayOneShot(*it->second, effectsVolume);
}

void SoundManager::SetSoundTypeOn(SoundType type, bool on) {
    (type == SoundType::Music ? musicOn_ : effectsOn_) = on;
    Engine::SettingsStore& settings = Engine::SettingsStore::Instance();
    settings.SetInt(type == SoundType::Music ? MusicKey : EffectsKey, on ? 1 : 0);
    settings.Save();
    UpdateMusic();
}

bool SoundManager::IsSoundTypeOn(SoundType type) const { return type == SoundType::Music ? musicOn_ : effectsOn_; }

// Repeated calls do no harm: Play is called only on a silent source, so a running tune does not
// start over when the effects switch changes.
void SoundManager::UpdateMusic() {
    Engine::AudioSource* music = musicSource_.Get();
    if (!music || !music_ || !IsActiveAndEnabled()) return;
    if (musicOn_ && !music->IsPlaying()) music->Play();
    if (!musicOn_ && music->IsPlaying()) music->Stop();
}

Record SoundManager::Save() {
    Record r = Record::MakeDictionary();
    r.Add("sound_effects_on", effectsOn_);
    r.Add("music_on", musicOn_);
    return r;
}

}  // namespace Platform
