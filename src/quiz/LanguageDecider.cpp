/*
 * Compares the device's language code once, at start, and switches each assigned root on or off,
 * so code 34 shows only SpanishQuiz.
 */
#include "quiz/LanguageDecider.h"

#include "engine/core/SceneObject.h"
#include "engine/io/Device.h"

namespace Brainfair {

void LanguageDecider::Start() {
    const int code = Engine::Device::LanguageCode();
    if (RomanianQuiz) RomanianQuiz->SetActive(code == kRomanian);
    if (SpanishQuiz) SpanishQuiz->SetActive(code == kSpanish);
    if (EnglishQuiz) EnglishQuiz->SetActive(code != kRomanian && code != kSpanish);
}

}  // namespace Brainfair
