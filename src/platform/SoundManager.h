#pragma once
// The sound service: the game's clips by id (made in code at start, see
// SoundSynth) and the background music, which takes longer to make than a
// frame and is made on a thread of its own: it starts playing on the first
// frame after it is ready. Music and sound effects switch on
// and off separately; both states are kept in the settings store (one truth
// for every scene) and written as this service's member of the save file.
// The app makes one and keeps it across scene loads.

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/SaveRegistry.h"
#include "platform/SoundService.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Platform {

class SoundManager : public Engine::Component, public SoundService, public Saveable {
public:
    std::string_view TypeName() const override { return "Platform.SoundManager"; }

    float musicVolume = 0.35f;
    float effectsVolume = 0.8f;

    void Play(const std::string& soundId) override;
    void SetSoundTypeOn(SoundType type, bool on) override;
    bool IsSoundTypeOn(SoundType type) const override;
    // Adds or replaces a clip under an id.
    void SetClip(const std::string& soundId, std::shared_ptr<Engine::AudioClip> clip);
    // Reads both switches from the settings store again (a restore replaced it).
    void ReadSwitches();
    // Registers with the save registry of the scene that just loaded.
    void BindToSaveRegistry();
    // Waits until the music is made and plays it (if it is on) now, instead of at a later frame.
    void WaitForMusic() { TakeMusic(true); }

    std::string SaveId() const override { return "sound"; }
    Record Save() override;

    static constexpr const char* EffectsKey = "SoundEffectsOn";
    static constexpr const char* MusicKey = "MusicOn";

protected:
    void Awake() override;
    void Start() override;
    void Update() override { TakeMusic(false); }
    void OnDestroy() override;

private:
    void UpdateMusic();
    // Gives the music source its clip once the music is made (`wait`: waiting for it).
    void TakeMusic(bool wait);

    std::map<std::string, std::shared_ptr<Engine::AudioClip>> clips_;
    std::shared_ptr<Engine::AudioClip> music_;  // none until made
    std::future<std::vector<int16_t>> musicSamples_;
    Engine::Handle<Engine::AudioSource> effectsSource_;
    Engine::Handle<Engine::AudioSource> musicSource_;
    bool effectsOn_ = true;
    bool musicOn_ = true;
    SaveRegistry* boundRegistry_ = nullptr;
};

}  // namespace Platform
