/*
 * Picks the desktop window's opening size and keeps the last one in the settings. Choose is plain
 * arithmetic on its three arguments; Remembered and Remember do the reading and writing, and both
 * treat a zero or negative side as no size.
 */
#include "app/WindowSize.h"

#include <algorithm>

#include "engine/io/SettingsStore.h"

namespace Lexiweave::App::WindowSize {

namespace {
constexpr const char* kWidthKey = "WindowWidth";
constexpr const char* kHeightKey = "WindowHeight";
constexpr int kSmallest = 180;  // the window's minimum width; its height then is 320

bool Fits(Size s, Size area) {
    return s.width >= kSmallest && s.height >= kSmallest && s.width <= area.width && s.height <= area.height;
}
}  // namespace

Size Choose(std::optional<Size> asked, std::optional<Size> remembered, std::optional<Size> usable) {
    // Taken as given, even when larger than the usable area.
    if (asked) return *asked;
    if (!usable || usable->width <= 0 || usable->height <= 0) return remembered.value_or(kFallback);
    if (remembered && Fits(*remembered, *usable)) return *remembered;
    // 9:16, at most 90% of the usable height and of its width too.
    float height = std::min({float(kFallback.height), usable->height * kMostOfTheHeight,
                             usable->width * kMostOfTheHeight * 16 / 9});
    height = std::max(height, float(kSmallest) * 16 / 9);
    // On a usable area of 1366 by 728 the height is 728 * 0.9 = 655.2, which gives a window of 368
    // by 655.
    return {int(height * 9 / 16), int(height)};
}

std::optional<Size> Remembered() {
    Engine::SettingsStore& settings = Engine::SettingsStore::Instance();
    const Size s{settings.GetInt(kWidthKey), settings.GetInt(kHeightKey)};
    if (s.width <= 0 || s.height <= 0) return std::nullopt;
    return s;
}

void Remember(Size size) {
    // An unchanged size is not written again.
    if (size.width <= 0 || size.height <= 0 || Remembered() == size) return;
    Engine::SettingsStore& settings = Engine::SettingsStore::Instance();
    settings.SetInt(kWidthKey, size.width);
    settings.SetInt(kHeightKey, size.height);
}

}  // namespace Lexiweave::App::WindowSize
