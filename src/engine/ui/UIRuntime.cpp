#include "engine/ui/UIRuntime.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Animation.h"

namespace Engine {
namespace {
// Main thread only, like the worlds themselves.
std::vector<UIRuntime*>& Runtimes() {
    static std::vector<UIRuntime*> runtimes;
    return runtimes;
}
}  // namespace

UIRuntime::UIRuntime(World& world) : world_(world) {
    Runtimes().push_back(this);
    world_.AddSystem(*this);
}

UIRuntime::~UIRuntime() {
    world_.RemoveSystem(*this);
    std::erase(Runtimes(), this);
}

UIRuntime* UIRuntime::For(const World& world) {
    auto& all = Runtimes();
    // The latest one wins, should a test make two for one world.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (&(*it)->world_ == &world) return *it;
    return nullptr;
}

void UIRuntime::BeforeUpdate() { events_.Process(); }

void UIRuntime::AfterUpdate() {
    // Clips first, so the layout pass sees where they moved things this frame.
    const float dt = world_.Time().deltaTime;
    const std::vector<Animation*>& animations = world_.ComponentList<Animation>();
    for (size_t i = 0; i < animations.size(); ++i) animations[i]->Advance(dt);
    layout_.Run();
}

}  // namespace Engine
