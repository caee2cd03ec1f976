/*
 * Walks a tree of scene nodes depth first: a maker function creates each object, and the builder
 * methods then add what the node asks for. BuildNode and BuildChildren call each other down the
 * tree, while BuildPart takes over for children that a maker has already made. The first object
 * built is handed down as the root, so every landscape description of one build gathers in a
 * single OrientedLayout. That component copies an object's current state when it is first
 * mentioned, so a node's placement and active state must be set before its landscape is described.
 * Kinds, flags and the caption lookup are only read while building, so they have to be set
 * beforehand.
 */
#include "engine/ui/SceneBuilder.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/OrientedLayout.h"
#include "engine/ui/Placement.h"
#include "engine/ui/SceneFile.h"
#include "engine/ui/Texture.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

namespace {

SceneObject& MakeBox(const SceneNode& node, SceneObject* parent, const std::string&) {
    SceneObject& o = SceneObject::Create(node.name, parent);
    // This centred placement stands only for nodes without anchors; BuildNode places the others
    // again.
    o.Transform().SetCentered(node.size, node.at);
    return o;
}

SceneObject& MakeImage(const SceneNode& node, SceneObject* parent, const std::string& text) {
    SceneObject& o = MakeBox(node, parent, text);
    Image& image = o.AddComponent<Image>();
    if (!node.sprite.empty()) image.SetSprite(ImageResources::Load(node.sprite));
    if (node.color) image.SetColor(*node.color);
    return o;
}

SceneObject& MakeGraphic(const SceneNode& node, SceneObject* parent, const std::string& text) {
    SceneObject& o = MakeBox(node, parent, text);
    Graphic& graphic = o.AddComponent<Graphic>();
    if (node.color) graphic.SetColor(*node.color);
    return o;
}

SceneObject& MakeCanvas(const SceneNode& node, SceneObject* parent, const std::string&) {
    SceneObject& o = SceneObject::Create(node.name, parent);
    o.AddComponent<Canvas>().sortingOrder = node.sortingOrder;
    return o;
}

// Called once for a node's portrait layout and again when its landscape layout differs, so one
// object can carry two groups. Any type other than Grid or Row becomes a vertical group.
LayoutGroup& AddLayoutGroup(SceneObject& o, const SceneLayout& layout) {
    if (layout.type == SceneLayout::Type::Grid) {
        auto& grid = o.AddComponent<GridLayoutGroup>();
        grid.SetCellSize(layout.cell);
        grid.SetSpacing(layout.spacing);
        grid.SetPadding(layout.padding);
        grid.SetChildAlignment(layout.align);
        using Constraint = GridLayoutGroup::Constraint;
        // Columns win when both counts are given: columns 3 and rows 2 make a fixed column count
        // of 3. With both zero the grid is flexible and its constraint count is left alone.
        grid.SetConstraint(layout.columns ? Constraint::FixedColumnCount
                           : layout.rows  ? Constraint::FixedRowCount
                                          : Constraint::Flexible);
        if (layout.columns || layout.rows) grid.SetConstraintCount(layout.columns ? layout.columns : layout.rows);
        return grid;
    }
    HorizontalOrVerticalLayoutGroup& group = layout.type == SceneLayout::Type::Row
                                                 ? static_cast<HorizontalOrVerticalLayoutGroup&>(o.AddComponent<HorizontalLayoutGroup>())
                                                 : o.AddComponent<VerticalLayoutGroup>();
    // Rows and columns both take their gap from spacing.x; spacing.y matters only to a grid.
    group.SetSpacing(layout.spacing.x);
    group.SetPadding(layout.padding);
    group.SetChildAlignment(layout.align);
    group.SetChildControlSize(layout.controlWidth, layout.controlHeight);
    group.SetChildForceExpand(layout.expandWidth, layout.expandHeight);
    return group;
}

// Hands the node's landscape to the screen's OrientedLayout; `portraitGroup`
// is the group the portrait layout gave the object.
void DescribeLandscape(SceneObject& o, const SceneNode& node, LayoutGroup* portraitGroup, SceneObject& root) {
    const SceneLandscape& l = *node.landscape;
    OrientedLayout& turns = OrientedLayout::On(root);
    // The first mention of the object records its present state for both orientations, and this
    // call then replaces the landscape placement. If the screen is already in landscape, the new
    // placement takes effect at once.
    turns.Place(o, Orientation::Landscape,
                l.anchorMin && l.anchorMax ? Placement::Anchored(*l.anchorMin, *l.anchorMax, l.margins, l.size, l.at)
                                           : Placement::Centered(l.size, l.at));
    // Named only when the two orientations differ, because once Show has been called each turn
    // sets the active state and overrides what the game chose.
    if (l.active != node.active) turns.Show(o, Orientation::Landscape, l.active);
    // With equal layouts, or none in either, the portrait group serves both orientations and is
    // never switched.
    if (l.layout == node.layout) return;
    LayoutGroup* landscapeGroup = nullptr;
    if (l.layout) {
        landscapeGroup = &AddLayoutGroup(o, *l.layout);
        landscapeGroup->SetEnabled(false);  // until the screen turns
    }
    turns.UseGroups(o, portraitGroup, landscapeGroup);
}

void AddLayoutElement(SceneObject& o, const SceneLayoutElement& element) {
    auto& e = o.AddComponent<LayoutElement>();
    e.SetMinWidth(element.min.x);
    e.SetMinHeight(element.min.y);
    e.SetPreferredWidth(element.preferred.x);
    e.SetPreferredHeight(element.preferred.y);
    e.SetFlexibleWidth(element.flexible.x);
    e.SetFlexibleHeight(element.flexible.y);
    e.SetIgnoreLayout(element.ignore);
}

}  // namespace

SceneBuilder::SceneBuilder() {
    makers_.reserve(8);
    // The box must stay first, since MakerOf falls back to the front of the list.
    makers_.emplace_back("box", MakeBox);
    makers_.emplace_back("image", MakeImage);
    makers_.emplace_back("graphic", MakeGraphic);
    makers_.emplace_back("canvas", MakeCanvas);
}

void SceneBuilder::SetKind(const std::string& kind, Maker maker) {
    // Replacing a known kind in place keeps its position, so a game's own "box" also becomes the
    // fallback for unknown kinds.
    for (auto& [name, known] : makers_)
        if (name == kind) return void(known = std::move(maker));
    makers_.emplace_back(kind, std::move(maker));
}

bool SceneBuilder::Holds(std::string_view flag) const {
    for (const std::string& held : flags_)
        if (held == flag) return true;
    return false;
}

// The reference points into makers_, so it holds only until SetKind changes the list.
const SceneBuilder::Maker& SceneBuilder::MakerOf(const SceneNode& node) const {
    for (const auto& [name, maker] : makers_)
        if (name == node.kind) return maker;
    Log::Warning("scene: node \"" + Log::Echo(node.name) + "\" is of the unknown kind \"" + Log::Echo(node.kind) +
                 "\"; built as a box");
    return makers_.front().second;  // the box
}

void SceneBuilder::Place(RectTransform& transform, const SceneNode& node) {
    if (!node.anchorMin || !node.anchorMax) return transform.SetCentered(node.size, node.at);
    Placement::Anchored(*node.anchorMin, *node.anchorMax, node.margins, node.size, node.at).ApplyTo(transform);
}

std::string SceneBuilder::TextOf(const SceneNode& node) const {
    if (node.caption.empty()) return node.text;
    // A caption key takes precedence over the node's plain text. Without a lookup the key itself
    // is shown.
    if (captions_) return captions_(node.caption);
    Log::Warning("scene: no caption lookup for \"" + Log::Echo(node.caption) + "\"");
    return node.caption;
}

SceneObject& SceneBuilder::BuildNode(const SceneNode& node, SceneObject* parent, SceneObject* root) const {
    SceneObject& o = MakerOf(node)(node, parent, TextOf(node));
    if (!root) root = &o;
    // Without anchors the object keeps whatever placement its maker gave it, which matters for
    // makers that size their own objects.
    if (node.anchorMin) Place(o.Transform(), node);
    if (node.raycast)
        if (Graphic* graphic = o.GetComponent<Graphic>()) graphic->SetRaycastTarget(*node.raycast);
    LayoutGroup* group = node.layout ? &AddLayoutGroup(o, *node.layout) : nullptr;
    if (node.element) AddLayoutElement(o, *node.element);
    // Built hidden: its children wake when it is first shown.
    if (!node.active) o.SetActive(false);
    // The group is passed along so that OrientedLayout can switch it off when the landscape uses
    // another one.
    if (node.landscape) DescribeLandscape(o, node, group, *root);
    BuildChildren(node, o, *root);
    return o;
}

void SceneBuilder::BuildChildren(const SceneNode& node, SceneObject& into, SceneObject& root) const {
    for (const SceneNode& child : node.children) {
        // Skips the whole subtree, and covers parts as well. The root node's own flag is not
        // tested, as it does not pass through here.
        if (!child.when.empty() && !Holds(child.when)) continue;
        if (child.kind == "part") BuildPart(child, into, root);
        else BuildNode(child, &into, &root);
    }
}

void SceneBuilder::BuildPart(const SceneNode& node, SceneObject& parent, SceneObject& root) const {
    SceneObject* part = parent.Find(node.name);
    if (!part) {
        Log::Warning("scene: \"" + Log::Echo(parent.Name()) + "\" makes no part \"" + Log::Echo(node.name) + "\"");
        return;
    }
    Place(part->Transform(), node);
    // No portrait group is added to a part, so a landscape group given here is on only while the
    // screen is sideways.
    if (node.landscape) DescribeLandscape(*part, node, nullptr, root);
    BuildChildren(node, *part, root);
}

SceneObject& SceneBuilder::Build(const SceneNode& root, SceneObject* parent) const {
    return BuildNode(root, parent, nullptr);
}

SceneObject& SceneBuilder::BuildFile(const std::string& path, const std::string& fallbackName,
                                     SceneObject* parent) const {
    // The shared pointer keeps the node tree alive until Build returns.
    if (std::shared_ptr<const SceneNode> root = SceneFile::Load(path)) return Build(*root, parent);
    Log::Warning("scene: " + Log::Echo(path) + " gives an empty screen");
    SceneNode empty;
    empty.name = fallbackName;
    empty.kind = parent ? "box" : "canvas";
    // Both anchors are needed, as Place centres a node that lacks either. Running from 0 to 1 on
    // each axis, they stretch the box over its parent.
    if (parent) empty.anchorMin = Vec2{0, 0}, empty.anchorMax = Vec2{1, 1};
    return Build(empty, parent);
}

}  // namespace Engine
