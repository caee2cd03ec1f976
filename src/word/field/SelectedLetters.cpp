/*
 * Shows the letters being spelled on a coloured background, then plays the outcome of the word.
 * SetSelectedLetters is the common starting point: it stops what an earlier outcome left running
 * and makes the box, background and text visible again. Correct and extra words hide the real text
 * and animate a copy of it, so the real one is free for the next word at once. Wrong and
 * already-found words fade the whole container instead.
 */
#include "word/field/SelectedLetters.h"

#include "common/UIAnimation.h"
#include "common/Utilities.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "platform/Comfort.h"

namespace Lexiweave {

// The routine is stopped before the animations are destroyed, so a shake in progress cannot go on
// to start another move or the closing fade. Copies in flight are separate objects and carry on
// while the next word is spelled.
void SelectedLetters::SetSelectedLetters(const std::string& selectedLetters, Engine::Color packColor) {
    StopAllRoutines();
    if (Engine::SceneObject* box = container.Get()) {
        UIAnimation::DestroyAllAnimations(*box);
        if (auto* group = box->GetComponent<Engine::CanvasGroup>()) group->alpha = 1;
        box->SetActive(true);
    }
    if (Engine::Image* background = backgroundImage.Get()) {
        UIAnimation::DestroyAllAnimations(background->Owner());
        background->SetColor(packColor);
    }
    if (Engine::Text* text = selectedLettersText.Get()) {
        // Undoes HideText, which hides the text through its alpha alone.
        text->SetColor(text->GetColor().WithAlpha(1));
        text->SetText(selectedLetters);
    }
    HideMark();
}

// The alpha is set to 1 at once because the fade waits two fade lengths before it starts; the mark
// is gone after three.
void SelectedLetters::ShowMark(const char* symbol) {
    Engine::SceneObject* mark = outcomeMark.Get();
    if (!mark) return;
    UIAnimation::DestroyAllAnimations(*mark);
    if (Engine::Text* text = outcomeMarkText.Get()) text->SetText(symbol);
    if (auto* group = mark->GetComponent<Engine::CanvasGroup>()) group->alpha = 1;
    // Held while the word's own feedback plays, then faded with it.
    UIAnimation& fade = UIAnimation::Alpha(*mark, 1, 0, FadeAnimDuration);
    fade.style = UIAnimation::Style::Linear;
    fade.startDelay = 2 * FadeAnimDuration;
    fade.Play();
}

void SelectedLetters::HideMark() {
    Engine::SceneObject* mark = outcomeMark.Get();
    if (!mark) return;
    // A fade still waiting out its delay would otherwise run later, over the next word.
    UIAnimation::DestroyAllAnimations(*mark);
    if (auto* group = mark->GetComponent<Engine::CanvasGroup>()) group->alpha = 0;
}

// The background and the text part ways here: one fades in place while a copy of the other rises.
void SelectedLetters::SetCorrect() {
    ShowMark(CorrectMark);
    FadeOutBackground();
    FadeUpText();
}

void SelectedLetters::SetWrong() {
    ShowMark(WrongMark);
    // Without the shake a wrong word only fades, as an already-found one does; its mark tells them apart.
    if (Platform::Comfort::ReducedMotion())
        FadeOutContainer();
    else
        StartRoutine(Shake());
}

void SelectedLetters::SetAlreadyFound() {
    ShowMark(AlreadyFoundMark);
    FadeOutContainer();
}

void SelectedLetters::SetExtraWord(const Engine::RectTransform& animateTo) {
    ShowMark(ExtraMark);
    FadeOutBackground();
    FadeTextTo(animateTo);
}

void SelectedLetters::FadeOutBackground() {
    Engine::Image* background = backgroundImage.Get();
    if (!background) return;
    UIAnimation& fade = UIAnimation::Color(*background, background->GetColor().WithAlpha(0), FadeAnimDuration);
    fade.style = UIAnimation::Style::Linear;
    fade.startDelay = 0;
    fade.Play();
}

// Fades text and background together through the container, so the text's own colour is untouched
// and SetSelectedLetters only has to restore the group's alpha.
void SelectedLetters::FadeOutContainer() {
    Engine::SceneObject* box = container.Get();
    if (!box) return;
    UIAnimation& fade = UIAnimation::Alpha(*box, 0, FadeAnimDuration);
    fade.style = UIAnimation::Style::Linear;
    fade.startDelay = 0;
    fade.Play();
}

void SelectedLetters::HideText() {
    if (Engine::Text* text = selectedLettersText.Get()) text->SetColor(text->GetColor().WithAlpha(0));
}

// Returns the text of a fresh clone placed where the original is, or null when there is no text.
// Copies still switched on are in flight and are kept, so quick successive words can overlap.
Engine::Text* SelectedLetters::CopyTextComponent() {
    Engine::Text* text = selectedLettersText.Get();
    if (!text) return nullptr;
    // Copies whose animations are over are let go here rather than kept for the whole scene.
    std::erase_if(copies_, [](Engine::Handle<Engine::SceneObject>& h) {
        Engine::SceneObject* old = h.Get();
        if (old && !old->ActiveSelf()) old->GetWorld().Destroy(*old);
        return !old || !old->ActiveSelf();
    });
    Engine::SceneObject& copy = text->Owner().Clone(&Owner(), true);
    copies_.emplace_back(&copy);
    copy.SetName("selected_letters_copy");
    copy.SetActive(true);
    // Anchored at this object's pivot, so its anchored position is a point of
    // this object's space (the space the flight target is given in).
    Engine::RectTransform& t = copy.Transform();
    // Size and local position are read before the anchors change and written back after, since
    // both the size delta and the anchored position are measured from the anchors. With the two
    // anchors at one point, the size delta is the size itself.
    Engine::Vec2 size = t.Size();
    Engine::Vec2 local = t.LocalPosition();
    Engine::Vec2 pivot = RectT().Pivot();
    t.SetAnchors(pivot, pivot);
    t.SetSizeDelta(size);
    t.SetLocalPosition(local);
    auto& fitter = copy.AddComponent<Engine::ContentSizeFitter>();
    fitter.horizontalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    fitter.verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    return copy.GetComponent<Engine::Text>();
}

namespace {
// The fade is made after the copy's moves, so it ends last in its frame; the
// copy then rests switched off until the next copy is made.
void SwitchOffWhenFaded(UIAnimation& fade) {
    fade.OnAnimationFinished = [](Engine::SceneObject& copy) { copy.SetActive(false); };
}
}  // namespace

void SelectedLetters::FadeUpText() {
    // Copied before hiding: a clone made after HideText would start out transparent.
    Engine::Text* copy = CopyTextComponent();
    HideText();
    if (!copy) return;
    Engine::RectTransform& t = copy->Transform();
    float y = t.AnchoredPosition().y;
    UIAnimation& rise = UIAnimation::PositionY(t, y, y + 100, FadeAnimDuration);
    rise.style = UIAnimation::Style::EaseOut;
    rise.Play();
    Engine::Color color = copy->GetColor();
    UIAnimation& fade = UIAnimation::Color(*copy, color, color.WithAlpha(0), FadeAnimDuration);
    fade.style = UIAnimation::Style::EaseOut;
    SwitchOffWhenFaded(fade);
    fade.Play();
}

void SelectedLetters::FadeTextTo(const Engine::RectTransform& animateTo) {
    Engine::Text* copy = CopyTextComponent();
    HideText();
    if (!copy) return;
    Engine::RectTransform& t = copy->Transform();
    // The target is converted into this object's space, which matches the copy's anchored position
    // only because CopyTextComponent anchored it at this object's pivot.
    Engine::Vec2 target = Utilities::SwitchToRectTransform(animateTo, RectT());
    struct Move {
        UIAnimation& anim;
        UIAnimation::Style style;
    } moves[] = {
        {UIAnimation::PositionX(t, target.x, FadeAnimDuration), UIAnimation::Style::EaseOut},
        {UIAnimation::PositionY(t, target.y, FadeAnimDuration), UIAnimation::Style::EaseOut},
        {UIAnimation::ScaleX(t, 0.2f, FadeAnimDuration), UIAnimation::Style::EaseIn},
        {UIAnimation::ScaleY(t, 0.2f, FadeAnimDuration), UIAnimation::Style::EaseIn},
        {UIAnimation::Color(*copy, copy->GetColor().WithAlpha(0), FadeAnimDuration), UIAnimation::Style::EaseIn},
    };
    // Index 4 is the colour fade. It has to stay last in the array, and this index has to follow
    // if a move is added, so that the copy is switched off after its other moves.
    SwitchOffWhenFaded(moves[4].anim);
    for (Move& m : moves) {
        m.anim.style = m.style;
        m.anim.Play();
    }
}

// Moves from wherever the box is now, so each swing of the shake starts where the last one ended.
void SelectedLetters::MoveContainerTo(float x, float animDuration) {
    Engine::SceneObject* box = container.Get();
    if (!box) return;
    UIAnimation& move = UIAnimation::PositionX(box->Transform(), x, animDuration);
    move.style = UIAnimation::Style::Linear;
    move.startDelay = 0;
    move.Play();
}

void SelectedLetters::ShakeLeft(float animDuration) { MoveContainerTo(-ShakeAmount, animDuration); }
void SelectedLetters::ShakeRight(float animDuration) { MoveContainerTo(ShakeAmount, animDuration); }

// Left, right, left, right, then back to 0: five moves, each waited out before the next so that
// two never pull on the box at once. The fade therefore starts after five shake lengths.
// SetSelectedLetters can end the routine at any of the waits.
Engine::Routine SelectedLetters::Shake() {
    for (int i = 0; i < 2; ++i) {
        ShakeLeft(ShakeAnimDuration);
        co_await Engine::WaitSeconds(ShakeAnimDuration);
        ShakeRight(ShakeAnimDuration);
        co_await Engine::WaitSeconds(ShakeAnimDuration);
    }
    MoveContainerTo(0, ShakeAnimDuration);
    co_await Engine::WaitSeconds(ShakeAnimDuration);
    FadeOutContainer();
}

}  // namespace Lexiweave
