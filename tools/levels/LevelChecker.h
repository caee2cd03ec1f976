#pragma once

#include "Level.h"
#include "Problem.h"
#include "WordList.h"

#include <map>
#include <optional>
#include <string>

namespace Levels {

// Limits the shipped boards keep so that cells stay readable on the board.
struct BoardLimits {
    int maxRows = 8;
    int maxCols = 8;
    int maxListWords = 12;
};

// Checks what level authors must keep and the game relies on: distinct words
// spelled from the wheel, Grid words inside the board and agreeing where they
// cross, every word a common word found in the dictionary, and none on the
// deny-list.
class LevelChecker {
public:
    // `dictionary` holds lower-case forms, `commonWords` upper-case ones.
    LevelChecker(const WordList& dictionary, const WordList& commonWords, BoardLimits limits = {});

    void Check(const Level& level, const std::string& file, Problems& problems) const;

    // Reads and checks one level file; answers its id ("" when unreadable).
    std::string CheckFile(const std::string& path, const std::string& name, Problems& problems) const;
    // The same, answering the level read (none when unreadable).
    std::optional<Level> ReadAndCheckFile(const std::string& path, const std::string& name, Problems& problems) const;

    // Words never to be board words (lower case): vulgar words, slurs and
    // insults. The list must outlive the checker.
    void SetDenyList(const WordList& denied) { deny = &denied; }

    // Checks several level files and that no two of them share an id.
    void CheckFiles(const std::vector<std::string>& paths, Problems& problems) const;

    // Records `id` as coming from `file`; reports it when another file
    // already took it.
    static void CheckUniqueId(const std::string& id, const std::string& file,
                              std::map<std::string, std::string>& seen, Problems& problems);

private:
    void CheckWords(const Level& level, const std::string& file, Problems& problems) const;
    void CheckBoard(const Level& level, const std::string& file, Problems& problems) const;

    const WordList& dictionary;
    const WordList& commonWords;
    const WordList* deny = nullptr;
    BoardLimits limits;
};

}  // namespace Levels
