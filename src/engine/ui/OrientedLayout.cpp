#include "engine/ui/OrientedLayout.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SafeArea.h"

namespace Engine {

OrientedLayout& OrientedLayout::On(SceneObject& root) {
    if (auto* found = root.GetComponent<OrientedLayout>()) return *found;
    return root.AddComponent<OrientedLayout>();
}

void OrientedLayout::OnEnable() {
    listed_.Join(*this, Owner().GetWorld());
    Apply(OrientationOf(Owner().GetWorld().ScreenSize()));
}

OrientedLayout::Entry& OrientedLayout::EntryOf(SceneObject& object) {
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.object == &object; });
    if (found != entries_.end()) return *found;
    // Both orientations start as the object is now, its safe area's insets left out.
    SafeArea* area = object.GetComponent<SafeArea>();
    if (area) area->Lift();
    const Look now{Placement::Of(object.Transform()), object.ActiveSelf(), {}};
    if (area) area->UpdatePlacement();
    // Objects gone since are dropped here, so the list does not grow with
    // a screen that rebuilds its parts.
    std::erase_if(entries_, [](const Entry& e) { return !e.object; });
    return entries_.emplace_back(Entry{&object, {now, now}});
}

void OrientedLayout::Changed(Entry& entry) {
    if (applied_) Put(entry, *applied_);
}

void OrientedLayout::Place(SceneObject& object, Orientation orientation, const Placement& placement) {
    Entry& entry = EntryOf(object);
    entry.looks[size_t(orientation)].placement = placement;
    Changed(entry);
}

void OrientedLayout::Show(SceneObject& object, Orientation orientation, bool active) {
    Entry& entry = EntryOf(object);
    entry.looks[size_t(orientation)].active = active;
    entry.shows = true;
    Changed(entry);
}

void OrientedLayout::UseGroups(SceneObject& object, LayoutGroup* portrait, LayoutGroup* landscape) {
    Entry& entry = EntryOf(object);
    entry.looks[size_t(Orientation::Portrait)].group = portrait;
    entry.looks[size_t(Orientation::Landscape)].group = landscape;
    entry.groups = true;
    Changed(entry);
}

void OrientedLayout::Put(Entry& entry, Orientation orientation) {
    SceneObject* object = entry.object.Get();
    if (!object) return;
    const Look& look = entry.looks[size_t(orientation)];
    SafeArea* area = object->GetComponent<SafeArea>();
    if (area) area->Lift();
    look.placement.ApplyTo(object->Transform());
    if (area) area->UpdatePlacement();
    if (entry.groups) {
        // The other orientation's group first, so only one is ever on.
        const Look& other = entry.looks[1 - size_t(orientation)];
        if (LayoutGroup* off = other.group.Get(); off && off != look.group.Get()) off->SetEnabled(false);
        if (LayoutGroup* on = look.group.Get()) on->SetEnabled(true);
    }
    if (entry.shows && object->ActiveSelf() != look.active) object->SetActive(look.active);
}

void OrientedLayout::Apply(Orientation orientation) {
    if (applied_ == orientation) return;
    applied_ = orientation;
    // By index: showing an object may wake components that describe more.
    for (size_t i = 0; i < entries_.size(); ++i) Put(entries_[i], orientation);
    Owner().GetWorld().MarkLayoutDirty();
}

void OrientedLayout::RemapReferences(const CloneMap& map) {
    for (Entry& entry : entries_) {
        RemapHandle(entry.object, map);
        for (Look& look : entry.looks) RemapHandle(look.group, map);
        if (applied_) Put(entry, *applied_);  // enabled before its references were its own
    }
}

}  // namespace Engine
