/*
 * Reads a word file line by line into a vector that keeps first-seen order and a set that answers
 * lookups and drops repeats.
 */
#include "word/levelgen/WordList.h"

#include <fstream>

namespace Levels {

bool WordList::Load(const std::string& path, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos)
            continue;
        const auto last = line.find_last_not_of(" \t\r");
        // Both ends are inclusive: "  cat\r" has first 2 and last 4, so three characters are kept.
        Add(line.substr(first, last - first + 1));
    }
    return true;
}

void WordList::Add(const std::string& word)
{
    if (set.insert(word).second)
        words.push_back(word);
}

}  // namespace Levels
