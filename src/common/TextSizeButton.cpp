/*
 * Each press stores the next text size in Platform::Comfort, and the label is then written from
 * the stored value.
 */
#include "common/TextSizeButton.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Comfort.h"

namespace Lexiweave {

void TextSizeButton::Start() {
    Show();
    if (auto* button = Owner().GetComponent<Engine::Button>()) {
        Engine::Handle<TextSizeButton> self(this);
        // The listener holds a handle, not `this`, so a click after the component is gone does
        // nothing.
        button->onClick.AddListener([self] {
            if (TextSizeButton* b = self.Get()) b->Step();
        });
    }
}

void TextSizeButton::Step() {
    Platform::Comfort::SetTextSize(Platform::Comfort::NextTextSize(Platform::Comfort::TextSize()));
    Show();
}

void TextSizeButton::Show() {
    if (Engine::Text* text = value.Get()) text->SetText(prefix + std::to_string(Platform::Comfort::TextSize()) + "%");
}

}  // namespace Lexiweave
