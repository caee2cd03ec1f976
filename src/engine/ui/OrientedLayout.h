#pragma once
// A screen's second layout, for the other way the phone is held. Put on a
// screen's root object, it keeps, for each object of the screen that changes
// when the screen turns, how that object is in portrait and in landscape:
// where it sits (a Placement), whether it shows, and which of its layout
// groups places its children (the other is switched off). When the
// orientation changes (the layout pass tells it, and it looks for itself when
// it is enabled) it puts each object as the new orientation says. The
// objects stay the same, so whatever the screen holds (a level half played,
// a list scrolled) survives the turn.
//
// An object's other orientation starts as it is when first mentioned, so
// describe the landscape right after building the screen, while the objects
// sit where their portrait layout put them:
//
//     auto& turns = OrientedLayout::On(root);
//     turns.Place(cards, Orientation::Landscape, Placement::Anchored(...));
//     turns.Show(banner, Orientation::Landscape, false);
//
// An object under a SafeArea keeps it: the area insets the placement anew.

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Placement.h"

namespace Engine {

class LayoutGroup;

class OrientedLayout : public Component {
public:
    OrientedLayout() = default;
    // A copy (a cloned screen) has applied nothing yet.
    OrientedLayout(const OrientedLayout& other) : Component(other), entries_(other.entries_) {}
    std::string_view TypeName() const override { return "OrientedLayout"; }
    LX_CLONEABLE(OrientedLayout)
    void RemapReferences(const CloneMap& map) override;

    // The one on `root`, added when it has none.
    static OrientedLayout& On(SceneObject& root);

    // In `orientation`, `object` sits at `placement`.
    void Place(SceneObject& object, Orientation orientation, const Placement& placement);
    // In `orientation`, `object` shows or is hidden. An object never named
    // here keeps showing or hidden as the game has it when the screen turns
    // (a veil, an offer the game shows when it has one).
    void Show(SceneObject& object, Orientation orientation, bool active);
    // `object` lays its children out by `portrait` held upright and by
    // `landscape` held sideways (either may be null: no group then).
    void UseGroups(SceneObject& object, LayoutGroup* portrait, LayoutGroup* landscape);

    // Puts every object as `orientation` says, unless that is done already.
    void Apply(Orientation orientation);
    // The orientation last applied; none before the first.
    std::optional<Orientation> Applied() const { return applied_; }

protected:
    void OnEnable() override;
    void OnDisable() override { listed_.Leave(); }

private:
    struct Look {
        Placement placement;
        bool active = true;
        Handle<LayoutGroup> group;
    };
    struct Entry {
        Handle<SceneObject> object;
        std::array<Look, 2> looks;  // by Orientation
        bool groups = false;        // the looks name the object's groups
        bool shows = false;         // the looks say whether it shows; else that is the game's to say
    };
    Entry& EntryOf(SceneObject& object);
    void Changed(Entry& entry);
    static void Put(Entry& entry, Orientation orientation);

    ComponentListEntry<OrientedLayout> listed_;
    std::vector<Entry> entries_;
    std::optional<Orientation> applied_;
};

}  // namespace Engine
