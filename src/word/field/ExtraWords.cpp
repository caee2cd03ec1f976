/*
 * Writes the badge's count and runs its shake, replaced by a fade dip under reduced motion.
 */
#include "word/field/ExtraWords.h"

#include <string>

#include "common/MotionFade.h"
#include "common/UIAnimation.h"
#include "platform/Comfort.h"

namespace Lexiweave {

void ExtraWords::SetNumExtraWordsFound(int value) {
    if (Engine::Text* text = extraWordsText.Get()) text->SetText(std::to_string(value));
}

void ExtraWords::Shake() {
    if (Platform::Comfort::ReducedMotion())
        StartRoutine(FadeDip({Engine::Handle<Engine::SceneObject>(&Owner())}));
    else
        StartRoutine(ShakeContainer());
}

Engine::Routine ExtraWords::ShakeContainer() {
    const float origin = RectT().AnchoredPosition().x;
    float direction = 1;
    for (int step = 0; step < ShakeSteps; ++step) {
        // The last step returns to the origin: from x 100 the targets are 110, 90, 110, 90 and
        // 100.
        float target = step == ShakeSteps - 1 ? origin : origin + direction * ShakeAmount;
        UIAnimation& move = UIAnimation::PositionX(RectT(), target, ShakeStepTime);
        move.style = UIAnimation::Style::Linear;
        move.startDelay = 0;
        move.Play();
        direction = -direction;
        // Waits out this move so that the next one does not start on top of it.
        co_await Engine::WaitSeconds(ShakeStepTime);
    }
}

}  // namespace Lexiweave
