#pragma once
// The badge counting the extra (dictionary) words found in the current
// level. It shakes when the player enters an extra word found before, and
// its rectangle is where a new extra word flies to. The count belongs to the
// game controller; the badge only shows it.

#include "common/UIComponent.h"
#include "engine/ui/Text.h"

namespace Lexiweave {

class ExtraWords : public UIComponent {
public:
    std::string_view TypeName() const override { return "Lexiweave.ExtraWords"; }

    Engine::Handle<Engine::Text> extraWordsText;

    void SetNumExtraWordsFound(int value);
    // Sideways shake around where the badge is when it starts: right, left,
    // right, left by 10, then back, 0.05 s each.
    Engine::Routine ShakeContainer();
    // Starts the shake (for a control in the scene, and the controller).
    void Shake();

    static constexpr float ShakeAmount = 10;
    static constexpr float ShakeStepTime = 0.05f;
    static constexpr int ShakeSteps = 5;
};

}  // namespace Lexiweave
