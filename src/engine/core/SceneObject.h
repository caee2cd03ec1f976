#pragma once
// A node of the scene tree: name, tag, own active flag, rectangle transform,
// ordered components and owned children. Create objects with
// SceneObject::Create and destroy them with World::Destroy (the object goes
// away at the end of the frame). Refer to objects you do not own through
// Handle<SceneObject>.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Verify.h"

namespace Engine {

class World;

class SceneObject : public Object {
public:
    // A new active object, last child of `parent`, or a root of the active scene
    // when `parent` is null. Local values are kept under the parent.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    RectTransform& Transform() { return transform_; }
    const RectTransform& Transform() const { return transform_; }

    // Hierarchy. The scene's own root objects have the scene root as parent;
    // Parent() answers null for them.
    SceneObject* Parent() const;
    int ChildCount() const { return int(children_.size()); }
    SceneObject& Child(int index) const {
        LX_VERIFY(index >= 0 && size_t(index) < children_.size(), "SceneObject::Child index out of range");
        return *children_[size_t(index)];
    }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Moves this object under `newParent` (null: the scene's roots) as its last
    // child, keeping either its world placement or its local values.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    bool IsChildOf(const SceneObject& ancestor) const;
    // A descendant by a path of child names ("Handle/Text"); null when missing.
    SceneObject* Find(std::string_view path) const;
    // The full path from the scene root ("Canvas/Game/Board").
    std::string Path() const;

    // A deep copy of this object and its subtree under `parent`, with the
    // components that can be cloned; references inside the tree are re-pointed
    // at the copy.
    SceneObject& Clone(SceneObject* parent, bool worldPositionStays = false) const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents<T>(out);
        for (auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    int ComponentCount() const { return int(components_.size()); }
    Component& ComponentAt(int index) const {
        LX_VERIFY(index >= 0 && size_t(index) < components_.size(), "SceneObject::ComponentAt index out of range");
        return *components_[size_t(index)];
    }

    World& GetWorld() const {
        LX_VERIFY(world_, "SceneObject::GetWorld() of an object in no world");
        return *world_;
    }
    // The object is one of the internal scene roots.
    bool IsSceneRoot() const { return isSceneRoot_; }

private:
    friend class World;
    friend class RectTransform;
    friend class Component;
    SceneObject(World& world, std::string name);

    void Attach(std::unique_ptr<Component> component);
    void ActivateComponent(Component& c);
    void PropagateActivation(bool active);
    void NotifyChildrenChanged();
    void NotifyDimensionsChanged();
    SceneObject& CloneInto(SceneObject* parent, CloneMap& map) const;

    World* world_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool isSceneRoot_ = false;
    SceneObject* parent_ = nullptr;
    RectTransform transform_{*this};
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Engine
