#pragma once
// The captions of the screens built from scene files, by key ("hub.tagline"),
// in the device's language (Romanian, Spanish, otherwise English). A key with
// no caption is logged and shown as the key itself, so a typo in a scene file
// is seen on screen rather than hidden.

#include <string>
#include <string_view>

namespace Lexiweave::App {

std::string SceneCaption(std::string_view key);

}  // namespace Lexiweave::App
