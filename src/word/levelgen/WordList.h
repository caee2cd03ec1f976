#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace Levels {

// A word list read from a text file, one word per line; blank lines and
// surrounding white space are ignored. Words are kept exactly as written, so
// callers compare in the list's own case.
class WordList {
public:
    // Answers false, with a reason in `error`, when the file cannot be read.
    bool Load(const std::string& path, std::string& error);
    void Add(const std::string& word);

    bool Contains(const std::string& word) const { return set.contains(word); }
    const std::vector<std::string>& Words() const { return words; }
    bool Empty() const { return words.empty(); }

private:
    std::vector<std::string> words;
    std::unordered_set<std::string> set;
};

}  // namespace Levels
