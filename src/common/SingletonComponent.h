#pragma once
// Base of the one-instance components (GameController, UIController,
// CoinController). Each world keeps its own slot per type, so Instance()
// answers the current world's object and never another world's. It answers
// the registered object; when the slot is empty or its object was destroyed,
// it looks up the first active object of type T in that world and remembers
// what it finds (possibly none). The object registers itself in its own
// world when it wakes; a second one logs a warning and stays unregistered.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Lexiweave {

template <class T>
class SingletonComponent : public Engine::Component {
public:
    static T* Instance() {
        Engine::World* world = Engine::World::CurrentOrNull();
        if (!world) return nullptr;
        Engine::Handle<T>& slot = world->Services().Keep<Slot>().object;
        T* current = slot.Get();
        if (!current) {
            current = world->FindObjectOfType<T>();
            slot = Engine::Handle<T>(current);
        }
        return current;
    }
    static bool Exists() { return Instance() != nullptr; }

protected:
    // Registers this object as its world's instance; false (and a warning) when another holds the slot.
    bool SetInstance() {
        T* self = static_cast<T*>(this);
        Engine::Handle<T>& slot = Owner().GetWorld().Services().template Keep<Slot>().object;
        T* current = slot.Get();
        if (current && current != self) {
            Engine::Log::Warning("[SingletonComponent] Instance already set for type " + std::string(TypeName()));
            return false;
        }
        slot = Engine::Handle<T>(self);
        return true;
    }
    void Awake() override { SetInstance(); }

private:
    struct Slot {
        Engine::Handle<T> object;
    };
};

}  // namespace Lexiweave
