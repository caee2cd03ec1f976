#pragma once
// A component: behaviour attached to a scene object. The engine calls its
// hooks in this order: Awake (first time the object is active), OnEnable,
// Start (before its first Update), Update every frame, OnDisable, OnDestroy.
// OnPause(true) is sent when the app goes to the background or closes and
// OnPause(false) when it comes back. An exception thrown from a hook is
// logged with the object's name and the frame goes on.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Verify.h"

namespace Engine {

class SceneObject;
class RectTransform;
class World;

// Original → copy, for re-pointing references after SceneObject::Clone.
using CloneMap = std::unordered_map<const Object*, Object*>;

template <class T>
void RemapHandle(Handle<T>& handle, const CloneMap& map) {
    if (T* target = handle.Get()) {
        auto it = map.find(static_cast<const Object*>(target));
        if (it != map.end()) handle = Handle<T>(static_cast<T*>(it->second));
    }
}

class Component : public Object {
public:
    Component() = default;
    // Copies the settings, not the attachment: the copy belongs to no object yet.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    ~Component() override;

    // A copy of this component for SceneObject::Clone; nullptr when the type
    // cannot be cloned (the clone then lacks it and a warning is logged).
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }
    // Called on the copy after a clone: references into the cloned tree must be
    // re-pointed at the copy, so a clone never points back into its template.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

    // The object this component is on; a component not yet added has none.
    SceneObject& Owner() const {
        LX_VERIFY(owner_, "Component::Owner() of a component on no object");
        return *owner_;
    }
    SceneObject& GetSceneObject() const { return Owner(); }
    RectTransform& Transform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool Started() const { return started_; }

    // Starts a routine owned by this component; it runs at once up to its first wait.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    // A readable type name for logs ("Lexiweave.GameController").
    virtual std::string_view TypeName() const { return "Component"; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    // The rectangle of this component's object changed size.
    virtual void OnRectTransformDimensionsChange() {}
    // A direct child was added, removed or reordered.
    virtual void OnTransformChildrenChanged() {}

private:
    friend class SceneObject;
    friend class ComponentCalls;
    friend class World;
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // between OnEnable and OnDisable
    int updateSlot_ = -1;          // index in the world's active list
};

}  // namespace Engine

// Gives a component type the copy used by SceneObject::Clone.
#define LX_CLONEABLE(Type) \
    std::unique_ptr<Engine::Component> CloneComponent() const override { return std::make_unique<Type>(*this); }
