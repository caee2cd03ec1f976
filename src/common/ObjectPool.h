#pragma once
// A pool of reusable scene objects made from a template. A member is free
// exactly when its own active flag is off; members are handed out first to
// last in creation order and the pool grows one member at a time. Returned
// members rest switched off under the pool's container, otherwise exactly as
// their last user left them: users set them up again on every reuse.
//
// The template is either a scene object that is cloned (its components must
// be cloneable) or a factory that builds a fresh member under a parent.

#include <functional>
#include <string>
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

    // Switches `obj` off and puts it back under the pool's container (local values kept).
    void ReturnObjectToPool(Engine::SceneObject& obj);
    // Returns every member, free or not, in creation order.
    void ReturnAllObjectsToPool();
    // Destroys every member (at the end of the frame) and forgets them.
    void DestroyAllObjects();

    const std::vector<Engine::Handle<Engine::SceneObject>>& InstantiatedObjects() const { return instantiatedObjects_; }
    Engine::SceneObject* Parent() const { return parent_.Get(); }

private:
    Engine::SceneObject& CreateObject();

    Engine::Handle<Engine::SceneObject> template_;
    Factory factory_;
    std::vector<Engine::Handle<Engine::SceneObject>> instantiatedObjects_;
    Engine::Handle<Engine::SceneObject> parent_;
};

}  // namespace Lexiweave
