#pragma once
// A small popup that tells the player one thing and closes with its OK
// button (or the back key, as cancelled). The scene lays out its texts.

#include "engine/ui/Button.h"
#include "platform/PopupService.h"

namespace Lexiweave::App {

class MessagePopup : public Platform::Popup {
public:
    std::string_view TypeName() const override { return "MessagePopup"; }

    Engine::Handle<Engine::Button> okButton;

protected:
    void Start() override {
        if (okButton) okButton->onClick.AddListener([this] { if (IsShowing()) Hide(false); });
    }
};

}  // namespace Lexiweave::App
