#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <array>

#include "engine/core/World.h"

namespace Engine {

namespace {
// The recording device's idea of what is playing, in a fixed set of
// channels as a mixer has: each with the id it was given and when it ends
// (real seconds of the current world; a negative end loops until stopped).
// A finished one-shot frees its channel for the next, so playing sounds for
// a whole session takes no memory beyond these.
struct RecordingState {
    struct Channel {
        int id = 0;  // 0: free
        double end = 0;
    };
    std::array<Channel, 64> channels{};
    int nextChannel = 1;

    Channel* Find(int id) {
        if (id <= 0) return nullptr;
        for (Channel& c : channels)
            if (c.id == id) return &c;
        return nullptr;
    }
    // A free or finished channel; failing that, the one-shot that ends first; null when all loop.
    Channel* Free(double now) {
        Channel* soonest = nullptr;
        for (Channel& c : channels) {
            if (c.id == 0 || (c.end >= 0 && now >= c.end)) return &c;
            if (c.end >= 0 && (!soonest || c.end < soonest->end)) soonest = &c;
        }
        return soonest;
    }
};
RecordingState& Recording() {
    static RecordingState state;
    return state;
}
double RealNow() {
    World* w = World::CurrentOrNull();
    return w ? w->Time().unscaledTime : 0;
}
AudioDevice& DefaultDevice() {
    static AudioDevice device;
    return device;
}
AudioDevice* gCurrent = nullptr;
}  // namespace

void AudioDevice::Record(const AudioClip& clip, float volume, float pitch, bool loop) {
    if (history_.size() < kHistoryLength) {
        if (history_.capacity() < kHistoryLength) history_.reserve(kHistoryLength);
        history_.push_back({clip.Name(), volume, pitch, loop});
        return;
    }
    std::rotate(history_.begin(), history_.begin() + 1, history_.end());
    Played& newest = history_.back();
    newest.clip.assign(clip.Name());
    newest.volume = volume;
    newest.pitch = pitch;
    newest.music = loop;
}

int AudioDevice::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    Record(clip, volume, pitch, loop);
    RecordingState& s = Recording();
    double now = RealNow();
    RecordingState::Channel* channel = s.Free(now);
    if (!channel) return -1;
    double length = pitch > 0 ? clip.LengthSeconds() / pitch : clip.LengthSeconds();
    *channel = {s.nextChannel++, loop ? -1.0 : now + length};
    return channel->id;
}

void AudioDevice::Stop(int channel) {
    if (RecordingState::Channel* c = Recording().Find(channel)) *c = {};
}

void AudioDevice::SetChannelVolume(int, float) {}

bool AudioDevice::IsPlaying(int channel) const {
    const RecordingState::Channel* c = Recording().Find(channel);
    return c && (c->end < 0 || RealNow() < c->end);
}

AudioDevice& AudioDevice::Current() { return gCurrent ? *gCurrent : DefaultDevice(); }

void AudioDevice::SetCurrent(AudioDevice* device) { gCurrent = device; }

}  // namespace Engine
