#pragma once
// Selects an element whenever its object is shown, so keyboard and game-pad
// navigation of a panel start on its main button.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Brainfair {

class BRFSelectButton : public Engine::Component {
public:
    std::string_view TypeName() const override { return "Brainfair.BRFSelectButton"; }
    LX_CLONEABLE(BRFSelectButton)

    Engine::Handle<Engine::SceneObject> selectedButton;

protected:
    void OnEnable() override;
};

}  // namespace Brainfair
