/*
 * Reads and writes the player's language pick through the settings store, with the device's
 * language as the fallback. One test of the accepted codes guards both directions, so a code the
 * reader would refuse is not stored from here. Nothing is cached: each read asks the store again,
 * so a new pick counts from the next call.
 */
#include "quiz/QuizLanguage.h"

#include "engine/core/Log.h"
#include "engine/io/Device.h"
#include "engine/io/SettingsStore.h"

namespace Brainfair {

namespace {

bool IsQuizLanguage(std::string_view code) { return code == "ro" || code == "en" || code == "es"; }

std::string DeviceQuizLanguage() {
    const int code = Engine::Device::LanguageCode();
    if (code == Engine::Device::Romanian) return "ro";
    if (code == Engine::Device::Spanish) return "es";
    return "en";
}

}  // namespace

std::string QuizLanguage() {
    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    // No pick yet is the normal first state, so it falls back without the warning below.
    if (!store.HasKey(kQuizLanguageKey)) return DeviceQuizLanguage();
    const std::string chosen = store.GetString(kQuizLanguageKey, "");
    if (IsQuizLanguage(chosen)) return chosen;
    Engine::Log::Warning("[QuizLanguage] The stored quiz language \"" + Engine::Log::Echo(chosen) +
                         "\" is not one the quiz speaks; the device's language plays");
    return DeviceQuizLanguage();
}

void ChooseQuizLanguage(std::string_view code) {
    if (!IsQuizLanguage(code)) {
        Engine::Log::Warning("[QuizLanguage] No quiz in the language \"" + Engine::Log::Echo(std::string(code)) + "\"");
        return;
    }
    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    store.SetString(kQuizLanguageKey, std::string(code));
    store.SaveAtSavePoint();
}

}  // namespace Brainfair
