#pragma once
// A pool of reusable scene objects made from a template. A member is free
// from its return to the pool until it is handed out again; the free members
// wait on a stack, so handing one out and taking one back cost the same at
// any size. The member returned last goes out first, and after
// ReturnAllObjectsToPool they go out first to last in creation order (a list
// refilled in the same order reuses the same members). The pool grows one
// member at a time. Returned members rest switched off under the pool's
// container, otherwise exactly as their last user left them: users set them
// up again on every reuse.
//
// The template is either a scene object that is cloned (its components must
// be cloneable) or a factory that builds a fresh member under a parent.

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/SceneObject.h"

namespace Lexiweave {

class ObjectPool {
public:
    using Factory = std::function<Engine::SceneObject&(Engine::SceneObject& parent)>;

    ObjectPool() = default;
    ObjectPool(Engine::SceneObject& templateObject, int initialSize, Engine::SceneObject& parent);
    ObjectPool(Factory factory, int initialSize, Engine::SceneObject& parent);

    // A new empty object under `containerParent` (world position kept), to be a pool's parent.
    static Engine::SceneObject& CreatePoolContainer(Engine::SceneObject& containerParent, std::string poolContainerName);

    Engine::SceneObject& GetObject();
    // GetObject, then moves the member under `parent` keeping its local values.
    Engine::SceneObject& GetObject(Engine::SceneObject& parent);
    template <class T>
    T* GetObject(Engine::SceneObject& parent) {
        return GetObject(parent).GetComponent<T>();
    }
    template <class T>
    T* GetObject() {
        return GetObject().GetComponent<T>();
    }

    // Shows `count` members under `parent`, first to last, each set up by
    // `setUp(member, index)`, and returns the pool's other members shown by
    // the last Fill. When that Fill was under the same parent, the members it
    // showed stay where they are, switched on, and are only set up again:
    // refilling a long list switches nothing off and on. `parent` holds only
    // members of this pool; a GetObject or a return of a member in between
    // makes the next Fill start afresh.
    using SetUp = std::function<void(Engine::SceneObject& member, std::size_t index)>;
    void Fill(Engine::SceneObject& parent, std::size_t count, const SetUp& setUp);

    // Switches `obj` off and puts it back under the pool's container (local
    // values kept); a member joins the free members once, however often it is returned.
    void ReturnObjectToPool(Engine::SceneObject& obj);
    // Returns every member, free or not, in creation order.
    void ReturnAllObjectsToPool();
    // Destroys every member (at the end of the frame) and forgets them.
    void DestroyAllObjects();

    const std::vector<Engine::Handle<Engine::SceneObject>>& InstantiatedObjects() const { return instantiatedObjects_; }
    Engine::SceneObject* Parent() const { return parent_.Get(); }

private:
    Engine::SceneObject& CreateObject();
    Engine::SceneObject& TakeFree();
    void TakeBack(Engine::SceneObject& obj);
    void SwitchOffUnderContainer(Engine::SceneObject& obj);
    std::size_t KeptInPlace(Engine::SceneObject& parent, std::size_t count) const;

    Engine::Handle<Engine::SceneObject> template_;
    Factory factory_;
    std::vector<Engine::Handle<Engine::SceneObject>> instantiatedObjects_;
    std::unordered_map<const Engine::SceneObject*, std::size_t> memberIndex_;
    std::vector<char> isFree_;              // by member index
    std::vector<std::size_t> freeMembers_;  // member indices; the last goes out next
    std::vector<std::size_t> filled_;       // what the last Fill showed, in order
    Engine::Handle<Engine::SceneObject> filledParent_;
    Engine::Handle<Engine::SceneObject> parent_;
};

}  // namespace Lexiweave
