#pragma once
// Plays one sound on the tagged sound source at a random pitch within
// pitchRange. The pitch stays set on that source, so the sounds it plays
// next share it.

#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/audio/AudioSource.h"

namespace Brainfair {

class BRFPlaySound : public Engine::Component {
public:
    std::string_view TypeName() const override { return "Brainfair.BRFPlaySound"; }
    LX_CLONEABLE(BRFPlaySound)

    std::shared_ptr<Engine::AudioClip> sound;
    std::string soundSourceTag = "GameController";
    bool playOnStart = true;
    std::array<float, 2> pitchRange{0.9f, 1.1f};

    void PlaySound();

protected:
    void Start() override;
};

}  // namespace Brainfair
