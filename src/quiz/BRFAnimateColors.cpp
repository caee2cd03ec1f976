/*
 * Blends the graphics of one object through a list of colours. Start puts a colour on at once;
 * from then on Update picks the target and moves each graphic's present colour part of the way to
 * it. An empty list leaves the graphics alone.
 */
#include "quiz/BRFAnimateColors.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace Brainfair {
namespace {

template <class F>
void ForEachTarget(const Engine::SceneObject& object, F&& apply) {
    std::vector<Engine::Graphic*> graphics;
    object.GetComponents<Engine::Graphic>(graphics);
    for (Engine::Graphic* g : graphics) apply(*g);
}

}  // namespace

void BRFAnimateColors::Start() { SetColor(); }

void BRFAnimateColors::SetColor() {
    if (colorList.empty()) return;
    const int count = int(colorList.size());
    // Value() may answer exactly 1, which would be one past the last colour.
    const int index = randomColor ? std::min(int(std::floor(Engine::Random::Value() * float(count))), count - 1) : 0;
    const Engine::Color color = colorList[size_t(index)];
    ForEachTarget(Owner(), [&](Engine::Graphic& g) { g.SetColor(color); });
}

void BRFAnimateColors::Pause(bool pauseState) { isPaused = pauseState; }

void BRFAnimateColors::Update() {
    if (colorList.empty()) return;
    if (isPaused) {
        SetColor();
        return;
    }
    const float dt = Engine::Time::DeltaTime();
    const int count = int(colorList.size());
    if (changeTime > 0) {
        // The count starts at 0, so with the default settings the first Update already moves the
        // target to the second colour. Without looping the index stays on the last one.
        if (changeTimeCount > 0) {
            changeTimeCount -= dt;
        } else {
            changeTimeCount = changeTime;
            ++colorIndex;
            if (colorIndex >= count) colorIndex = isLooping ? 0 : count - 1;
        }
    }
    // colorIndex and colorList are public, so the index is brought back into range before it is
    // used.
    colorIndex = std::clamp(colorIndex, 0, count - 1);
    const Engine::Color target = colorList[size_t(colorIndex)];
    ForEachTarget(Owner(), [&](Engine::Graphic& g) { g.SetColor(Engine::Color::Lerp(g.GetColor(), target, dt * changeSpeed)); });
}

}  // namespace Brainfair
