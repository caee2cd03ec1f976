#pragma once
// A pressable control: a click on it (press and release on it), Submit while
// it is selected, or Press() from code raises onClick, only while it is
// active, enabled and interactable.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    std::string_view TypeName() const override { return "Button"; }
    LX_CLONEABLE(Button)

    Event<> onClick;

    // Presses the button as a click would.
    void Press();

    void OnPointerClick(const PointerEventData& e) override;
    void OnSubmit() override;
};

}  // namespace Engine
