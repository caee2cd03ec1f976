#pragma once
// Builds scene objects from scene-file nodes (see SceneFile).
//
// Each node's kind names a maker, which creates the node's object under its
// parent with its looks (a shape, a label, a button …); the builder then
// places it by its anchors and margins, gives it its layout group and layout
// element, sets it inactive if the node says so, hands what it changes in
// landscape to the OrientedLayout on the built root, and builds its children
// in order. A child of kind "part" is not made: it names a child the parent's
// kind made itself (a button's "Caption"), which it places anew.
//
// The engine's own kinds are "box" (a bare rectangle), "image" (a picture or
// a plain tint), "graphic" (a solid rectangle that takes touches) and
// "canvas" (a root drawn at its sortingOrder); a game adds its widgets with
// SetKind. An unknown kind is logged and built as a box, so its children
// still appear.
//
// Captions are looked up by key in the player's language through the lookup
// the game sets; a node whose "when" names a flag the builder does not hold
// is left out with its children. Code reaches the built nodes by name with
// SceneObject::Find or SceneLookup.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/SceneNode.h"

namespace Engine {

class SceneBuilder {
public:
    // Creates the node's object under `parent` (null: a scene root) with its
    // looks, `text` being its caption or text; may add children of its own.
    using Maker = std::function<SceneObject&(const SceneNode& node, SceneObject* parent, const std::string& text)>;
    using CaptionLookup = std::function<std::string(std::string_view key)>;

    SceneBuilder();

    void SetKind(const std::string& kind, Maker maker);
    void SetCaptions(CaptionLookup lookup) { captions_ = std::move(lookup); }
    void Hold(std::string flag) { flags_.push_back(std::move(flag)); }
    bool Holds(std::string_view flag) const;

    SceneObject& Build(const SceneNode& root, SceneObject* parent = nullptr) const;
    // The scene of the content file `path`. A file that is missing or refused
    // is logged (by SceneFile) and gives an empty canvas named `fallbackName`
    // (under a parent, an empty box filling it), so the screen's code finds no
    // nodes but the game goes on.
    SceneObject& BuildFile(const std::string& path, const std::string& fallbackName = "Canvas",
                           SceneObject* parent = nullptr) const;

    // Places `transform` as the node's placement says (see SceneNode).
    static void Place(RectTransform& transform, const SceneNode& node);

private:
    // `root` is the object Build makes first (null while making it): the
    // screen's OrientedLayout, for nodes with a landscape, goes on it.
    SceneObject& BuildNode(const SceneNode& node, SceneObject* parent, SceneObject* root) const;
    void BuildChildren(const SceneNode& node, SceneObject& into, SceneObject& root) const;
    void BuildPart(const SceneNode& node, SceneObject& parent, SceneObject& root) const;
    std::string TextOf(const SceneNode& node) const;

    const Maker& MakerOf(const SceneNode& node) const;

    // A few of each: a list is quicker to make and search than a table.
    std::vector<std::pair<std::string, Maker>> makers_;
    CaptionLookup captions_;
    std::vector<std::string> flags_;
};

}  // namespace Engine
