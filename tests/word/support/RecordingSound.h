#pragma once
// A sound service that records the ids it is asked to play, registered as
// the one instance while alive.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/SoundService.h"
#include "support/RegisteredService.h"

namespace TestSupport {

class RecordingSound : public Platform::SoundService {
public:
    TestSupport::RegisteredService<Platform::SoundService> registration{this};

    void Play(const std::string& soundId) override { played.push_back(soundId); }
    void SetSoundTypeOn(Platform::SoundType type, bool on) override { (type == Platform::SoundType::Music ? music : effects) = on; }
    bool IsSoundTypeOn(Platform::SoundType type) const override { return type == Platform::SoundType::Music ? music : effects; }
    int Count(const std::string& id) const { return int(std::count(played.begin(), played.end(), id)); }

    std::vector<std::string> played;
    bool music = true;
    bool effects = true;
};

}  // namespace TestSupport
