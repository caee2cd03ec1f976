#pragma once
// Switches on the quiz root for the quiz's language (see QuizLanguage): the
// player's pick on the quiz menu, else the device's language, Romanian,
// Spanish, and English for every other one. Exactly one root ends up active.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Brainfair {

class LanguageDecider : public Engine::Component {
public:
    std::string_view TypeName() const override { return "Brainfair.LanguageDecider"; }

    Engine::Handle<Engine::SceneObject> RomanianQuiz;
    Engine::Handle<Engine::SceneObject> EnglishQuiz;
    Engine::Handle<Engine::SceneObject> SpanishQuiz;

    // The engine's language codes that pick the Romanian and Spanish roots.
    static constexpr int kRomanian = 29;
    static constexpr int kSpanish = 34;

protected:
    void Start() override;
};

}  // namespace Brainfair
