/*
 * Keeps reusable objects under one container and hands them out switched on. A member is known by
 * its index in instantiatedObjects_; isFree_ marks the resting ones and freeMembers_ is a stack of
 * their indices. Taking pops that stack, or makes a new member when it runs out; returning
 * switches a member off and pushes its index. Fill remembers its last list, so filling the same
 * parent again can reuse members in place.
 */
#include "common/ObjectPool.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Lexiweave {

ObjectPool::ObjectPool(Engine::SceneObject& templateObject, int initialSize, Engine::SceneObject& parent)
    : template_(&templateObject), parent_(&parent) {
    for (int i = 0; i < initialSize; ++i) CreateObject().SetActive(false);
    // CreateObject registers members as in use, so this call is what puts them on the free stack.
    // With three members the stack is 2, 1, 0 and the first one taken is 0.
    ReturnAllObjectsToPool();
}

ObjectPool::ObjectPool(Factory factory, int initialSize, Engine::SceneObject& parent)
    : factory_(std::move(factory)), parent_(&parent) {
    for (int i = 0; i < initialSize; ++i) CreateObject().SetActive(false);
    ReturnAllObjectsToPool();
}

Engine::SceneObject& ObjectPool::CreatePoolContainer(Engine::SceneObject& containerParent,
                                                     std::string poolContainerName) {
    Engine::SceneObject& container = Engine::SceneObject::Create(std::move(poolContainerName), &containerParent);
    Engine::Vec2 world = containerParent.Transform().WorldPosition();
    container.Transform().SetWorldPosition(world);
    return container;
}

Engine::SceneObject& ObjectPool::CreateObject() {
    Engine::SceneObject* parent = parent_.Get();
    Engine::SceneObject* made = nullptr;
    if (factory_) {
        made = &factory_(*parent);
        if (made->Parent() != parent) made->SetParent(parent, false);
    } else if (Engine::SceneObject* t = template_.Get()) {
        made = &t->Clone(parent, false);
    } else {
        Engine::Log::Error("[ObjectPool] The pool's template is gone; making an empty object");
        made = &Engine::SceneObject::Create("pool_member", parent);
    }
    // Read before the push, the count is the new member's index. Assigning also replaces an entry
    // left by a destroyed member whose address is used again.
    memberIndex_[made] = instantiatedObjects_.size();
    instantiatedObjects_.emplace_back(made);
    isFree_.push_back(0);
    return *made;
}

Engine::SceneObject& ObjectPool::GetObject() {
    // Forgets the last fill's parent, so the next Fill keeps no member in place and takes its old
    // list back first.
    filledParent_.Reset();
    return TakeFree();
}

Engine::SceneObject& ObjectPool::TakeFree() {
    while (!freeMembers_.empty()) {
        std::size_t i = freeMembers_.back();
        freeMembers_.pop_back();
        isFree_[i] = 0;
        // A member destroyed, or switched on by hand, since its return is passed over.
        Engine::SceneObject* o = instantiatedObjects_[i].Get();
        if (o && !o->ActiveSelf()) {
            o->SetActive(true);
            return *o;
        }
    }
    Engine::SceneObject& o = CreateObject();
    o.SetActive(true);
    return o;
}

Engine::SceneObject& ObjectPool::GetObject(Engine::SceneObject& parent) {
    Engine::SceneObject& o = GetObject();
    o.SetParent(&parent, false);
    return o;
}

// Counts the leading members of the last fill that can stay. The first one destroyed, freed,
// switched off or moved ends the run, so the kept ones remain in order from the front.
std::size_t ObjectPool::KeptInPlace(Engine::SceneObject& parent, std::size_t count) const {
    if (filledParent_.Get() != &parent) return 0;
    std::size_t kept = 0;
    for (; kept < filled_.size() && kept < count; ++kept) {
        std::size_t i = filled_[kept];
        Engine::SceneObject* o = instantiatedObjects_[i].Get();
        if (!o || isFree_[i] || !o->ActiveSelf() || o->Parent() != &parent) break;
    }
    return kept;
}

// After a fill of 5, a count of 3 keeps 3 and returns 2, and a count of 8 keeps 5 and takes 3
// more. setUp runs for kept members too, so it must overwrite whatever the last fill set.
void ObjectPool::Fill(Engine::SceneObject& parent, std::size_t count, const SetUp& setUp) {
    std::size_t kept = KeptInPlace(parent, count);
    // The rest of the last fill goes back, last first, so each leaves its list from the end.
    for (std::size_t k = filled_.size(); k-- > kept;)
        if (Engine::SceneObject* o = instantiatedObjects_[filled_[k]].Get()) TakeBack(*o);
    filled_.resize(kept);
    filledParent_ = &parent;
    for (std::size_t i = 0; i < count; ++i) {
        Engine::SceneObject* member = nullptr;
        if (i < kept) {
            member = instantiatedObjects_[filled_[i]].Get();
        } else {
            // TakeFree rather than GetObject, which would clear the filledParent_ just set.
            member = &TakeFree();
            member->SetParent(&parent, false);
            filled_.push_back(memberIndex_.at(member));
        }
        setUp(*member, i);
    }
}

void ObjectPool::SwitchOffUnderContainer(Engine::SceneObject& obj) {
    obj.SetActive(false);
    Engine::SceneObject* p = parent_.Get();
    if (p && obj.Parent() != p) obj.SetParent(p, false);
}

void ObjectPool::ReturnObjectToPool(Engine::SceneObject& obj) {
    filledParent_.Reset();
    TakeBack(obj);
}

void ObjectPool::TakeBack(Engine::SceneObject& obj) {
    SwitchOffUnderContainer(obj);
    auto found = memberIndex_.find(&obj);
    // An object the pool did not make is switched off and moved but stays off the stack, and a
    // member already free is not pushed twice.
    if (found == memberIndex_.end() || isFree_[found->second]) return;
    isFree_[found->second] = 1;
    freeMembers_.push_back(found->second);
}

void ObjectPool::ReturnAllObjectsToPool() {
    // Last to first, so that the first-created member is on top of the stack.
    // Members taken back in that order leave their list from its end, and
    // ones already resting under the container are not moved again.
    freeMembers_.clear();
    filled_.clear();
    filledParent_.Reset();
    for (std::size_t i = instantiatedObjects_.size(); i-- > 0;) {
        Engine::SceneObject* o = instantiatedObjects_[i].Get();
        isFree_[i] = 0;
        // A destroyed member keeps its slot, so the other indices stay valid, but it is not
        // offered again.
        if (!o) continue;
        SwitchOffUnderContainer(*o);
        isFree_[i] = 1;
        freeMembers_.push_back(i);
    }
}

void ObjectPool::DestroyAllObjects() {
    for (auto& member : instantiatedObjects_)
        if (Engine::SceneObject* o = member.Get()) o->GetWorld().Destroy(*o);
    // The lists are cleared together, since the others hold indices into instantiatedObjects_.
    instantiatedObjects_.clear();
    memberIndex_.clear();
    isFree_.clear();
    freeMembers_.clear();
    filled_.clear();
    filledParent_.Reset();
}

}  // namespace Lexiweave
