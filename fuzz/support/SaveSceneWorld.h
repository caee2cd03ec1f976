#pragma once
// One engine world for a fuzz target's whole process, whose active scene is
// "Main_Grid", so a save registry made in it uses "save.json" as the game does.

#include "engine/core/World.h"

namespace Fuzz {

inline Engine::World& SaveSceneWorld() {
    static Engine::World* world = [] {
        auto* w = new Engine::World;  // lives as long as the process
        w->Scenes().Register("Main_Grid", 0, [](Engine::World&) {});
        w->Scenes().LoadImmediate("Main_Grid");
        return w;
    }();
    return *world;
}

}  // namespace Fuzz
