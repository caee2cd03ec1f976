/*
 * Brings the switches in line with the stored settings and writes each later change back. Start
 * sets the toggles first and adds the listeners after; music and sound changes go through the
 * popup's own methods to the sound service, the others straight to their settings. The privacy
 * policy button opens either a popup or a web page.
 */
#include "word/menus/SettingsPopup.h"

#include "engine/io/Device.h"
#include "platform/Comfort.h"
#include "platform/SoundService.h"
#include "platform/Vibration.h"

namespace Lexiweave {

void SettingsPopup::Start() {
    Platform::SoundService* sound = Platform::SoundService::Instance();
    Engine::Toggle* music = musicToggle.Get();
    Engine::Toggle* effects = soundToggle.Get();
    if (sound) {
        // Set without notifying, so that opening the popup does not count as a change by the
        // player.
        if (music) music->SetIsOnWithoutNotify(sound->IsMusicOn());
        if (effects) effects->SetIsOnWithoutNotify(sound->IsSoundEffectsOn());
    }
    if (Engine::Toggle* vibration = vibrationToggle.Get()) {
        vibration->SetIsOnWithoutNotify(Platform::Vibration::IsOn());
        // This listener and the two below capture nothing, so they do not depend on the popup's
        // lifetime.
        vibration->onValueChanged.AddListener([](bool on) { Platform::Vibration::SetOn(on); });
    }
    if (Engine::Toggle* motion = reducedMotionToggle.Get()) {
        motion->SetIsOnWithoutNotify(Platform::Comfort::ReducedMotion());
        motion->onValueChanged.AddListener([](bool on) { Platform::Comfort::SetReducedMotion(on); });
    }
    if (Engine::Toggle* relaxed = relaxedQuizToggle.Get()) {
        relaxed->SetIsOnWithoutNotify(Platform::Comfort::RelaxedQuiz());
        relaxed->onValueChanged.AddListener([](bool on) { Platform::Comfort::SetRelaxedQuiz(on); });
    }
    // The music and sound listeners call back into the popup, so they hold a handle and do nothing
    // when it yields null.
    Engine::Handle<SettingsPopup> self(this);
    if (music)
        music->onValueChanged.AddListener([self](bool on) {
            if (SettingsPopup* p = self.Get()) p->OnMusicValueChanged(on);
        });
    if (effects)
        effects->onValueChanged.AddListener([self](bool on) {
            if (SettingsPopup* p = self.Get()) p->OnSoundEffectsValueChanged(on);
        });
}

void SettingsPopup::OnMusicValueChanged(bool isOn) {
    if (auto* sound = Platform::SoundService::Instance()) sound->SetSoundTypeOn(Platform::SoundType::Music, isOn);
}

void SettingsPopup::OnSoundEffectsValueChanged(bool isOn) {
    if (auto* sound = Platform::SoundService::Instance())
        sound->SetSoundTypeOn(Platform::SoundType::SoundEffect, isOn);
}

void SettingsPopup::OnPrivacyPolicyClicked() {
    // The URL also serves when a popup is named but no popup service exists.
    if (Platform::PopupService* popups = Platform::PopupService::Instance(); popups && !privacyPolicyPopup.empty())
        popups->Show(privacyPolicyPopup);
    else
        Engine::Device::OpenURL(privacyPolicyUrl);
}

}  // namespace Lexiweave
