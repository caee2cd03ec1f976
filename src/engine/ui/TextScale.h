#pragma once
// How much larger than authored a world draws its texts, for players who read
// better with bigger letters: 1 draws every label at its font size, 1.5 half
// as large again. Labels that opt out (Text::SetScalesWithReading(false): the
// letters a board or a wheel sizes to its cells) keep their font size. Each
// world keeps its own factor (1 until set); a change lays the world's screen
// out again, and every label redraws at its new size. Main thread.

namespace Engine::TextScale {

inline constexpr float kMin = 1;
inline constexpr float kMax = 2;

// The current world's factor; 1 without a world.
float Factor();
// Sets the current world's factor, held to [kMin, kMax] (a value outside is
// logged and held to the nearer end). Nothing without a world.
void SetFactor(float factor);

}  // namespace Engine::TextScale
