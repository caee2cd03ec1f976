#pragma once

#include <string>

namespace Brainfair {

// A score, bonus or lives count as the player reads it: whole values without
// decimals ("13"), others in the shortest form that reads back the same ("12.5").
std::string NumberText(float value);

}  // namespace Brainfair
