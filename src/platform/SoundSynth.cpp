/*
 * Describes each sound as a list of notes and lets Render add them up into samples. Pitches are
 * semitones from A4 turned into hertz by NoteHz, or plain hertz for the glides. The length passed
 * to Render fixes the clip's size: the effects leave a little room after their last note, while
 * the music ends exactly with its last bar.
 */
#include "platform/SoundSynth.h"

#include <cmath>

namespace Platform::SoundSynth {
namespace {
constexpr float kPi = 3.14159265358979f;

// Twelve semitones double the frequency: 0 gives 440 Hz, 3 about 523 and 12 gives 880.
float NoteHz(int semitonesFromA4) { return 440.f * std::pow(2.f, float(semitonesFromA4) / 12.f); }
}  // namespace

std::vector<int16_t> Render(const std::vector<Note>& notes, float totalSeconds) {
    size_t total = size_t(totalSeconds * SampleRate);
    std::vector<float> mix(total, 0.f);
    for (const Note& n : notes) {
        size_t start = size_t(n.startSeconds * SampleRate);
        size_t length = size_t(n.seconds * SampleRate);
        float phase = 0;
        float attack = std::min(0.01f, n.seconds / 4);
        for (size_t i = 0; i < length && start + i < total; ++i) {
            float t = float(i) / SampleRate;
            float k = float(i) / float(length);
            float freq = n.frequency + (n.endFrequency - n.frequency) * k;
            // Summed sample by sample so that a glide has the right pitch throughout. Taking the
            // sine of frequency times time instead would overshoot: a glide from 520 to 1040 Hz
            // would end sounding like 1560.
            phase += 2 * kPi * freq / SampleRate;
            // Rises over at most 10 ms to avoid a click, then decays to zero at the note's end;
            // halfway through it is down to exp(-2) * 0.5, about 0.07.
            float envelope = (t < attack ? t / attack : 1.f) * std::exp(-4.f * k) * (1 - k);
            float v = 0;
            // Overtones weaken with the square of their number: 1, 1/4, 1/9 and so on.
            for (int h = 1; h <= n.harmonics; ++h) v += std::sin(phase * float(h)) / float(h * h);
            mix[start + i] += v * envelope * n.volume;
        }
    }
    std::vector<int16_t> out(total);
    // tanh keeps overlapping notes within -1 to 1, so the product cannot leave the 16-bit range: a
    // mix of 0.5 becomes 13863 and one of 2 becomes 28920.
    for (size_t i = 0; i < total; ++i) out[i] = int16_t(std::tanh(mix[i]) * 30000.f);
    return out;
}

std::vector<int16_t> LetterSelected() { return Render({{0, 880, 900, 0.09f, 0.5f, 2}}, 0.1f); }

std::vector<int16_t> WordCorrect() {
    return Render({{0, NoteHz(3), NoteHz(3), 0.14f, 0.5f, 2},
                   {0.09f, NoteHz(7), NoteHz(7), 0.14f, 0.5f, 2},
                   {0.18f, NoteHz(10), NoteHz(10), 0.3f, 0.55f, 3}},
                  0.5f);
}

std::vector<int16_t> WordAlreadyFound() {
    return Render({{0, NoteHz(-2), NoteHz(-2), 0.12f, 0.45f, 2}, {0.14f, NoteHz(-2), NoteHz(-2), 0.14f, 0.45f, 2}}, 0.3f);
}

std::vector<int16_t> WordInvalid() { return Render({{0, 240, 150, 0.28f, 0.6f, 4}}, 0.3f); }

std::vector<int16_t> WordExtra() {
    return Render({{0, NoteHz(15), NoteHz(15), 0.12f, 0.4f, 3},
                   {0.07f, NoteHz(19), NoteHz(19), 0.12f, 0.4f, 3},
                   {0.14f, NoteHz(22), NoteHz(22), 0.25f, 0.4f, 3}},
                  0.42f);
}

std::vector<int16_t> HintUsed() { return Render({{0, 520, 1040, 0.25f, 0.45f, 2}, {0.2f, NoteHz(15), NoteHz(15), 0.2f, 0.35f, 3}}, 0.45f); }

std::vector<int16_t> CoinsAwarded() {
    return Render({{0, NoteHz(26), NoteHz(26), 0.08f, 0.4f, 3}, {0.06f, NoteHz(31), NoteHz(31), 0.25f, 0.4f, 3}}, 0.32f);
}

std::vector<int16_t> BackgroundMusic() {
    // C – Am – F – G, twice, arpeggiated in eighths over a soft bass, at 100 beats a minute.
    const float beat = 0.6f;
    const int chords[4][3] = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
    const int bass[4] = {-33, -36, -40, -38};
    std::vector<Note> notes;
    float t = 0;
    for (int repeat = 0; repeat < 2; ++repeat)
        for (int c = 0; c < 4; ++c) {
            notes.push_back({t, NoteHz(bass[c]), NoteHz(bass[c]), beat * 4, 0.22f, 2});
            for (int e = 0; e < 8; ++e) {
                // Gives the steps 0 1 2 3 2 1 0 0 for e from 0 to 7. Step 3 is the chord's first
                // note an octave up, so the C chord climbs -9, -5, -2, 3 and comes back down.
                int step = e < 4 ? e : 6 - e + (e == 7 ? 1 : 0);
                int semis = chords[c][step % 3] + (step >= 3 ? 12 : 0);
                notes.push_back({t + float(e) * beat / 2, NoteHz(semis), NoteHz(semis), beat * 0.9f, 0.16f, 2});
            }
            t += beat * 4;
        }
    // t is now 2 * 4 bars of 2.4 seconds, 19.2 in all. Extra length here would be heard as a pause
    // at each loop.
    return Render(notes, t);
}

}  // namespace Platform::SoundSynth
