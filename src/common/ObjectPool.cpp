/*
 * Hands out members by scanning a list of handles in creation order for one that is switched off,
 * and makes a new one when none is. The active flag is the only record of what is free, so
 * switching a member off by other means also frees it for the next GetObject.
 */
#include "common/ObjectPool.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Lexiweave {

ObjectPool::ObjectPool(Engine::SceneObject& templateObject, int initialSize, Engine::SceneObject& parent)
    : template_(&templateObject), parent_(&parent) {
    // CreateObject leaves the active flag as the template gave it, so members made ahead must be
    // switched off to count as free.
    for (int i = 0; i < initialSize; ++i) CreateObject().SetActive(false);
}

ObjectPool::ObjectPool(Factory factory, int initialSize, Engine::SceneObject& parent)
    : factory_(std::move(factory)), parent_(&parent) {
    for (int i = 0; i < initialSize; ++i) CreateObject().SetActive(false);
}

Engine::SceneObject& ObjectPool::CreatePoolContainer(Engine::SceneObject& containerParent,
                                                     std::string poolContainerName) {
    Engine::SceneObject& container = Engine::SceneObject::Create(std::move(poolContainerName), &containerParent);
    Engine::Vec2 world = containerParent.Transform().WorldPosition();
    container.Transform().SetWorldPosition(world);
    return container;
}

// A factory is used ahead of a template object, and it needs the pool's parent to be still alive.
Engine::SceneObject& ObjectPool::CreateObject() {
    Engine::SceneObject* parent = parent_.Get();
    Engine::SceneObject* made = nullptr;
    if (factory_) {
        made = &factory_(*parent);
        // A factory may attach its object elsewhere; the member still has to start under the
        // pool's parent.
        if (made->Parent() != parent) made->SetParent(parent, false);
    } else if (Engine::SceneObject* t = template_.Get()) {
        made = &t->Clone(parent, false);
    } else {
        Engine::Log::Error("[ObjectPool] The pool's template is gone; making an empty object");
        made = &Engine::SceneObject::Create("pool_member", parent);
    }
    instantiatedObjects_.emplace_back(made);
    return *made;
}

Engine::SceneObject& ObjectPool::GetObject() {
    for (auto& member : instantiatedObjects_) {
        Engine::SceneObject* o = member.Get();
        // Handles of destroyed members answer null and are passed over.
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

// The object is not checked against the list: one from elsewhere is switched off and moved too,
// but never handed out.
void ObjectPool::ReturnObjectToPool(Engine::SceneObject& obj) {
    obj.SetActive(false);
    if (Engine::SceneObject* p = parent_.Get()) obj.SetParent(p, false);
}

void ObjectPool::ReturnAllObjectsToPool() {
    for (auto& member : instantiatedObjects_)
        if (Engine::SceneObject* o = member.Get()) ReturnObjectToPool(*o);
}

void ObjectPool::DestroyAllObjects() {
    for (auto& member : instantiatedObjects_)
        if (Engine::SceneObject* o = member.Get()) o->GetWorld().Destroy(*o);
    // Forgetting the members at once keeps GetObject from handing out one that is about to go.
    instantiatedObjects_.clear();
}

}  // namespace Lexiweave
