#pragma once
// "privacy": the game's privacy policy, shipped as text with the game
// (`textAsset`), read in a scrolling panel opened from the settings. The
// file is read on the first showing and kept; one that cannot be read is
// logged, and the panel says so in one sentence (`missingCaption`) rather
// than showing nothing. Each showing starts at the top.

#include <optional>
#include <string>

#include "common/ScrollingText.h"
#include "platform/PopupService.h"

namespace Lexiweave {

class PrivacyPolicyPopup : public Platform::Popup {
public:
    std::string_view TypeName() const override { return "Lexiweave.PrivacyPolicyPopup"; }

    Engine::Handle<ScrollingText> body;
    std::string textAsset = "word/ro/privacy.txt";
    std::string missingCaption;

    void OnShowing(const Platform::PopupValues& inData) override;
    void OnCloseClicked();

private:
    std::optional<std::string> text_;
};

}  // namespace Lexiweave
