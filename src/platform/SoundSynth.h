#pragma once
// The game's sounds, made in code so every id has a real, audible clip
// without shipping recordings: short tones with soft attack and decay, glides
// and chimes, and a gentle looping background tune.

#include <cstdint>
#include <vector>

namespace Platform::SoundSynth {

constexpr int SampleRate = 22050;

struct Note {
    float startSeconds;
    float frequency;     // Hz at the start
    float endFrequency;  // Hz at the end (a glide); same as frequency for a plain note
    float seconds;
    float volume;        // 0 … 1
    int harmonics = 1;   // 1: a pure tone; more: a brighter, bell-like tone
};

// Mixes the notes into mono 16-bit samples (soft-clipped).
std::vector<int16_t> Render(const std::vector<Note>& notes, float totalSeconds);

std::vector<int16_t> LetterSelected();
std::vector<int16_t> WordCorrect();
std::vector<int16_t> WordAlreadyFound();
std::vector<int16_t> WordInvalid();
std::vector<int16_t> WordExtra();
std::vector<int16_t> HintUsed();
std::vector<int16_t> CoinsAwarded();
// About 19 seconds that loop seamlessly.
std::vector<int16_t> BackgroundMusic();

}  // namespace Platform::SoundSynth
