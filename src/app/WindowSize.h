#pragma once
// The size the desktop window opens at, in window points: the size asked for
// on the command line; else the size the player last left it at, while that
// still fits the screen's usable area; else a 9:16 window as tall as 90% of
// that area (never taller than 960 points, the size at which the reference
// layout is drawn at half scale). The size a window ends at is kept in the
// settings for the next start.

#include <optional>

namespace Lexiweave::App::WindowSize {

struct Size {
    int width = 0, height = 0;
    constexpr bool operator==(const Size&) const = default;
};

inline constexpr Size kFallback{540, 960};  // when the screen's usable area is unknown
inline constexpr float kMostOfTheHeight = 0.9f;

// `usable`: the screen's usable area (without task bars), when known.
Size Choose(std::optional<Size> asked, std::optional<Size> remembered, std::optional<Size> usable);

// The size kept in the settings, if one was kept and it is a size.
std::optional<Size> Remembered();
void Remember(Size size);

}  // namespace Lexiweave::App::WindowSize
