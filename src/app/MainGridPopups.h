#pragma once
// The word game's popups, laid out on the popup layer of "Main_Grid" and
// registered with its popup service: "level_complete", "not_enough_coins",
// "reward_ad_granted", "settings", "backup" (opened from the settings) and
// "extra_words" (opened by the EXTRA badge) and "privacy" (the privacy
// policy, opened from the settings).
// `onRestored` runs once a backup code has replaced the progress files.

#include <functional>

#include "word/model/WordGame.h"

namespace Engine {
class SceneObject;
}
namespace Platform {
class PopupManager;
}

namespace Lexiweave::App {

inline constexpr const char* kSettingsPopup = "settings";
inline constexpr const char* kBackupPopup = "backup";
inline constexpr const char* kExtraWordsPopup = "extra_words";
inline constexpr const char* kPrivacyPopup = "privacy";

void BuildWordPopups(Engine::SceneObject& layer, Platform::PopupManager& popups, const WordGameRef& game,
                     std::function<void()> onRestored);

}  // namespace Lexiweave::App
