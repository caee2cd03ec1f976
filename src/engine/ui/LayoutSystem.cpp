#include "engine/ui/LayoutSystem.h"

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/OrientedLayout.h"
#include "engine/ui/SafeArea.h"

namespace Engine {

void LayoutSystem::Run() {
    if (world_.ScreenSize() != placedForScreen_ || world_.SafeAreaInsets() != placedForInsets_) PlaceRootCanvases();
    if (world_.ConsumeLayoutDirty()) LayOut();
}

void LayoutSystem::PlaceRootCanvases() {
    placedForScreen_ = world_.ScreenSize();
    placedForInsets_ = world_.SafeAreaInsets();
    roots_.clear();
    world_.GetRootObjects(roots_);
    for (SceneObject* root : roots_)
        if (auto* canvas = root->GetComponent<Canvas>()) canvas->UpdatePlacement();
    // A resize across the square turns the screens; a copy of the list, as
    // turning may show objects whose own screens join it.
    const Orientation orientation = OrientationOf(placedForScreen_);
    turning_ = world_.ComponentList<OrientedLayout>();
    for (OrientedLayout* layout : turning_) layout->Apply(orientation);
    for (SafeArea* area : world_.ComponentList<SafeArea>()) area->UpdatePlacement();
}

void LayoutSystem::LayOut() {
    entries_.clear();
    for (LayoutController* c : world_.ComponentList<LayoutController>()) {
        if (!c->IsActiveAndEnabled()) continue;
        int depth = 0;
        for (SceneObject* p = c->Owner().Parent(); p; p = p->Parent()) ++depth;
        entries_.push_back({c, depth});
    }
    ++passCount_;
    if (!entries_.empty()) {
        // A total order: parents before children (depth), then by object, so
        // every controller of one object sits together, and on one object
        // fitters before groups. Controllers at one depth on different
        // objects lay out disjoint subtrees, so which object comes first
        // does not change the result. Insertion sort: allocation-free on a
        // short list that is mostly in order already.
        auto before = [](const Entry& a, const Entry& b) {
            if (a.depth != b.depth) return a.depth < b.depth;
            const SceneObject* ownerA = &a.controller->Owner();
            const SceneObject* ownerB = &b.controller->Owner();
            if (ownerA != ownerB) return std::less<const SceneObject*>()(ownerA, ownerB);
            return a.controller->OrderOnObject() < b.controller->OrderOnObject();
        };
        for (size_t i = 1; i < entries_.size(); ++i)
            for (size_t j = i; j > 0 && before(entries_[j], entries_[j - 1]); --j) std::swap(entries_[j], entries_[j - 1]);

        for (int axis = 0; axis < 2; ++axis) {
            for (size_t i = entries_.size(); i-- > 0;) {
                LayoutController& c = *entries_[i].controller;
                world_.SafeCall(c, "CalculateLayoutInput", [&] { c.CalculateLayoutInput(axis); });
            }
            for (Entry& e : entries_) {
                LayoutController& c = *e.controller;
                world_.SafeCall(c, "SetLayout", [&] { c.SetLayout(axis); });
            }
        }
    }
    // What the pass moved is laid out already.
    world_.ConsumeLayoutDirty();
}

}  // namespace Engine
