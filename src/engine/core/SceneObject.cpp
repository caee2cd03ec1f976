/*
 * Builds, moves, copies and switches the nodes of the scene tree. Two links hold it together and
 * have to change as one: children_ owns a node and parent_ points back. activeInHierarchy_ caches
 * whether a node and its ancestors are on; SetActive, SetParent and Clone hand changes of it to
 * PropagateActivation, which sends the component hooks on the way down. Create, SetParent,
 * SetSiblingIndex and Clone also notify the parent's components and mark the layout dirty.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children and components die with their owner; no hooks run here (the
    // world has already sent OnDisable and OnDestroy).
    children_.clear();
    components_.clear();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    World& world = parent ? parent->GetWorld() : World::Current();
    if (!parent) parent = &world.ActiveSceneRoot();
    auto object = std::unique_ptr<SceneObject>(new SceneObject(world, std::move(name)));
    SceneObject& ref = *object;
    ref.parent_ = parent;
    // Copied straight from the parent without PropagateActivation: the object has no components
    // yet, so no hook is due. Under an inactive parent, components added later wait for the first
    // activation.
    ref.activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(object));
    parent->NotifyChildrenChanged();
    world.MarkLayoutDirty();
    return ref;
}

SceneObject* SceneObject::Parent() const { return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr; }

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    bool now = parentActive && active;
    // Hooks run only when the combined state changes. Switching an object on under an inactive
    // parent sets activeSelf_ to true, but now stays false, so nothing is called until the parent
    // comes on.
    if (now != activeInHierarchy_) PropagateActivation(now);
    world_->MarkLayoutDirty();
}

void SceneObject::ActivateComponent(Component& c) {
    if (!c.awoken_) {
        // Set before the call, so that an activation started from within Awake does not run Awake
        // a second time.
        c.awoken_ = true;
        world_->SafeCall(c, "Awake", [&] { c.Awake(); });
    }
    // Tested after Awake, which may itself have disabled the component, switched the object off or
    // destroyed it.
    if (c.enabled_ && !c.onEnableCalled_ && activeInHierarchy_ && !c.IsPendingDestroy()) {
        // onEnableCalled_ pairs the hooks: OnDisable is sent only while it is set. Setting it
        // before OnEnable means that an object switched off inside OnEnable still gets its
        // OnDisable.
        c.onEnableCalled_ = true;
        world_->RegisterActive(c);
        world_->SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
    }
}

void SceneObject::PropagateActivation(bool active) {
    activeInHierarchy_ = active;
    // Indexed, with the size read again on each pass, because a hook may add components and an
    // iterator would not survive the vector growing. A component that Attach has already activated
    // is skipped by its own flags.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (active) {
            if (!activeInHierarchy_) break;  // a hook switched us off again
            ActivateComponent(c);
        } else if (c.onEnableCalled_) {
            // Cleared before the hook, so a nested switch-off cannot send OnDisable twice.
            c.onEnableCalled_ = false;
            world_->UnregisterActive(c);
            world_->StopAllRoutines(c);
            world_->SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
        }
    }
    // Children switch on first to last and off last to first: what joined
    // the world's lists last leaves them first, each in O(1) however long
    // they are (a list of 100,000 entries switched off or destroyed).
    for (size_t k = 0; k < children_.size(); ++k) {
        SceneObject& child = *children_[active ? k : children_.size() - 1 - k];
        // Uses the current flag instead of the argument: if a hook switched this object off
        // halfway, the remaining children are not switched on. A child that is off by its own flag
        // already has the right state, and its whole subtree is skipped.
        bool childNow = activeInHierarchy_ && child.activeSelf_;
        if (child.activeInHierarchy_ != childNow) child.PropagateActivation(childNow);
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner is set and the component stored before any hook runs, so Awake can already reach
    // its object and be found by GetComponent. On an inactive object, Awake waits until the object
    // is first activated.
    c.owner_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) ActivateComponent(c);
}

int SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return int(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    int current = SiblingIndex();
    // Out-of-range values are clamped, which is how the huge index from SetAsLastSibling comes to
    // mean the last place.
    index = std::clamp(index, 0, int(siblings.size()) - 1);
    if (index == current) return;
    auto self = std::move(siblings[size_t(current)]);
    siblings.erase(siblings.begin() + current);
    // The index counts places after the removal, so it is also the final index. Moving A to 2 in A
    // B C D leaves B C D after the erase and gives B C A D.
    siblings.insert(siblings.begin() + index, std::move(self));
    parent_->NotifyChildrenChanged();
    world_->MarkLayoutDirty();
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

namespace {
// Splits a world matrix (rotation and scale, no skew) into its parts.
void Decompose(const Matrix2D& m, Vec2& position, float& rotation, Vec2& scale) {
    position = {m.tx, m.ty};
    scale.x = std::sqrt(m.a * m.a + m.b * m.b);
    // The sign of the determinant goes into scale.y, as scale.x is a length and cannot be
    // negative. A horizontal flip (a = -1, d = 1) thus comes out as scale 1, -1 with a rotation of
    // 180 degrees, which is the same matrix.
    float det = m.a * m.d - m.b * m.c;
    scale.y = scale.x > 0 ? det / scale.x : 0;
    rotation = std::atan2(m.b, m.a) * kRadToDeg;
}
}  // namespace

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (isSceneRoot_) return;
    // With no parent given, an object directly under the persistent root stays there; one from
    // anywhere else, even deeper among the kept objects, goes to the active scene's root.
    if (!newParent) newParent = (parent_ && parent_ == &world_->PersistentRoot()) ? parent_ : &world_->ActiveSceneRoot();
    // IsChildOf does not count the object itself, hence the separate test. A cycle would leave the
    // subtree owned only by itself, cut off from the tree.
    if (newParent == this || newParent->IsChildOf(*this)) {
        Log::Error("[SceneObject] Cannot parent '" + name_ + "' under itself or one of its children");
        return;
    }
    // Has to be read before parent_ changes, while the placement is still the one under the old
    // parent.
    Matrix2D world = transform_.LocalToWorld();
    SceneObject* oldParent = parent_;
    std::unique_ptr<SceneObject> self;
    if (oldParent) {
        // Searched from the end: an object moved on is most often one of the
        // last added (a pool's member going back), which makes its move O(1).
        auto& siblings = oldParent->children_;
        auto it = std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& p) { return p.get() == this; });
        self = std::move(*it);
        // std::next(it).base() is the forward iterator to the element that it points at. Its
        // pointer has been moved out, so the erase removes an empty slot and destroys nothing.
        siblings.erase(std::next(it).base());
    }
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    if (worldPositionStays) {
        Matrix2D parentWorld = Parent() ? Parent()->transform_.LocalToWorld() : Matrix2D::Identity();
        Matrix2D inv;
        // A parent that cannot be inverted, such as one scaled to zero, leaves the local values as
        // they were. Otherwise the inverse turns the old world matrix into values local to the new
        // parent; the z scale is kept, since a 2D matrix does not carry it.
        if (parentWorld.Invert(inv)) {
            Vec2 pos, scale;
            float rot;
            Decompose(inv * world, pos, rot, scale);
            transform_.rotationZ_ = rot;
            transform_.localScale_ = {scale.x, scale.y, transform_.localScale_.z};
            transform_.SetLocalPosition(pos);
        }
    }
    // Hooks run only once the object is linked and placed, so they see its new parent and
    // position.
    bool now = newParent->activeInHierarchy_ && activeSelf_;
    if (now != activeInHierarchy_) PropagateActivation(now);
    if (oldParent && oldParent != newParent) oldParent->NotifyChildrenChanged();
    newParent->NotifyChildrenChanged();
    NotifyDimensionsChanged();
    world_->MarkLayoutDirty();
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/A//B" finds the same object as "A/B", and an empty path
        // answers this object.
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        for (auto& child : current->children_)
            if (child->name_ == part) {
                // The first child of that name is final, with no way back: if two children are
                // called A and only the second has a B, "A/B" is not found.
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const {
    std::string path = name_;
    for (const SceneObject* p = Parent(); p; p = p->Parent()) path = p->name_ + "/" + path;
    return path;
}

void SceneObject::NotifyChildrenChanged() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.onEnableCalled_) world_->SafeCall(c, "OnTransformChildrenChanged", [&] { c.OnTransformChildrenChanged(); });
    }
}

void SceneObject::NotifyDimensionsChanged() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.onEnableCalled_)
            world_->SafeCall(c, "OnRectTransformDimensionsChange", [&] { c.OnRectTransformDimensionsChange(); });
    }
    // Children that stretch with their parent change size with it.
    for (size_t i = 0; i < children_.size(); ++i) {
        SceneObject& child = *children_[i];
        RectTransform& t = child.transform_;
        // Anchors that coincide on both axes give a size independent of the parent, so the walk
        // stops at such a child and leaves its subtree alone.
        if (t.anchorMin_.x != t.anchorMax_.x || t.anchorMin_.y != t.anchorMax_.y) child.NotifyDimensionsChanged();
    }
}

SceneObject& SceneObject::CloneInto(SceneObject* parent, CloneMap& map) const {
    auto copy = std::unique_ptr<SceneObject>(new SceneObject(*world_, name_));
    SceneObject& ref = *copy;
    ref.tag_ = tag_;
    ref.activeSelf_ = activeSelf_;
    // Kept off whatever the original's state, so no hook runs on a half-built copy. Clone
    // activates it at the end.
    ref.activeInHierarchy_ = false;
    RectTransform& t = ref.transform_;
    t.anchorMin_ = transform_.anchorMin_;
    t.anchorMax_ = transform_.anchorMax_;
    t.pivot_ = transform_.pivot_;
    t.anchoredPosition_ = transform_.anchoredPosition_;
    t.sizeDelta_ = transform_.sizeDelta_;
    t.localScale_ = transform_.localScale_;
    t.rotationZ_ = transform_.rotationZ_;
    // Objects and components both enter the map, original to copy, for RemapTree to use
    // afterwards.
    map[this] = &ref;
    for (auto& c : components_) {
        std::unique_ptr<Component> cc = c->CloneComponent();
        if (!cc) {
            Log::Warning("[SceneObject] Cannot clone a " + std::string(c->TypeName()) + " on '" + name_ + "'");
            continue;
        }
        cc->owner_ = &ref;
        map[c.get()] = cc.get();
        ref.components_.push_back(std::move(cc));
    }
    ref.parent_ = parent;
    // The children are copied before the copy is attached: a clone placed
    // under its own original (a second layer over a picture) must not find
    // itself among the children it is copying.
    for (auto& child : children_) child->CloneInto(&ref, map);
    if (parent) parent->children_.push_back(std::move(copy));
    return ref;
}

namespace {
// A separate pass after the whole subtree is copied, because a component may refer to an object
// that is copied later than itself.
void RemapTree(SceneObject& o, const CloneMap& map) {
    for (int i = 0; i < o.ComponentCount(); ++i) o.ComponentAt(i).RemapReferences(map);
    for (int i = 0; i < o.ChildCount(); ++i) RemapTree(o.Child(i), map);
}
}  // namespace

SceneObject& SceneObject::Clone(SceneObject* parent, bool worldPositionStays) const {
    if (!parent) parent = &world_->ActiveSceneRoot();
    Matrix2D world = transform_.LocalToWorld();
    CloneMap map;
    SceneObject& copy = CloneInto(parent, map);
    RemapTree(copy, map);
    if (worldPositionStays) {
        Matrix2D parentWorld = copy.Parent() ? copy.Parent()->transform_.LocalToWorld() : Matrix2D::Identity();
        Matrix2D inv;
        if (parentWorld.Invert(inv)) {
            Vec2 pos, scale;
            float rot;
            Decompose(inv * world, pos, rot, scale);
            copy.transform_.rotationZ_ = rot;
            copy.transform_.localScale_ = {scale.x, scale.y, copy.transform_.localScale_.z};
            copy.transform_.SetLocalPosition(pos);
        }
    }
    // Comes after remapping and placement, so Awake and OnEnable already see the copy's own
    // references and final position. A copy that should be off needs no call, as CloneInto left it
    // off.
    if (parent->activeInHierarchy_ && copy.activeSelf_) copy.PropagateActivation(true);
    parent->NotifyChildrenChanged();
    world_->MarkLayoutDirty();
    return copy;
}

}  // namespace Engine
