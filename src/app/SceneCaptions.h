#pragma once
// The captions of the screens built from scene files, by key ("hub.tagline"),
// in the device's language (Romanian, Spanish, otherwise English). A key with
// no caption is logged and shown as the key itself, so a typo in a scene file
// is seen on screen rather than hidden.

#include <string>
#include <string_view>

namespace Lexiweave::App {

// `languageCode` is one of Engine::Device's codes.
std::string SceneCaption(std::string_view key, int languageCode);
std::string SceneCaption(std::string_view key);  // in the device's language

}  // namespace Lexiweave::App
