#pragma once
// How a level lays out its words: crossing on a grid board, or one word a
// row in a list. The level file's "levelType" gives it (0 or 1); a word of
// the level reads its board fields only on a grid.

namespace Lexiweave {

enum class LevelType { Grid = 0, List = 1 };

}  // namespace Lexiweave
