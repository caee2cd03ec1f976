#pragma once
// Base of everything that lives in a scene (scene objects and components).
// Other code refers to these through Handle<T>, which reads as none once the
// object has been destroyed; never keep a raw pointer across frames.

#include <memory>

#include "engine/core/Verify.h"

namespace Engine {

class Object;

// Shared between an object and every handle to it; cleared when the object dies.
struct Lifetime {
    Object* object = nullptr;
};

class Object {
public:
    Object() : lifetime_(std::make_shared<Lifetime>(Lifetime{this})) {}
    virtual ~Object() { lifetime_->object = nullptr; }
    // A copy is a new object with a lifetime of its own (used when cloning components).
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Lifetime>& LifetimeToken() const { return lifetime_; }
    // Destruction was requested; the object goes away at the end of the frame.
    bool IsPendingDestroy() const { return pendingDestroy_; }

private:
    friend class World;
    std::shared_ptr<Lifetime> lifetime_;
    bool pendingDestroy_ = false;
};

// A weak reference to a scene object or component: Get() answers nullptr once
// the target has been destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : life_(target ? static_cast<const Object*>(target)->LifetimeToken() : nullptr) {}
    template <class U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return life_ && life_->object ? static_cast<T*>(life_->object) : nullptr; }
    // Dereferencing needs a live target; test with Get() or bool first.
    T* operator->() const {
        T* target = Get();
        LX_VERIFY(target, "dereferenced a handle whose object is none or destroyed");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { life_.reset(); }

private:
    std::shared_ptr<Lifetime> life_;
};

}  // namespace Engine
