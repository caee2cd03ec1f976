#pragma once
// One letter on the letter wheel: its text, and the indicator behind it that
// shows while the letter is part of the word being spelled. The wheel sets
// both; the letter has no behaviour of its own.

#include "common/UIComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Lexiweave {

class LetterUI : public UIComponent {
public:
    std::string_view TypeName() const override { return "Lexiweave.LetterUI"; }
    LX_CLONEABLE(LetterUI)
    void RemapReferences(const Engine::CloneMap& map) override {
        Engine::RemapHandle(letterText, map);
        Engine::RemapHandle(selectedIndicator, map);
    }

    Engine::Handle<Engine::Text> letterText;
    // Hidden in the template; shown only while the letter is selected.
    Engine::Handle<Engine::Image> selectedIndicator;
};

}  // namespace Lexiweave
