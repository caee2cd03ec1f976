#pragma once
// The label above the letter wheel: the letters crossed so far on a
// background in the pack's colour, and the short feedback once the word is
// submitted: float up and fade (correct), shake and fade (wrong), fade
// (already found), or fly into the extra-words badge (new extra word). The
// game controller calls one operation per outcome; nothing is decided here.

#include <string>
#include <vector>

#include "common/UIComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Lexiweave {

class SelectedLetters : public UIComponent {
public:
    std::string_view TypeName() const override { return "Lexiweave.SelectedLetters"; }

    // ---- authored in the scene ---------------------------------------------------
    // Holds the background and the text; carries a canvas group, faded as a whole.
    Engine::Handle<Engine::SceneObject> container;
    Engine::Handle<Engine::Image> backgroundImage;
    Engine::Handle<Engine::Text> selectedLettersText;
    // Beside the letters, outside the container: a symbol naming the outcome
    // of the word, so that it is never told by motion or colour alone. It
    // carries its own canvas group and is hidden until a word is submitted.
    Engine::Handle<Engine::SceneObject> outcomeMark;
    Engine::Handle<Engine::Text> outcomeMarkText;

    static constexpr const char* CorrectMark = "✓";
    static constexpr const char* ExtraMark = "+";
    static constexpr const char* AlreadyFoundMark = "↻";
    static constexpr const char* WrongMark = "✗";

    static constexpr float ShakeAmount = 10;
    static constexpr float ShakeAnimDuration = 0.05f;
    static constexpr float FadeAnimDuration = 0.25f;

    // Shows the letters at full opacity on the pack colour, cutting short any feedback still running.
    void SetSelectedLetters(const std::string& selectedLetters, Engine::Color packColor);
    void SetCorrect();
    void SetWrong();
    void SetAlreadyFound();
    // `animateTo` is the extra-words badge the word flies into.
    void SetExtraWord(const Engine::RectTransform& animateTo);

private:
    Engine::Routine Shake();
    void ShakeLeft(float animDuration);
    void ShakeRight(float animDuration);
    void MoveContainerTo(float x, float animDuration);
    void FadeOutContainer();
    void FadeOutBackground();
    void FadeUpText();
    void FadeTextTo(const Engine::RectTransform& animateTo);
    void HideText();
    void ShowMark(const char* symbol);
    void HideMark();
    // A copy of the text beside the container, free to move on its own;
    // it switches itself off once its fade ends.
    Engine::Text* CopyTextComponent();

    std::vector<Engine::Handle<Engine::SceneObject>> copies_;
};

}  // namespace Lexiweave
