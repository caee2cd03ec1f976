#pragma once
// The sounds of a round, each played once on the audio source of the object
// tagged with the controller's soundSourceTag; nothing plays without that
// source or without the sound.

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace Engine {
class World;
}

namespace Brainfair {

class RoundSounds {
public:
    std::shared_ptr<Engine::AudioClip> soundQuestion;
    std::shared_ptr<Engine::AudioClip> soundCorrect;
    std::shared_ptr<Engine::AudioClip> soundWrong;
    std::shared_ptr<Engine::AudioClip> soundTimeUp;

    void FindSource(Engine::World& world, const std::string& tag);
    void PlayOnce(const std::shared_ptr<Engine::AudioClip>& clip) const;

private:
    Engine::Handle<Engine::AudioSource> source_;
};

}  // namespace Brainfair
