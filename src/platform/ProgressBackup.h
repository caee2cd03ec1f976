#pragma once
// The player's progress carried by a backup code (Engine::BackupCode): the
// word game's save, the settings and the quiz's level map, as their files
// hold them. The payload is one JSON object, a member per file whose value
// is that file's JSON as written (null for a file that is not there):
//
//     {"lexiweave":1,"save.json":{…},"settings.json":{…},"levelmap.json":null}
//
// A restore replaces the files and keeps each old one as the newest of its
// numbered copies, "<name>.before-restore", "….1" … "….4", aged as the data
// folder ages the copies of a corrupt file (AtomicFile::KeepCopy).
// Main thread; the files are read and written in the data folder.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/BackupCode.h"

namespace Platform {

class ProgressBackup {
public:
    static constexpr std::array<const char*, 3> kFiles{"save.json", "settings.json", "levelmap.json"};
    static constexpr const char* kKeptSuffix = ".before-restore";
    // The file a backup is saved as (see Engine::ExportedFile).
    static constexpr const char* kFileName = "lexiweave-backup.txt";

    enum class Failure {
        None,
        BadCode,      // the code itself is refused: see `problem`
        NotProgress,  // a good code that does not hold the game's files
        Unreadable,   // a file of the data folder is there but cannot be read
        TooLarge,     // the progress is past the code's size cap
        WriteFailed,  // a file could not be replaced (the old ones were put back)
    };

    struct Made {
        std::string code;
        Failure failure = Failure::None;
        std::string detail;  // the file and the reason, for the log
    };
    // The code of the files as they are on disk now (so the stores that hold
    // them in memory write them out first). A file that does not parse is
    // carried as missing, with a warning: it would be moved aside on loading.
    static Made MakeCode();

    // A code checked all through, with the files it holds; nothing changes.
    struct Checked {
        Failure failure = Failure::None;
        Engine::BackupCode::Problem problem = Engine::BackupCode::Problem::None;
        // Each file of kFiles with its text, or nullopt when it is not there.
        std::vector<std::pair<std::string, std::optional<std::string>>> files;
        bool Ok() const { return failure == Failure::None; }
    };
    static Checked Check(std::string_view code);

    // Replaces the files with those of `checked`, each old one kept as a
    // copy first. All or nothing: when one cannot be written, the files
    // already replaced get their old text back. Whatever holds these files
    // in memory must stop writing before and read them again after.
    static Failure Apply(const Checked& checked, std::string& detail);

    // English, for the log.
    static const char* Describe(Failure failure);
};

}  // namespace Platform
