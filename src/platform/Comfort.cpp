/*
 * Reads and writes the comfort settings straight through the settings store, with no copy of its
 * own, so each getter sees the latest value. Setters save at once. Only the text size has an
 * effect to push: SetTextSize() and ApplyTextSize() hand it to the text scale as a factor.
 */
#include "platform/Comfort.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/TextScale.h"

namespace Platform {
namespace {

bool IsTextSize(int percent) { return std::find(std::begin(Comfort::TextSizes), std::end(Comfort::TextSizes), percent) != std::end(Comfort::TextSizes); }

// A key never written reads as 0, so a switch starts off.
bool IsSet(const char* key) { return Engine::SettingsStore::Instance().GetInt(key, 0) != 0; }

void Set(const char* key, bool on) {
    Engine::SettingsStore& settings = Engine::SettingsStore::Instance();
    settings.SetInt(key, on ? 1 : 0);
    settings.Save();
}

}  // namespace

bool Comfort::ReducedMotion() { return IsSet(ReducedMotionKey); }
void Comfort::SetReducedMotion(bool on) { Set(ReducedMotionKey, on); }

bool Comfort::RelaxedQuiz() { return IsSet(RelaxedQuizKey); }
void Comfort::SetRelaxedQuiz(bool on) { Set(RelaxedQuizKey, on); }
float Comfort::QuizTimerSpeed() { return RelaxedQuiz() ? 0.5f : 1.0f; }

// A bad saved value is not rewritten, so the warning comes again on each call until a valid size
// is set.
int Comfort::TextSize() {
    const int percent = Engine::SettingsStore::Instance().GetInt(TextSizeKey, 100);
    if (IsTextSize(percent)) return percent;
    Engine::Log::Warning("settings: text size " + std::to_string(percent) + " is not 100, 125 or 150; read as 100");
    return 100;
}

void Comfort::SetTextSize(int percent) {
    if (!IsTextSize(percent)) {
        Engine::Log::Warning("settings: text size " + std::to_string(percent) + " is not 100, 125 or 150; kept as it was");
        return;
    }
    Engine::SettingsStore& settings = Engine::SettingsStore::Instance();
    settings.SetInt(TextSizeKey, percent);
    settings.Save();
    // 125 becomes 1.25. A refused size has returned above, leaving both the store and the scale
    // untouched.
    Engine::TextScale::SetFactor(float(percent) / 100);
}

int Comfort::NextTextSize(int percent) {
    const auto* at = std::find(std::begin(TextSizes), std::end(TextSizes), percent);
    // The step forward happens only when the size was found: 100 gives 125, while 150 steps onto
    // the end and wraps to 100, as does an unknown 110.
    if (at == std::end(TextSizes) || ++at == std::end(TextSizes)) return TextSizes[0];
    return *at;
}

void Comfort::ApplyTextSize() { Engine::TextScale::SetFactor(float(TextSize()) / 100); }

}  // namespace Platform
