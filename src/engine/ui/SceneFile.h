#pragma once
// Screens described as data: a scene file is a JSON object for the root node,
// each node holding its children in order. The format is described in
// content/scenes/README.md.
//
// Reading is forgiving where it can be and never fails by halves: a text that
// is not JSON, or whose root is not an object, is refused with one log line
// naming the file and where it stops. Within a good file, a value of the wrong
// kind, an unknown key, a node past the depth or count limit is logged with
// the node's path and left out, and the rest of the file still counts.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/SceneNode.h"

namespace Engine {

class SceneFile {
public:
    // The root node of `text`; `where` names the file in log lines.
    static std::optional<SceneNode> Parse(std::string_view text, std::string_view where);
    // Reads and parses the content file `path` ("scenes/hub.json"); nullopt,
    // logged, when it is missing, unreadable or refused.
    static std::optional<SceneNode> Read(const std::string& path);
    // The same, read once: shipped content does not change while the game
    // runs, so the nodes read are kept (until the content folder is set
    // again) and a screen built again pays only for its objects. A file that
    // could not be read is tried again next time.
    static std::shared_ptr<const SceneNode> Load(const std::string& path);

    static constexpr int kMaxDepth = 32;
    static constexpr int kMaxNodes = 4096;
    static constexpr std::size_t kMaxBytes = std::size_t(1) << 20;
    static constexpr float kMaxUnits = 100000;  // the largest size or offset taken
};

}  // namespace Engine
