#pragma once
// Base of the one-instance components (GameController, UIController,
// CoinController). Instance() answers the registered object; when the slot is
// empty or its object was destroyed, it looks up the first active object of
// type T and remembers what it finds (possibly none). The object registers
// itself when it wakes; a second one logs a warning and stays unregistered.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Lexiweave {

template <class T>
class SingletonComponent : public Engine::Component {
public:
    static T* Instance() {
        T* current = slot_.Get();
        if (!current) {
            Engine::World* world = Engine::World::CurrentOrNull();
            current = world ? world->FindObjectOfType<T>() : nullptr;
            slot_ = Engine::Handle<T>(current);
        }
        return current;
    }
    static bool Exists() { return Instance() != nullptr; }

protected:
    // Registers this object as the instance; false (and a warning) when another holds the slot.
    bool SetInstance() {
        T* self = static_cast<T*>(this);
        T* current = slot_.Get();
        if (current && current != self) {
            Engine::Log::Warning("[SingletonComponent] Instance already set for type " + std::string(TypeName()));
            return false;
        }
        slot_ = Engine::Handle<T>(self);
        return true;
    }
    void Awake() override { SetInstance(); }

private:
    static inline Engine::Handle<T> slot_;
};

}  // namespace Lexiweave
