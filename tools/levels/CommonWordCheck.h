#pragma once

#include "Problem.h"
#include "WordList.h"

#include <string>

namespace Levels {

// The common-word list feeds every board: each entry must be a capitalised
// dictionary word of 3 to 7 letters, spelled with comma-below Ș and Ț, and
// none on the deny-list (lower case) when one is given.
void CheckCommonWords(const WordList& commonWords, const WordList& dictionary, const std::string& file, Problems& problems,
                      const WordList* deny = nullptr);

}  // namespace Levels
