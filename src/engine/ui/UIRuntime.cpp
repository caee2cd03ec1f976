#include "engine/ui/UIRuntime.h"

#include <vector>

#include "engine/ui/Animation.h"

namespace Engine {

UIRuntime::UIRuntime(World& world) : world_(world) { world_.AddSystem(*this); }

UIRuntime::~UIRuntime() { world_.RemoveSystem(*this); }

// The latest one wins, should a test make two for one world.
UIRuntime* UIRuntime::For(const World& world) { return world.FindSystem<UIRuntime>(); }

void UIRuntime::BeforeUpdate() { events_.Process(); }

void UIRuntime::AfterUpdate() {
    // Clips first, so the layout pass sees where they moved things this frame.
    const float dt = world_.Time().deltaTime;
    const std::vector<Animation*>& animations = world_.ComponentList<Animation>();
    for (size_t i = 0; i < animations.size(); ++i) animations[i]->Advance(dt);
    layout_.Run();
}

}  // namespace Engine
