#pragma once
// One node of a scene file, as read (see SceneFile): what to make, where it
// sits in its parent, how it lays out its children, and the children.
// A plain value, so a file read once can be built many times.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/Text.h"

namespace Engine {

// Children placed by a group: one row, one column or a grid of equal cells.
struct SceneLayout {
    enum class Type { Row, Column, Grid };
    Type type = Type::Column;
    Vec2 spacing{};  // a row or column uses x
    RectOffset padding;
    TextAnchor align = TextAnchor::UpperLeft;
    bool controlWidth = true, controlHeight = true;  // row and column
    bool expandWidth = true, expandHeight = true;
    Vec2 cell{100, 100};  // grid
    int columns = 0;      // grid: a fixed count of columns, or else of rows, or else as many as fit
    int rows = 0;
    bool operator==(const SceneLayout&) const = default;
};

// What a node asks of the group it sits in (−1: the node's own size).
struct SceneLayoutElement {
    Vec2 min{-1, -1};
    Vec2 preferred{-1, -1};
    Vec2 flexible{-1, -1};
    bool ignore = false;
};

// How a node is when the screen is wider than tall: its placement, whether
// it shows and how it lays out its children, each as in portrait unless the
// file's "landscape" says otherwise.
struct SceneLandscape {
    Vec2 size{100, 100};
    Vec2 at{};
    std::optional<Vec2> anchorMin, anchorMax;
    RectOffset margins;
    bool active = true;
    std::optional<SceneLayout> layout;
};

struct SceneNode {
    std::string name;
    std::string kind = "box";
    std::string when;  // built only when the builder holds this flag
    bool active = true;

    // Placement, in reference units with y up. Without anchors the node is
    // `size` centred at `at` from its parent's centre. With anchors, an axis
    // whose two anchors meet keeps `size` and sits `at` from that point (its
    // own edge at the parent's edge, its centre at a point inside), pulled in
    // by the margin of the edge it is anchored to; an axis whose anchors
    // differ stretches between them, inset by the margins.
    Vec2 size{100, 100};
    Vec2 at{};
    std::optional<Vec2> anchorMin, anchorMax;
    RectOffset margins;

    // Looks; which of these count depends on the kind.
    std::optional<Color> color;
    std::optional<Image::Shape> shape;
    std::optional<float> radius;
    std::optional<float> ring;
    std::string sprite;   // a picture below the content folder
    std::string text;     // shown as it stands (names, numbers)
    std::string caption;  // a caption key, looked up in the player's language
    int fontSize = 0;     // 0: the kind's own size
    bool bold = false;
    std::optional<TextAnchor> align;
    bool wrap = false;
    std::optional<bool> raycast;
    int sortingOrder = 0;  // canvas

    std::optional<SceneLayout> layout;
    std::optional<SceneLayoutElement> element;
    std::optional<SceneLandscape> landscape;
    std::vector<SceneNode> children;
};

}  // namespace Engine
