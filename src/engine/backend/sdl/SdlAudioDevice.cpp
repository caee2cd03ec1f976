#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/backend/sdl/AlsaErrorsMuted.h"
#include "engine/core/Log.h"
#include "engine/io/ContentFolder.h"

namespace Engine {
namespace {

// What a clip carries for this device: its decoded sound, and resampled
// copies for the pitches it has been played at (by pitch in hundredths).
struct ClipChunks {
    Mix_Chunk* base = nullptr;
    bool failed = false;  // decoding failed once: do not retry (and warn) on every play
    std::map<int, Mix_Chunk*> pitched;
    std::vector<std::vector<Uint8>> pitchedBuffers;
    ~ClipChunks() {
        for (auto& [key, chunk] : pitched) Mix_FreeChunk(chunk);  // buffers are ours, freed below
        if (base) Mix_FreeChunk(base);
    }
};

// A mono 16-bit PCM WAV file image of the samples.
std::vector<Uint8> MakeWav(const std::vector<int16_t>& samples, int sampleRate) {
    const Uint32 dataBytes = Uint32(samples.size() * sizeof(int16_t));
    std::vector<Uint8> wav(44 + dataBytes);
    auto put32 = [&](size_t at, Uint32 v) { for (int i = 0; i < 4; ++i) wav[at + size_t(i)] = Uint8(v >> (8 * i)); };
    auto put16 = [&](size_t at, Uint16 v) { wav[at] = Uint8(v); wav[at + 1] = Uint8(v >> 8); };
    std::memcpy(&wav[0], "RIFF", 4);
    put32(4, 36 + dataBytes);
    std::memcpy(&wav[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);  // PCM
    put16(22, 1);  // mono
    put32(24, Uint32(sampleRate));
    put32(28, Uint32(sampleRate) * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&wav[36], "data", 4);
    put32(40, dataBytes);
    for (size_t i = 0; i < samples.size(); ++i) put16(44 + 2 * i, Uint16(samples[i]));
    return wav;
}

}  // namespace

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::TryOpen() {
    AlsaErrorsMuted quiet;  // the one line Open logs says what ALSA would in eight
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        initialisedAudio_ = true;
    }
    return Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

bool SdlAudioDevice::OpenSilently(const std::string& reason, std::string& error) {
    if (initialisedAudio_ || SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    initialisedAudio_ = false;
    // No audio device here: play into SDL's silent driver so the game runs the same.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!TryOpen()) {
        error = "no audio output (" + reason + "), and the silent driver failed too: " + SDL_GetError();
        return false;
    }
    silent_ = true;
    Log::Info("Audio: no sound card found (" + reason + "); the game runs without sound");
    return true;
}

bool SdlAudioDevice::Open(std::string& error) {
    if (Opening()) return FinishOpening(error);
    if (open_) return true;
    if (!TryOpen() && !OpenSilently(SDL_GetError(), error)) return false;
    Opened();
    return true;
}

void SdlAudioDevice::BeginOpening() {
    if (open_ || Opening()) return;
    // The thread only initialises SDL's audio and opens the mixer; the main
    // thread leaves both alone until FinishOpening has joined it.
#ifdef __EMSCRIPTEN__
    // The browser's audio belongs to the page's main thread, which must not
    // wait for another thread either: open it here (it takes no time there).
    opener_ = nullptr;
#else
    opener_ = SDL_CreateThread(
        [](void* self) -> int {
            auto& device = *static_cast<SdlAudioDevice*>(self);
            device.openedOnThread_ = device.TryOpen();
            if (!device.openedOnThread_) device.threadError_ = SDL_GetError();
            return 0;
        },
        "audio-open", this);
#endif
    if (!opener_) {
        // No thread: open here and now instead.
        openedOnThread_ = TryOpen();
        if (!openedOnThread_) threadError_ = SDL_GetError();
        finishedInPlace_ = true;
    }
}

bool SdlAudioDevice::FinishOpening(std::string& error) {
    if (!Opening() && !finishedInPlace_) return Open(error);
    if (opener_) SDL_WaitThread(opener_, nullptr);
    opener_ = nullptr;
    finishedInPlace_ = false;
    // The silent driver is chosen through a hint, which only the main thread sets.
    if (!openedOnThread_ && !OpenSilently(threadError_, error)) {
        kept_.clear();
        return false;
    }
    Opened();
    return true;
}

void SdlAudioDevice::Opened() {
    Mix_AllocateChannels(kChannels);
    open_ = true;
    std::vector<Kept> kept = std::move(kept_);
    kept_.clear();
    startedLate_.reserve(kept.size());
    for (Kept& k : kept) {
        AudioClip& clip = startedLate_.emplace_back(std::move(k.clip));
        if (Mix_Chunk* chunk = ChunkFor(clip, k.pitch)) {
            Mix_PlayChannel(k.channel, chunk, k.loop ? -1 : 0);
            Mix_Volume(k.channel, int(std::lround(std::clamp(k.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        }
    }
}

bool SdlAudioDevice::KeptOn(int channel) const {
    for (const Kept& k : kept_)
        if (k.channel == channel) return true;
    return false;
}

void SdlAudioDevice::Close() {
    if (Opening() || finishedInPlace_) {
        if (opener_) SDL_WaitThread(opener_, nullptr);
        opener_ = nullptr;
        finishedInPlace_ = false;
        if (openedOnThread_) open_ = true;  // opened after all: closed below
        kept_.clear();
    }
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    startedLate_.clear();  // after the mixer has stopped using their sound
    if (initialisedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    initialisedAudio_ = false;
    open_ = false;
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClip& clip, float pitch) {
    // The clip keeps what the device decoded for it, so the sound is decoded
    // once and goes away with the clip.
    auto& slot = const_cast<AudioClip&>(clip).backendData;
    if (!slot) slot = std::make_shared<ClipChunks>();
    auto& chunks = *static_cast<ClipChunks*>(slot.get());
    if (!chunks.base && !chunks.failed) {
        if (!clip.Samples().empty()) {
            std::vector<Uint8> wav = MakeWav(clip.Samples(), clip.SampleRate());
            chunks.base = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
        } else if (auto path = ContentFolder::Resolve(clip.Path()); path && !clip.Path().empty()) {
#ifndef __ANDROID__
            // Opening a FIFO would wait for a writer; only a regular file is a sound file.
            std::error_code ec;
            if (std::filesystem::is_regular_file(*path, ec))
#endif
                chunks.base = Mix_LoadWAV_RW(SDL_RWFromFile(path->string().c_str(), "rb"), 1);
        }
        if (!chunks.base) {
            chunks.failed = true;
            Log::Warning("Audio: cannot play '" + clip.Name() + "': " + Mix_GetError());
        }
    }
    if (!chunks.base) return nullptr;

    int key = int(std::lround(std::clamp(pitch, 0.1f, 4.0f) * 100));
    int channels = 0, frequency = 0;
    Uint16 format = 0;
    if (key == 100 || !Mix_QuerySpec(&frequency, &format, &channels) ||
        format != AUDIO_S16SYS || channels <= 0)
        return chunks.base;  // unpitched, or a device format we do not resample
    if (auto it = chunks.pitched.find(key); it != chunks.pitched.end()) return it->second;

    // Linear resampling of the decoded frames: a higher pitch plays faster and higher.
    const auto* in = reinterpret_cast<const int16_t*>(chunks.base->abuf);
    const size_t inFrames = chunks.base->alen / (sizeof(int16_t) * size_t(channels));
    const double step = key / 100.0;
    const size_t outFrames = std::max<size_t>(1, size_t(double(inFrames) / step));
    std::vector<Uint8> buffer(outFrames * size_t(channels) * sizeof(int16_t));
    auto* out = reinterpret_cast<int16_t*>(buffer.data());
    for (size_t f = 0; f < outFrames; ++f) {
        double at = double(f) * step;
        size_t i = std::min(size_t(at), inFrames ? inFrames - 1 : 0);
        size_t j = std::min(i + 1, inFrames ? inFrames - 1 : 0);
        double t = at - double(i);
        for (int c = 0; c < channels; ++c)
            out[f * size_t(channels) + size_t(c)] = int16_t(std::lround(
                (1 - t) * in[i * size_t(channels) + size_t(c)] + t * in[j * size_t(channels) + size_t(c)]));
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer.data(), Uint32(buffer.size()));
    if (!chunk) return chunks.base;
    chunks.pitchedBuffers.push_back(std::move(buffer));  // the chunk points into it; moving keeps the storage
    chunks.pitched[key] = chunk;
    return chunk;
}

int SdlAudioDevice::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    Record(clip, volume, pitch, loop);
    if (Opening()) {
        // Kept for the output, on the lowest channel no other kept play holds.
        for (int channel = 0; channel < kChannels; ++channel)
            if (!KeptOn(channel)) {
                kept_.push_back({clip, volume, pitch, loop, channel});
                return channel;
            }
        return -1;
    }
    if (!open_) return -1;
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel >= 0) Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    return channel;
}

void SdlAudioDevice::Stop(int channel) {
    if (Opening()) std::erase_if(kept_, [&](const Kept& k) { return k.channel == channel; });
    else if (open_ && channel >= 0 && channel < kChannels) Mix_HaltChannel(channel);
}

void SdlAudioDevice::SetChannelVolume(int channel, float volume) {
    if (Opening()) {
        for (Kept& k : kept_)
            if (k.channel == channel) k.volume = volume;
    } else if (open_ && channel >= 0 && channel < kChannels) {
        Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
}

bool SdlAudioDevice::IsPlaying(int channel) const {
    if (Opening()) return KeptOn(channel);
    return open_ && channel >= 0 && channel < kChannels && Mix_Playing(channel) != 0;
}

}  // namespace Engine
