#pragma once

#include "Level.h"

#include <optional>
#include <string>

namespace Levels {

// Reads a level file's text. Missing keys read as the game reads them ("", 0,
// false, no elements); a value of the wrong JSON type or text that is not
// JSON at all answers none with the reason in `error`, because the checker
// must report what the game would silently misread.
std::optional<Level> ParseLevel(const std::string& text, std::string& error);

// Writes a level in the game's key order; Grid-only keys are left out of
// List levels.
std::string WriteLevel(const Level& level);

}  // namespace Levels
