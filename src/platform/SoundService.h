#pragma once
// Plays the game's configured clips by id, once. Music and sound effects are
// switched on or off separately; both states are kept across runs.

#include <string>

#include "engine/core/World.h"

namespace Platform {

enum class SoundType { SoundEffect = 0, Music = 1 };

class SoundService {
public:
    virtual ~SoundService() = default;
    static SoundService* Instance() { return Engine::World::CurrentService<SoundService>(); }

    // Plays the clip configured under `soundId`; an unknown id logs a warning.
    virtual void Play(const std::string& soundId) = 0;
    virtual void SetSoundTypeOn(SoundType type, bool on) = 0;
    virtual bool IsSoundTypeOn(SoundType type) const = 0;
    bool IsMusicOn() const { return IsSoundTypeOn(SoundType::Music); }
    bool IsSoundEffectsOn() const { return IsSoundTypeOn(SoundType::SoundEffect); }
};

}  // namespace Platform
