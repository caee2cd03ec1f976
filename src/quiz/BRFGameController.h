#pragma once
// One quiz round in a quiz scene: its rules. At start it does the level
// bookkeeping, hides the result panels, seats the players and starts
// StartGame, which gets the question list (see QuestionSource), orders it by
// bonus tier and asks the first question.
//
// A question is asked against a countdown. A correct answer scores the
// question's remaining bonus and counts toward the tier; a wrong one shrinks
// the bonus by bonusLoss and leaves the question open (for the next seat when
// playing in turns) until maximumMistakes, which costs a life. Running out of
// time costs a life too. After questionsPerGroup correct answers in a tier the
// rest of that tier is skipped. When a seat runs out of lives the round ends
// in GameOver (fewer than 10 correct answers) or Victory; using up the list
// is a Victory at once (see RoundEnd for both).
//
// Everything waits on scaled time, so a time scale of 0 freezes the round.
// Missing optional scene elements skip their step. The settings, scene
// elements and captions below are authored with the scene; the round's own
// state is private and read through the accessors.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quiz/Player.h"
#include "quiz/Question.h"
#include "quiz/QuestionSource.h"
#include "quiz/RoundEnd.h"

namespace Engine {
class AnimationClip;
class EventSystem;
}  // namespace Engine

namespace Brainfair {

class BRFGameController : public Engine::Component {
public:
    std::string_view TypeName() const override { return "Brainfair.BRFGameController"; }

    // Seats and rules.
    std::vector<Types::Player> players;
    int numberOfPlayers = 4;  // clamped to the seats authored
    bool playInTurns = true;
    float lives = 3;
    // Correct answers per bonus tier before the rest of the tier is skipped;
    // multiplied by the seat count when the seats are set.
    int questionsPerGroup = 2;
    int maximumMistakes = 2;
    float bonusLoss = 0.5f;
    float timeLeft = 10;
    // Width of the lives bar per life; measured from seat 0's bar when seating.
    float livesBarWidth = 128;
    std::string mainMenuLevelName = "CS_StartMenu";
    // Tag of the object whose audio source plays the round's sounds.
    std::string soundSourceTag = "GameController";

    // Where the questions come from. A list object may be shared with another
    // controller or with the download cache: shuffles reorder it for all.
    std::shared_ptr<QuestionList> questions = std::make_shared<QuestionList>();
    Engine::Handle<BRFGameController> GetQuestionsFromOtherQuiz;
    // A question file to download instead (once per run, see questionsFromWeb).
    std::string xmlWebAddress;
    // Seconds of waiting for the download before it counts as failed ("Timeout").
    // Not positive: only the web client's own limit applies.
    float xmlLoadTimeout = 3;
    // Content folder that question pictures ("Images/<name>") are found under.
    std::string imageFolder = "quiz/";
    // The last non-empty list downloaded in this process, whatever the address;
    // reused by every later round instead of downloading again.
    static inline std::shared_ptr<QuestionList>& questionsFromWeb = QuestionSource::questionsFromWeb;

    // Scene elements.
    Engine::Handle<Engine::SceneObject> questionObject;  // children "Text", "Image", "Video"
    std::vector<Engine::Handle<Engine::SceneObject>> answerObjects;  // child "Text" each
    Engine::Handle<Engine::SceneObject> bonusObject;  // child "Text"
    Engine::Handle<Engine::SceneObject> startCanvas;
    Engine::Handle<Engine::SceneObject> largerImageCanvas;  // children "Image", "Video"
    Engine::Handle<Engine::SceneObject> gameOverCanvas;     // "TextScore", "TextHighScore"
    // "TextScore", "TextHighScore", "TextResult", the table "ScoreTexts/Players"
    Engine::Handle<Engine::SceneObject> victoryCanvas;
    Engine::Handle<Engine::SceneObject> xmlLoadErrorCanvas;  // child "Text"
    Engine::Handle<Engine::Text> numhearts;
    Engine::Handle<Engine::Text> leveltitle;
    // What the round writes, authored by each language root; English by
    // default. {0}, {1} … stand for the values named beside each text.
    std::string levelTitleText = "Level ";  // followed by the level number
    std::string scoreText = "SCORE ";       // followed by the score
    std::string highScoreText = "HIGH SCORE ";
    std::string winsText = "{0} wins with {1} points!";  // name, points
    // {0}: the other tied seats, each followed by ", "; {1}: the first seat; {2}: the points.
    std::string drawText = "It's a draw between {0}and {1}, each with {2} points!";
    std::string timeUpText = "Time's up!";
    // The load-error panel's sentences; the technical description goes to the log.
    std::string errorNotFoundText = "The question list can't be found (404).";
    std::string errorNoConnectionText = "There is a problem with the Internet connection.";
    std::string errorCannotFindText = "The question list can't be found.";
    std::string errorTimeoutText = "The question list took too long to arrive.";
    std::string errorOtherText = "The question list could not be downloaded.";
    // A file that arrived but holds no question that can be read.
    std::string errorUnreadableText = "The question list could not be read.";

    // Shown with timeUpText while a timed-out question shows its answer.
    Engine::Handle<Engine::Text> timeUpLabel;
    // Child of an answer button shown while its answer stands marked wrong,
    // so a wrong answer reads as wrong without telling colours apart.
    std::string wrongMarkName = "Mark";

    std::shared_ptr<Engine::AnimationClip> animationShow;
    std::shared_ptr<Engine::AnimationClip> animationHide;
    std::shared_ptr<Engine::AnimationClip> animationCorrect;
    std::shared_ptr<Engine::AnimationClip> animationWrong;
    std::shared_ptr<Engine::AnimationClip> animationQuestion;

    std::shared_ptr<Engine::AudioClip> soundQuestion;
    std::shared_ptr<Engine::AudioClip> soundCorrect;
    std::shared_ptr<Engine::AudioClip> soundWrong;
    std::shared_ptr<Engine::AudioClip> soundTimeUp;
    std::shared_ptr<Engine::AudioClip> soundGameOver;
    std::shared_ptr<Engine::AudioClip> soundVictory;

    // The start panel's seat-count slider.
    void SetNumberOfPlayers(float setValue);
    void UpdatePlayers();
    Engine::Routine AskQuestion();
    // An answer button was pressed; the index picks both the answer and the button.
    void ChooseAnswer(int answerIndex);
    Engine::Routine ResetQuestion(float delay, bool isCorrectAnswer);
    void UpdateTime();
    void UpdateScore();
    void Updatelives();
    void ShowLargerImage();

    Engine::Routine StartGame();
    // The load-error panel's retry: hides the panel and gets the questions again.
    void RetryLoad();
    // Reads a question file's text (not a path) into `questions`; false when it
    // could not be read, and the round does not start.
    bool LoadXml(const std::string& xmlPath);

    Engine::Routine GameOver(float delay);
    Engine::Routine Victory(float delay);
    void EarnStar(const std::string& name);
    void EarnMedal(const std::string& name);
    void MarkLevelCompleted();
    // Result panel buttons.
    void LoadNextLevel();
    void Restart();
    void MainMenu();

    // The question being asked, or null before the first and past the end.
    const Types::Question* CurrentQuestion() const;
    // Plays a clip once on the round's sound source (nothing without one).
    void PlayOnce(const std::shared_ptr<Engine::AudioClip>& clip) const;

    // The round's state.
    int CurrentPlayer() const { return currentPlayer_; }  // seat whose turn it is
    int CurrentQuestionIndex() const { return currentQuestion_; }  // -1 before the first
    bool AskingQuestion() const { return askingQuestion_; }  // answers are taken
    int QuestionCount() const { return questionCount_; }  // correct answers in the current tier
    int DefaultQuestionsPerGroup() const { return defaultQuestionsPerGroup_; }
    int MistakeCount() const { return mistakeCount_; }  // wrong answers on this question
    bool TimerRunning() const { return timerRunning_; }
    float Bonus() const { return bonus_; }  // what is left of this question's bonus
    int Counter() const { return counter_; }  // correct answers in the round, all seats
    bool IsGameOver() const { return roundEnd_.Ended(); }
    bool KeyboardControls() const { return keyboardControls_; }
    int LevelIndex() const { return roundEnd_.LevelIndex(); }
    int LastLevel() const { return roundEnd_.LastLevel(); }
    float HighScore() const { return roundEnd_.HighScore(); }

protected:
    void Start() override;
    void Update() override;

private:
    friend struct RoundStateForTests;  // lets a test start from a given count of correct answers

    bool SeatInPlay() const { return currentPlayer_ >= 0 && currentPlayer_ < int(players.size()); }
    int NextSeat() const;
    void PassTurn();
    // The round as it ends, with the panels showing `shownSeat`'s score.
    RoundResult Result(int shownSeat) const;
    void SetBonusLabel() const;
    void SlideSeats(float dt);
    float SeatRowTarget() const;
    void FollowInputMode();
    void TimeOut();
    // Moves to the next question (or to the next tier); true when a new tier began.
    bool AdvanceQuestion();
    void ShowQuestion(const Types::Question& q);
    void ShowAnswers(const Types::Question& q);
    void ShowPicture(Engine::SceneObject* display, const Types::Question& q);
    // The UI's selection, for keyboard and game-pad play; null without a UI runtime.
    Engine::EventSystem* Selection() const;

    int currentPlayer_ = 0;
    int currentQuestion_ = -1;
    bool askingQuestion_ = false;
    int questionCount_ = 0;
    int defaultQuestionsPerGroup_ = 0;
    int mistakeCount_ = 0;
    bool timerRunning_ = false;
    float bonus_ = 0;
    int counter_ = 0;
    bool keyboardControls_ = false;

    QuestionSource questionSource_{*this};
    RoundEnd roundEnd_{*this};
    Engine::Handle<Engine::SceneObject> timerIcon_;
    Engine::Handle<Engine::Image> timerCircle_;
    Engine::Handle<Engine::Text> timerText_;
    Engine::Handle<Engine::SceneObject> playersObject_;
    Engine::Handle<Engine::AudioSource> soundSource_;
    Engine::RoutineId loading_{};
};

}  // namespace Brainfair
