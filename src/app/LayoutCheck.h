#pragma once
// Checks of a screen as a player on a phone meets it, for any screen size:
// the picture reaches every edge (no edge row or column is left in the clear
// colour, as letterbox bars are), and every control and every text on show
// stays on the screen, clear of the others, big enough to touch (132
// reference units: 44 CSS px on a 360-px-wide phone) and to read (a font of
// 36 reference units: 12 CSS px there). Texts are measured by the glyphs they
// draw, controls by their face; a text inside a control, or a control inside
// another, is part of it (and a caption laid out on a control's face must
// draw within it), and a control covering the whole screen (a veil
// that takes the touches behind a popup) is a backdrop, not a control: what
// it covers is the screen below, checked on its own, and overlaps nothing
// drawn over it.
//
// `./play --check-layout` runs these on the last frame of a windowless run.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class World;
}

namespace Lexiweave::App::LayoutCheck {

inline constexpr float kMinControl = 132;  // reference units
inline constexpr float kMinFont = 36;      // reference units

// One problem a line, e.g. "the top row is a bar of the clear colour".
std::vector<std::string> EdgeBars(int width, int height, const std::function<uint32_t(int x, int y)>& pixel,
                                  uint32_t clearColor);
// The controls and texts of the world's current frame (after a draw list was built).
std::vector<std::string> Problems(Engine::World& world);

}  // namespace Lexiweave::App::LayoutCheck
