#pragma once
// Cycles the colour of its object's graphics (labels and images) through
// colorList: every changeTime seconds the target moves to the next colour,
// and every frame the graphics blend toward it at changeSpeed. While paused
// the graphics hold the first colour (or a random one each frame).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Brainfair {

class BRFAnimateColors : public Engine::Component {
public:
    std::string_view TypeName() const override { return "Brainfair.BRFAnimateColors"; }
    LX_CLONEABLE(BRFAnimateColors)

    std::vector<Engine::Color> colorList;
    int colorIndex = 0;  // the colour blended toward
    float changeTime = 1;  // 0 or less: no cycling
    float changeTimeCount = 0;
    float changeSpeed = 1;
    bool isPaused = false;
    bool isLooping = true;
    bool randomColor = false;

    // Puts the first colour (or a random one) on the graphics at once; colorIndex stays.
    void SetColor();
    void Pause(bool pauseState);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Brainfair
