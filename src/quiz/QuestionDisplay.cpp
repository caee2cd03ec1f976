/*
 * Puts a question's stages on the scene: PutUp starts the entry clip, ShowQuestion and ShowAnswers
 * fill in texts, picture and buttons, MarkCorrect and MarkWrong act on one button, and Reveal and
 * Close end the question. Buttons and answers are matched by position alone, so Reveal needs the
 * answers in the order ShowAnswers had them. FindTimer must have run before ShowTimer has anything
 * to draw on.
 */
#include "quiz/QuestionDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "quiz/ClipPlayer.h"
#include "quiz/NumberText.h"
#include "quiz/SceneLookups.h"

namespace Brainfair {

using Engine::SceneObject;

// HasTimer goes by the icon alone, so a timer without its ring or label still counts as one. The
// ring and label handles are set only when their child is found.
void QuestionDisplay::FindTimer(Engine::World& world) {
    timerIcon_ = world.Find("TimerIcon");
    if (SceneObject* icon = timerIcon_.Get()) {
        if (SceneObject* circle = icon->Find("Circle")) timerCircle_ = circle->GetComponent<Engine::Image>();
        if (SceneObject* text = icon->Find("Text")) timerText_ = text->GetComponent<Engine::Text>();
    }
}

bool QuestionDisplay::HasTimer() const { return bool(timerIcon_); }

void QuestionDisplay::Clear() {
    SetChildLabel(bonusObject.Get(), "");
    SetChildLabel(questionObject.Get(), "");
    SetChildActive(questionObject.Get(), "Image", false);
    SetChildActive(questionObject.Get(), "Video", false);
    SetPressable(questionObject.Get(), false);
    for (auto& answer : answerObjects) {
        if (!answer) continue;
        SetChildLabel(answer.Get(), "");
        SetChildActive(answer.Get(), wrongMarkName, false);
        answer->SetActive(false);
    }
    if (timeUpLabel) timeUpLabel->Owner().SetActive(false);
}

// Gives null for an index outside the list or an empty handle: with four buttons, 0 to 3 may give
// a button, -1 and 4 give null. MarkCorrect, MarkWrong and Reveal pass that null straight on to
// the helpers.
Engine::SceneObject* QuestionDisplay::Button(int index) const {
    return index >= 0 && index < int(answerObjects.size()) ? answerObjects[size_t(index)].Get() : nullptr;
}

// The wait is half the length ClipPlayer reports as the object's default, not one measured on
// animationQuestion: a default of 1 second gives 0.5.
float QuestionDisplay::PutUp() const {
    if (!animationQuestion) return 0;
    ClipPlayer::Play(questionObject.Get(), animationQuestion);
    return ClipPlayer::DefaultLength(questionObject.Get()) / 2;
}

void QuestionDisplay::Hide() const {
    if (questionObject) questionObject->SetActive(false);
}

// Only a question with a picture sets the pressable state. One without leaves it as it was, and so
// relies on an earlier Clear or Close having switched presses off.
void QuestionDisplay::ShowQuestion(const Types::Question& q) const {
    if (timeUpLabel) timeUpLabel->Owner().SetActive(false);
    SceneObject* display = questionObject.Get();
    SetChildLabel(display, q.question);
    if (!q.image.empty()) {
        ShowPicture(display, q);
        SetPressable(display, true);
    } else {
        SetChildActive(display, "Image", false);
        SetChildActive(display, "Video", false);
    }
}

// Serves both the question display and the larger panel. The stored path lacks the content folder,
// so "quiz/" and "Images/cat.png" load "quiz/Images/cat.png".
void QuestionDisplay::ShowPicture(SceneObject* display, const Types::Question& q) const {
    SetChildActive(display, "Video", false);
    SetChildActive(display, "Image", true);
    if (SceneObject* image = display ? display->Find("Image") : nullptr)
        if (auto* picture = image->GetComponent<Engine::Image>()) picture->SetSprite(Engine::ImageResources::Load(imageFolder + q.image));
}

void QuestionDisplay::ClearAnswerLabels() const {
    for (auto& answer : answerObjects) SetChildLabel(answer.Get(), "");
}

// Undoes what MarkWrong left on a button, its mark and its refusal of presses, before giving it a
// new answer. With four buttons and three answers, buttons 0 to 2 are labelled and button 3 is
// hidden; with six answers, the last two get no button.
void QuestionDisplay::ShowAnswers(const Types::Question& q) const {
    for (int i = 0; i < int(answerObjects.size()); ++i) {
        SceneObject* button = answerObjects[size_t(i)].Get();
        if (!button) continue;
        if (!button->ActiveSelf()) button->SetActive(true);
        SetChildActive(button, wrongMarkName, false);
        ClipPlayer::Play(button, animationShow);
        SetPressable(button, true);
        if (i < int(q.answers.size()))
            SetChildLabel(button, q.answers[size_t(i)].answer);
        else
            button->SetActive(false);
    }
}

void QuestionDisplay::ShowBonus(float bonus) const { SetChildLabel(bonusObject.Get(), NumberText(bonus)); }

void QuestionDisplay::PlayBonus(float speed) const { ClipPlayer::PlayDefault(bonusObject.Get(), speed); }

void QuestionDisplay::MarkCorrect(int button) const { ClipPlayer::Play(Button(button), animationCorrect); }

// The button takes no further press until ShowAnswers makes it pressable again, so the same wrong
// answer is not picked twice for one question.
void QuestionDisplay::MarkWrong(int index) const {
    SceneObject* button = Button(index);
    ClipPlayer::Play(button, animationWrong);
    SetChildActive(button, wrongMarkName, true);
    SetPressable(button, false);
}

// The line stays up until the next ShowQuestion or Clear switches its object off.
void QuestionDisplay::ShowTimeUp() const {
    ClipPlayer::PlayDefault(timerIcon_.Get(), 1);
    if (Engine::Text* label = timeUpLabel.Get()) {
        label->SetText(timeUpText);
        label->Owner().SetActive(true);
    }
}

void QuestionDisplay::ShowTimer(bool running, float fraction, float timeLeft) const {
    if (Engine::Image* circle = timerCircle_.Get()) {
        // The share of the remaining gap closed this frame: at 0.02 seconds it is 0.2, so a ring
        // at 0.5 moves to 0.6. The clamp makes a frame longer than 0.1 seconds land exactly on
        // full instead of overshooting.
        const float t = std::clamp(Engine::Time::DeltaTime() * 10, 0.0f, 1.0f);
        circle->SetFillAmount(running ? fraction : circle->FillAmount() + (1 - circle->FillAmount()) * t);
    }
    // Rounds to the nearest second, so 2.5 left reads "3" and 0.4 left already reads "0".
    if (Engine::Text* label = timerText_.Get()) label->SetText(running ? std::to_string(std::lround(timeLeft)) : std::string());
}

void QuestionDisplay::Close() const {
    if (largerImageCanvas) largerImageCanvas->SetActive(false);
    SetPressable(questionObject.Get(), false);
}

// Takes the answers by value because the routine outlives the call that starts it, and a reference
// could dangle across the wait.
Engine::Routine QuestionDisplay::Reveal(std::vector<Types::Answer> answers, bool found) const {
    // Answers past the last button, and buttons past the last answer, are left out: four buttons
    // and six answers give 4.
    const int shown = std::min(int(answerObjects.size()), int(answers.size()));
    for (int i = 0; i < shown; ++i)
        if (!answers[size_t(i)].isCorrect) ClipPlayer::PlayQueued(Button(i), animationHide);
    // Not found by the player (time ran out, or the last try missed): the
    // right answer takes the colour of a right answer while it shows.
    if (!found)
        for (int i = 0; i < shown; ++i)
            if (answers[size_t(i)].isCorrect) ClipPlayer::Play(Button(i), animationCorrect);
    // Correct answers are shown one after another, 1.5 seconds each, so a question with two of
    // them takes 3 seconds here.
    for (int i = 0; i < shown; ++i) {
        if (!answers[size_t(i)].isCorrect) continue;
        if (Engine::EventSystem* selection = Selection()) selection->SetSelectedGameObject(Button(i));
        // The button is looked up again after the wait instead of being held as a pointer across
        // it. The display itself must outlive the wait, since the next line reads its members.
        co_await Engine::WaitSeconds(1.5);
        ClipPlayer::Play(Button(i), animationHide);
    }
}

// A null question or one without a picture still opens the panel and leaves its contents as they
// were.
void QuestionDisplay::ShowLargerImage(const Types::Question* q) const {
    SceneObject* panel = largerImageCanvas.Get();
    if (!panel) return;
    panel->SetActive(true);
    if (!q || q->image.empty()) return;
    ShowPicture(panel, *q);
}

Engine::EventSystem* QuestionDisplay::Selection() { return Engine::EventSystem::Current(); }

void QuestionDisplay::SelectFirstAnswer(bool select) const {
    if (Engine::EventSystem* selection = Selection())
        selection->SetSelectedGameObject(select && !answerObjects.empty() ? answerObjects.front().Get() : nullptr);
}

}  // namespace Brainfair
