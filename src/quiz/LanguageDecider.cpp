/*
 * Compares the language code with each root's own, so "es" turns SpanishQuiz on and the others
 * off; unset roots are skipped.
 */
#include "quiz/LanguageDecider.h"

#include "engine/core/SceneObject.h"
#include "quiz/QuizLanguage.h"

namespace Brainfair {

void LanguageDecider::Start() {
    const std::string language = QuizLanguage();
    if (RomanianQuiz) RomanianQuiz->SetActive(language == "ro");
    if (SpanishQuiz) SpanishQuiz->SetActive(language == "es");
    if (EnglishQuiz) EnglishQuiz->SetActive(language == "en");
}

}  // namespace Brainfair
