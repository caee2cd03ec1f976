/*
 * Keeps account of playing sounds by time alone: Play notes the clip in a bounded history and
 * gives a channel an id and an end time on the world's unscaled clock. No step frees a channel
 * when its sound ends; IsPlaying and FreeChannel compare its end with the clock instead. A
 * negative end marks a loop, which holds its channel until Stop.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <array>

#include "engine/core/World.h"

namespace Engine {

namespace {
double RealNow() {
    World* w = World::CurrentOrNull();
    return w ? w->Time().unscaledTime : 0;
}
}  // namespace

const AudioDevice::Channel* AudioDevice::FindChannel(int id) const {
    // Id 0 marks an unused channel, so it must not match one.
    if (id <= 0) return nullptr;
    for (const Channel& c : channels_)
        if (c.id == id) return &c;
    return nullptr;
}

// With no channel free, the one-shot ending soonest gives way; null when loops hold them all.
AudioDevice::Channel* AudioDevice::FreeChannel(double now) {
    Channel* soonest = nullptr;
    for (Channel& c : channels_) {
        if (c.id == 0 || (c.end >= 0 && now >= c.end)) return &c;
        if (c.end >= 0 && (!soonest || c.end < soonest->end)) soonest = &c;
    }
    return soonest;
}

void AudioDevice::Record(const AudioClip& clip, float volume, float pitch, bool loop) {
    if (history_.size() < kHistoryLength) {
        if (history_.capacity() < kHistoryLength) history_.reserve(kHistoryLength);
        history_.push_back({clip.Name(), volume, pitch, loop});
        return;
    }
    // Moves the oldest entry to the back, where it is overwritten in place.
    std::rotate(history_.begin(), history_.begin() + 1, history_.end());
    Played& newest = history_.back();
    newest.clip.assign(clip.Name());
    newest.volume = volume;
    newest.pitch = pitch;
    newest.music = loop;
}

int AudioDevice::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    Record(clip, volume, pitch, loop);
    double now = RealNow();
    Channel* channel = FreeChannel(now);
    if (!channel) return -1;
    // At pitch 2 a 3 second clip ends after 1.5 seconds.
    double length = pitch > 0 ? clip.LengthSeconds() / pitch : clip.LengthSeconds();
    *channel = {nextChannel_++, loop ? -1.0 : now + length};
    return channel->id;
}

void AudioDevice::Stop(int channel) {
    if (channel <= 0) return;
    for (Channel& c : channels_)
        if (c.id == channel) c = {};
}

void AudioDevice::SetChannelVolume(int, float) {}

bool AudioDevice::IsPlaying(int channel) const {
    const Channel* c = FindChannel(channel);
    return c && (c->end < 0 || RealNow() < c->end);
}

AudioDevice& AudioDevice::Current() {
    World* world = World::CurrentOrNull();
    if (!world) {
        // Nothing plays without a world; a source stopping as the last world goes lands here.
        static AudioDevice unattached;
        return unattached;
    }
    if (AudioDevice* device = world->Services().Get<AudioDevice>()) return *device;
    return world->Services().Keep<AudioDevice>();
}

}  // namespace Engine
