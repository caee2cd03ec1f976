#pragma once
// The UI's engine systems for one world, created beside it:
//
//     Engine::World world;
//     Engine::UIRuntime ui(world);
//
// Pointer and key events are dispatched before the frame's updates; named
// animation clips advance and the layout pass runs after them. Destroy the
// runtime before its world.

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutSystem.h"

namespace Engine {

class UIRuntime : public System {
public:
    explicit UIRuntime(World& world);
    ~UIRuntime() override;
    UIRuntime(const UIRuntime&) = delete;
    UIRuntime& operator=(const UIRuntime&) = delete;

    // The runtime created for `world`, or null.
    static UIRuntime* For(const World& world);

    World& GetWorld() const { return world_; }
    EventSystem& Events() { return events_; }
    LayoutSystem& Layout() { return layout_; }

    void BeforeUpdate() override;
    void AfterUpdate() override;

private:
    World& world_;
    EventSystem events_{world_};
    LayoutSystem layout_{world_};
};

}  // namespace Engine
