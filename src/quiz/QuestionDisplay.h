#pragma once
// Where a round shows its question: the question display with its picture,
// the answer buttons, the bonus badge, the timer, the time-up line and the
// larger-picture panel, with the clips played on them. Authored with the
// scene; every element is optional and a missing one skips its step. It
// shows what it is told and keeps no state of the round.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quiz/Question.h"

namespace Engine {
class AnimationClip;
class EventSystem;
class SceneObject;
class World;
}  // namespace Engine

namespace Brainfair {

class QuestionDisplay {
public:
    Engine::Handle<Engine::SceneObject> questionObject;  // children "Text", "Image", "Video"
    std::vector<Engine::Handle<Engine::SceneObject>> answerObjects;  // child "Text" each
    Engine::Handle<Engine::SceneObject> bonusObject;  // child "Text"
    Engine::Handle<Engine::SceneObject> largerImageCanvas;  // children "Image", "Video"
    // Shown with timeUpText while a timed-out question shows its answer.
    Engine::Handle<Engine::Text> timeUpLabel;
    std::string timeUpText = "Time's up!";
    // Child of an answer button shown while its answer stands marked wrong,
    // so a wrong answer reads as wrong without telling colours apart.
    std::string wrongMarkName = "Mark";
    // Content folder that question pictures ("Images/<name>") are found under.
    std::string imageFolder = "quiz/";

    std::shared_ptr<Engine::AnimationClip> animationShow;
    std::shared_ptr<Engine::AnimationClip> animationHide;
    std::shared_ptr<Engine::AnimationClip> animationCorrect;
    std::shared_ptr<Engine::AnimationClip> animationWrong;
    std::shared_ptr<Engine::AnimationClip> animationQuestion;

    // Looks the timer up by name anywhere in `world` ("TimerIcon", its
    // "Circle" and "Text"): a level holds one per language root and only the
    // active root's is found. Without it no question times out.
    void FindTimer(Engine::World& world);
    bool HasTimer() const;
    // Empties every label and hides the picture and the answer buttons.
    void Clear();

    // Plays the question's entry clip; the seconds to wait before it shows (0 without the clip).
    float PutUp() const;
    void Hide() const;
    void ShowQuestion(const Types::Question& q) const;
    void ClearAnswerLabels() const;
    void ShowAnswers(const Types::Question& q) const;
    void ShowBonus(float bonus) const;
    // The bonus badge's own clip: backward as a question comes, forward as it is won.
    void PlayBonus(float speed) const;
    void MarkCorrect(int button) const;
    void MarkWrong(int button) const;
    void ShowTimeUp() const;
    // The timer's ring and label: `fraction` of the question's time is left
    // while `running`; stopped, the ring fills up again and the label empties.
    void ShowTimer(bool running, float fraction, float timeLeft) const;
    // The question closes: the larger picture goes and the question takes no presses.
    void Close() const;
    // Hides the wrong answers and shows the right one (in its colour when
    // the player did not find it), then hides it.
    Engine::Routine Reveal(std::vector<Types::Answer> answers, bool found) const;
    void ShowLargerImage(const Types::Question* q) const;

    // The UI's selection, for keyboard and game-pad play; null without a UI runtime.
    static Engine::EventSystem* Selection();
    // Selects the first answer button when asked to and there is one, else nothing.
    void SelectFirstAnswer(bool select) const;
    Engine::SceneObject* Button(int index) const;

private:
    void ShowPicture(Engine::SceneObject* display, const Types::Question& q) const;

    Engine::Handle<Engine::SceneObject> timerIcon_;
    Engine::Handle<Engine::Image> timerCircle_;
    Engine::Handle<Engine::Text> timerText_;
};

}  // namespace Brainfair
