#pragma once
// A file the player keeps outside the game's own files, such as a backup.
// On the desktop it is written into the data folder, where the player (or a
// later run) finds it again by name; in the browser it is offered as a
// download, and the page cannot read it back.

#include <optional>
#include <string>

namespace Engine {

class ExportedFile {
public:
    struct Saved {
        bool ok = false;
        bool downloaded = false;  // the browser's download, not a path of ours
        std::string where;        // the full path on the desktop, the file's name in the browser
    };
    static Saved Save(const std::string& name, const std::string& text);

    // Whether Read can find a saved file again.
    static bool CanReadBack();
    // The file saved under `name`, when there is one and it reads.
    static std::optional<std::string> Read(const std::string& name);
};

}  // namespace Engine
