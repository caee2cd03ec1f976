#pragma once
// Music and sound-effect switches (kept by the sound service across runs),
// the vibration and comfort switches (reduced motion, a relaxed quiz: kept in
// the settings) and the privacy policy: the game's own popup
// `privacyPolicyPopup` when the scene names one, else `privacyPolicyUrl`
// opened in the browser.

#include <string>

#include "engine/ui/Toggle.h"
#include "platform/PopupService.h"

namespace Lexiweave {

class SettingsPopup : public Platform::Popup {
public:
    std::string_view TypeName() const override { return "Lexiweave.SettingsPopup"; }

    Engine::Handle<Engine::Toggle> musicToggle;
    Engine::Handle<Engine::Toggle> soundToggle;
    Engine::Handle<Engine::Toggle> vibrationToggle;
    Engine::Handle<Engine::Toggle> reducedMotionToggle;
    Engine::Handle<Engine::Toggle> relaxedQuizToggle;
    std::string privacyPolicyUrl;
    std::string privacyPolicyPopup;

    void OnMusicValueChanged(bool isOn);
    void OnSoundEffectsValueChanged(bool isOn);
    void OnPrivacyPolicyClicked();

protected:
    void Start() override;
};

}  // namespace Lexiweave
