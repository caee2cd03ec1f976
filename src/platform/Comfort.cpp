#include "platform/Comfort.h"

#include "engine/io/SettingsStore.h"

namespace Platform {
namespace {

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

}  // namespace Platform
